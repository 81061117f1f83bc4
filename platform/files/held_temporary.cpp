#include "platform/files/held_temporary.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString hiddenName(const QString& tag, quint64 number)
{
    return QStringLiteral(".%1-%2.part").arg(tag).arg(number, 16, 16, QLatin1Char('0'));
}

} // namespace

HeldTemporary::HeldTemporary(const QString& folder, const QString& tag)
{
    lastFailure = EEXIST;
    // A name of its own, whatever the length of the final name; a collision just tries another.
    for (int attempt = 0; attempt < 16 && lastFailure == EEXIST; ++attempt) {
        const QString candidate = folder + QLatin1Char('/') + hiddenName(tag, QRandomGenerator::global()->generate64());
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            lastFailure = errno;
            continue;
        }
        // A sweep may have taken the file between its making and its locking: then it has no
        // name left, and another is tried.
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            descriptor = fd;
            temporary = candidate;
            lastFailure = 0;
            return;
        }
        ::close(fd);
    }
}

HeldTemporary::~HeldTemporary()
{
    if (!isOpen())
        return;
    if (!renamed)
        ::unlink(QFile::encodeName(temporary).constData());
    ::close(descriptor);
}

bool HeldTemporary::renameTo(const QString& target)
{
    if (!isOpen())
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        lastFailure = errno;
        return false;
    }
    renamed = true;
    return true;
}

void removeAbandonedTemporaries(const QString& folder, const QString& tag)
{
    const QRegularExpression ownName(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.%1-[0-9a-f]{16}\\.part").arg(QRegularExpression::escape(tag))));
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!ownName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The lock of a writer that was killed went with its process.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace files
