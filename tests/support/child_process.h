#pragma once
// Work done in a child process, so that what it does to the process (the user it runs as, the
// memory it takes) stays out of the test. The work gives back one text; being in a child, it must
// not use the test framework's checks, and it may end the child with ::_exit(non-zero) to say
// that it could not be done.

#include "platform/files/whole_write.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// The work's text, or nullopt when the child did not end normally with it.
inline std::optional<QString> inChildProcess(const std::function<QString()>& work)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray text = work().toUtf8();
        ::_exit(files::writeAll(ends[1], text.constData(), size_t(text.size())) == 0 ? 0 : 3);
    }
    ::close(ends[1]);
    QByteArray text;
    char piece[4096];
    for (ssize_t n; (n = ::read(ends[0], piece, sizeof piece)) != 0;) {
        if (n > 0)
            text.append(piece, n);
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}
