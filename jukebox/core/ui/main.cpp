#include "jukebox/core/ui/form1.h"
#include "jukebox/core/ui/termination_requests.h"
#include "platform/browser/ui/web_engine_view.h"
#include "platform/dialogs/ui/qt_dialogs.h"
#include "platform/forms/first_paint_report.h"
#include "platform/shell/termination_signals.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    // Before any thread starts: a log-out or Ctrl+C this early is answered once the program can.
    shell::holdTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisela"));
    dialogs::QtDialogs qtDialogs;
    dialogs::install(&qtDialogs);
    browser::installWebEngineViews();
    QPointer<Form1> main = &forms::instance<Form1>();
    TerminationRequests termination(main, qtDialogs);
    main->Form_Load();
    forms::reportFirstPaintWhenAsked(main->Image1.back());
    main->show();
    termination.startUpDone();
    const int result = QApplication::exec();
    dialogs::install(nullptr);
    return result;
}
