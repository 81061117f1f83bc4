// A program that leaks on purpose, inside a slot the event loop runs, so that its allocation stack
// passes through libQt6Core as most of ours do. The leak check must report it despite the
// suppressions for the system libraries.
#include <QCoreApplication>
#include <QTimer>

namespace {
int* kept = nullptr;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        kept = new int[64];
        kept[0] = 1;
        kept = nullptr;
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
