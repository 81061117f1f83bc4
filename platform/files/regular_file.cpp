#include "platform/files/regular_file.h"

#include <QDateTime>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

Identity identityFrom(const struct stat& st)
{
    return {st.st_dev, st.st_ino, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

Refusal refusalOfType(mode_t mode)
{
    return S_ISDIR(mode) ? Refusal::Folder : Refusal::NotRegular;
}

Refusal refusalOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Refusal::Missing;
    case EACCES:
    case EPERM:
        return Refusal::NoPermission;
    case ENXIO: // a socket, or a device without its driver
        return Refusal::NotRegular;
    default:
        return Refusal::Unreadable;
    }
}

// An open descriptor on a regular file, or why there is none.
struct Descriptor {
    int fd = -1;
    Refusal refusal = Refusal::Unreadable;
    Identity identity;
};

Descriptor openRegular(const QString& path)
{
    if (path.isEmpty())
        return {-1, Refusal::Missing, {}};
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Looked at before opening, so a device is never opened at all; looked at again through the
    // descriptor, so a name swapped in between is caught too. Non-blocking, so opening a FIFO
    // with no writer returns at once.
    if (::stat(name.constData(), &st) != 0)
        return {-1, refusalOfErrno(errno), {}};
    if (!S_ISREG(st.st_mode))
        return {-1, refusalOfType(st.st_mode), {}};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {-1, refusalOfErrno(errno), {}};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const Refusal refusal = S_ISREG(st.st_mode) ? Refusal::Unreadable : refusalOfType(st.st_mode);
        ::close(fd);
        return {-1, refusal, {}};
    }
    return {fd, Refusal::Unreadable, identityFrom(st)};
}

} // namespace

QString describe(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Missing: return QStringLiteral("it does not exist");
    case Refusal::Folder: return QStringLiteral("it is a folder, not a file");
    case Refusal::NotRegular: return QStringLiteral("it is not an ordinary file");
    case Refusal::NoPermission: return QStringLiteral("reading it is not allowed");
    case Refusal::Unreadable: return QStringLiteral("it cannot be read");
    case Refusal::TooLarge: return QStringLiteral("it is too large");
    }
    return {};
}

std::optional<Identity> identityOf(const QString& path)
{
    return identityOfEncoded(QFile::encodeName(path));
}

std::optional<Identity> identityOfEncoded(const QByteArray& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0)
        return std::nullopt;
    return identityFrom(st);
}

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000 * 1000;
}

bool settled(const Identity& identity, qint64 nowNs)
{
    // Two seconds, the coarsest resolution in use (FAT).
    constexpr qint64 resolutionNs = qint64(2) * 1000 * 1000 * 1000;
    return nowNs - std::max(identity.modifiedNs, identity.changedNs) >= resolutionNs;
}

std::optional<Refusal> openForReading(QFile& file, const QString& path, Identity* identity)
{
    const Descriptor opened = openRegular(path);
    if (opened.fd < 0)
        return opened.refusal;
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        return Refusal::Unreadable;
    }
    if (identity)
        *identity = opened.identity;
    return std::nullopt;
}

std::optional<Refusal> readingProblem(const QString& path)
{
    const Descriptor opened = openRegular(path);
    if (opened.fd < 0)
        return opened.refusal;
    ::close(opened.fd);
    return std::nullopt;
}

bool copyRegularFile(const QString& from, const QString& to, QString* error)
{
    QString why;
    if (const std::optional<Refusal> refusal = readingProblem(from)) {
        why = describe(*refusal);
    } else {
        QFile source(from);
        if (!source.copy(to))
            why = source.errorString();
    }
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

ReadResult read(const QString& path, qint64 maxBytes)
{
    QFile file;
    ReadResult result;
    if ((result.refusal = openForReading(file, path, &result.identity)))
        return result;
    // Read until one byte past the limit, which tells a file of exactly maxBytes from a longer one.
    // The reads ask for the size the file had, and one byte more, so a small file costs no large buffer.
    const qint64 chunk = std::clamp(result.identity.size + 1, qint64(4096), qint64(1) << 20);
    result.bytes.reserve(qsizetype(std::min(result.identity.size, maxBytes) + 1));
    while (result.bytes.size() <= maxBytes) {
        const QByteArray part = file.read(std::min(chunk, maxBytes + 1 - result.bytes.size()));
        if (part.isEmpty())
            break;
        result.bytes += part;
    }
    if (file.error() != QFileDevice::NoError) {
        result.refusal = Refusal::Unreadable;
        result.bytes.clear();
        return result;
    }
    if (result.bytes.size() > maxBytes) {
        result.bytes.truncate(qsizetype(maxBytes));
        result.whole = false;
    }
    return result;
}

} // namespace files
