#pragma once
// A whole-file rewrite (a settings save, a text file's) killed part-way, as SIGKILL or a power cut
// would: a child process rewrites the file under a file-size limit whose signal, left to its
// default action, ends the process in the middle of the write. What the rewrite leaves behind is
// exactly what a killed one does.

#include "platform/textfile/text_writer.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// True when the child was killed in the middle of its rewrite.
inline bool killSaveMidway(const QString& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tight{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        textfile::replace(file, QByteArray(4096, 'x'));
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
