#include "jukebox/core/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisela"));
    forms::instance<Form1>().show();
    return QApplication::exec();
}
