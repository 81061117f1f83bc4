/*
 * Opens discs, probes drives and moves trays for drives of the shared letter map, with two paths
 * throughout: an image drive is a cue sheet whose tray state lives in a process-wide set of
 * absolute paths under one mutex; an optical drive is its device node, reached through ioctl and
 * libcdio. openDisc hands image drives to openDiscImage, which checks the sheet before libcdio
 * sees it. discStamp lets a caller notice a disc change: image stamps come from file size and
 * modification time, optical ones from a process-wide counter bumped on each media-changed report.
 */
#include "ripmate/disc_access.h"

#include "platform/cdrom/cue_sheet_check.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <atomic>
#include <cdio/logging.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ripmate {
namespace {

// libcdio reports cue sheet and drive trouble on stderr (one handler for the whole process); the
// control reports it through its own errors.
void quietLibcdio()
{
    static std::once_flag once;
    // call_once installs the silent handler a single time, even when several threads open discs at
    // once.
    std::call_once(once, [] { cdio_log_set_handler([](cdio_log_level_t, const char*) {}); });
}

std::mutex trayLock;

QSet<QString>& openImageTrays()
{
    static QSet<QString> trays;
    return trays;
}

// The key is the absolute path, so drives that reach one sheet by different relative paths share
// one tray.
QString trayKey(const QString& cuePath)
{
    return QFileInfo(cuePath).absoluteFilePath();
}

bool imageTrayOpen(const QString& cuePath)
{
    std::lock_guard lock(trayLock);
    return openImageTrays().contains(trayKey(cuePath));
}

int openNode(const QString& node)
{
    // O_NONBLOCK lets the node open with no disc or with the tray open, which the status ioctls
    // need.
    return ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

QByteArray fileStamp(const QString& path)
{
    struct stat info {};
    // A missing file stamps as "-", so the stamp still changes when the file appears or
    // disappears.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArrayLiteral("-");
    return QByteArray::number(qlonglong(info.st_size)) + '@' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(info.st_mtim.tv_nsec));
}

} // namespace

DiscHandle openDiscImage(const QString& cuePath, QString* problem)
{
    quietLibcdio();
    // libcdio's cue reader writes past its table on a hostile sheet: such an image has no readable disc.
    std::optional<QString> refusal = cdrom::cueSheetProblem(cuePath);
    if (!refusal) {
        if (DiscHandle disc{cdio_open(QFile::encodeName(cuePath).constData(), DRIVER_BINCUE)})
            return disc;
        // The sheet passed the check, so the refusal here is libcdio's own.
        refusal = QStringLiteral("libcdio cannot read it");
    }
    qWarning().noquote() << "Disc image" << cuePath << "not read:" << *refusal;
    if (problem)
        *problem = QStringLiteral("The disc image %1 cannot be read: %2.").arg(QFileInfo(cuePath).fileName(), *refusal);
    return nullptr;
}

DiscHandle openDisc(const cdrom::DriveEntry& drive, QString* problem)
{
    if (drive.image)
        return openDiscImage(drive.source, problem);
    quietLibcdio();
    DiscHandle disc{cdio_open(QFile::encodeName(drive.source).constData(), DRIVER_DEVICE)};
    if (!disc && problem)
        *problem = QStringLiteral("The disc in %1 cannot be read.").arg(drive.source);
    return disc;
}

bool hasDisc(const cdrom::DriveEntry& drive)
{
    if (drive.image)
        return !imageTrayOpen(drive.source) && QFileInfo(drive.source).isFile();
    const int fd = openNode(drive.source);
    if (fd < 0)
        return false;
    const int status = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    ::close(fd);
    // A drive that cannot tell is taken at its word when the disc is read.
    return status == CDS_DISC_OK || status == CDS_NO_INFO;
}

QByteArray discStamp(const cdrom::DriveEntry& drive)
{
    if (drive.image) {
        const QFileInfo cue(drive.source);
        // The .bin stamped is the one named after the .cue, the file libcdio reads: for
        // /x/disc.cue it is /x/disc.bin.
        return fileStamp(drive.source) + ' ' + fileStamp(cue.path() + '/' + cue.completeBaseName() + QStringLiteral(".bin"));
    }
    static std::atomic<qulonglong> changes{0};
    const int fd = openNode(drive.source);
    // A node that cannot be opened counts as changed, so a caller reads again rather than trust an
    // old table.
    const bool changed = fd < 0 || ::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT) != 0;
    if (fd >= 0)
        ::close(fd);
    // Each reported change takes a fresh number from the process-wide counter, so two changes in a
    // row still give different stamps.
    return changed ? QByteArray::number(++changes) : QByteArrayLiteral("unchanged");
}

bool canOpenDrive(const cdrom::DriveEntry& drive)
{
    if (drive.image)
        return true;
    const int fd = openNode(drive.source);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void moveTray(const cdrom::DriveEntry& drive, bool open)
{
    if (drive.image) {
        std::lock_guard lock(trayLock);
        if (open)
            openImageTrays().insert(trayKey(drive.source));
        else
            openImageTrays().remove(trayKey(drive.source));
        return;
    }
    quietLibcdio();
    const QByteArray node = QFile::encodeName(drive.source);
    if (open)
        cdio_eject_media_drive(node.constData());
    else
        cdio_close_tray(node.constData(), nullptr);
}

} // namespace ripmate
