#pragma once
// Work done as a normal user would do it. Root writes past every permission, and access() as root
// answers for root even once its capabilities are dropped, so what a user may not do is seen only
// under another uid: when the test runs as root, the work runs in a child process as "nobody",
// after the tree it works in has been given to that account; otherwise in a child process as the
// test's own user. The work gives back one text; being in a child, it must not use the test
// framework's checks.

#include "platform/files/whole_write.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <ftw.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace as_normal_user_detail {

inline uid_t userId = 65534;
inline gid_t groupId = 65534;

inline int giveEntry(const char* path, const struct stat*, int, FTW*)
{
    return ::lchown(path, userId, groupId);
}

} // namespace as_normal_user_detail

// The work's text, or nullopt when the child could not become that user or did not end normally.
inline std::optional<QString> asNormalUser(const QString& tree, const std::function<QString()>& work)
{
    namespace detail = as_normal_user_detail;
    const bool root = ::geteuid() == 0;
    if (root) {
        if (const passwd* nobody = ::getpwnam("nobody")) {
            detail::userId = nobody->pw_uid;
            detail::groupId = nobody->pw_gid;
        }
        if (::nftw(QFile::encodeName(tree).constData(), detail::giveEntry, 16, FTW_PHYS) != 0)
            return std::nullopt;
    }
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (root
            && (::setgroups(0, nullptr) != 0 || ::setgid(detail::groupId) != 0 || ::setuid(detail::userId) != 0))
            ::_exit(2);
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
