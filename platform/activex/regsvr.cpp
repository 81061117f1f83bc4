// Registers (or with -u unregisters) a self-registering control library for this user, as the
// build does for the libraries it makes.

#include "platform/activex/hosting.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool unregister = arguments.removeAll(QStringLiteral("-u")) > 0;
    QTextStream err(stderr);
    if (arguments.size() != 1) {
        err << "usage: regsvr [-u] <library>\n";
        return 2;
    }
    QString error;
    if (!activex::registerServer(arguments.front(), unregister, &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
