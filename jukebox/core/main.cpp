/*
 * Creates the application, gets the one main-screen instance, runs its load step before showing
 * it, then runs the event loop.
 */
#include "jukebox/core/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisela"));
    Form1& main = forms::instance<Form1>();
    main.Form_Load();
    main.show();
    return QApplication::exec();
}
