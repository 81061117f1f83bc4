#pragma once
// A save of a profile killed part-way, as SIGKILL or a power cut would: a child process rewrites
// the file under a file-size limit whose signal, left to its default action, ends the process in
// the middle of the write. What the save leaves behind is exactly what a killed one does.

#include "platform/profile/profile.h"

#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// True when the child was killed in the middle of its save.
inline bool killSaveMidway(const QString& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tight{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        profile::writeString(file, QStringLiteral("Killed"), QStringLiteral("Long"), QString(4096, QLatin1Char('x')));
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
