#include "jukebox/core/ui/form1.h"
#include "jukebox/core/ui/termination_requests.h"
#include "platform/browser/ui/web_engine_view.h"
#include "platform/dialogs/ui/qt_dialogs.h"
#include "platform/forms/first_paint_report.h"
#include "platform/shell/termination_signals.h"

#include <QApplication>
#include <QPointer>
#include <csignal>

int main(int argc, char* argv[])
{
    // Before any thread starts: a log-out or Ctrl+C this early is answered once the program can.
    shell::holdTerminationSignals();
    // Under a file size limit (ulimit -f) the write that passes it then fails with "File too
    // large", which the program tells in a box and gets over, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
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
