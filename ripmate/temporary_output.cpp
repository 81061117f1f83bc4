#include "ripmate/temporary_output.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ripmate {
namespace {

QString hiddenName(quint64 number)
{
    return QStringLiteral(".ripmate-%1.part").arg(number, 16, 16, QLatin1Char('0'));
}

// A hidden file of this control's naming that no running rip holds (its lock went with the
// process that was writing it) is left over and goes. Others' files are never touched.
void removeLeftovers(const QString& folder)
{
    static const QRegularExpression ownName(QStringLiteral("^\\.ripmate-[0-9a-f]{16}\\.part$"));
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!ownName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace

TemporaryOutput::TemporaryOutput(QString file) : outputFile(std::move(file))
{
    const QString folder = QFileInfo(outputFile).path();
    removeLeftovers(folder);
    int error = EEXIST;
    // A name of its own, whatever the length of the output's name; a collision just tries another.
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        const QString candidate = folder + QLatin1Char('/') + hiddenName(QRandomGenerator::global()->generate64());
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = errno;
            continue;
        }
        // Another rip's sweep may have taken the file between its making and its locking: then
        // it has no name left, and another is tried.
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            lock = fd;
            temporary = candidate;
            return;
        }
        ::close(fd);
    }
    throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, error));
}

TemporaryOutput::~TemporaryOutput()
{
    if (!committed)
        ::unlink(QFile::encodeName(temporary).constData());
    ::close(lock);
}

void TemporaryOutput::commit()
{
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(outputFile).constData()) != 0)
        throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, errno));
    committed = true;
}

} // namespace ripmate
