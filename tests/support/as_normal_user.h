#pragma once
// Work done as a normal user would do it. Root writes past every permission, and access() as root
// answers for root even once its capabilities are dropped, so what a user may not do is seen only
// under another uid: when the test runs as root, the work runs in a child process as "nobody",
// after the tree it works in has been given to that account; otherwise in a child process as the
// test's own user.

#include "tests/support/child_process.h"

#include <QFile>
#include <ftw.h>
#include <grp.h>
#include <pwd.h>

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
    return inChildProcess([&] {
        if (root
            && (::setgroups(0, nullptr) != 0 || ::setgid(detail::groupId) != 0 || ::setuid(detail::userId) != 0))
            ::_exit(2);
        return work();
    });
}
