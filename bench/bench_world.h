#pragma once
// What a benchmark of the screens runs in: one QApplication, headless unless QT_QPA_PLATFORM
// says otherwise, and a temporary world on a 1280x1024 screen with the program files installed.

#include "tests/support/temp_environment.h"

#include <QApplication>

struct BenchWorld {
    BenchWorld(int& argc, char** argv)
        : app(headless(argc), argv)
    {
        world.installProgramFiles();
    }

    QApplication app;
    TempEnvironment world{QStringLiteral("1280x1024")};

private:
    static int& headless(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};
