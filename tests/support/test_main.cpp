// Every test binary runs inside one application object, headless. Tests of widget-free rules get a
// QCoreApplication, so a widget used there fails at once; drawing gets a QGuiApplication and
// screens a QApplication (BRISELA_TEST_APP: 0, 1, 2).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if BRISELA_TEST_APP == 2
    QApplication app(argc, argv);
#elif BRISELA_TEST_APP == 1
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
