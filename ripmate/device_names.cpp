/*
 * Builds the name a drive is listed by: its letter and a colon, then either "image" and the cue
 * sheet's file name, or the device node followed by any vendor and model text sysfs holds for it.
 */
#include "ripmate/device_names.h"

#include <QFile>
#include <QFileInfo>

namespace ripmate {
namespace {

QString sysfsText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 256 bytes and collapses runs of whitespace, so padded sysfs fields join the
    // name as single words; a missing or unreadable file gives empty text, which deviceName skips.
    return QString::fromUtf8(file.read(256)).simplified();
}

} // namespace

QString deviceName(const cdrom::DriveEntry& drive, const QString& sysBlock)
{
    const QString prefix = QLatin1Char(drive.letter) + QStringLiteral(": ");
    if (drive.image)
        return prefix + QStringLiteral("image ") + QFileInfo(drive.source).fileName();
    QString name = prefix + drive.source;
    // For /dev/sr0 and the default sysBlock this is /sys/block/sr0/device/, to which "vendor" and
    // "model" are appended.
    const QString device = sysBlock + QLatin1Char('/') + QFileInfo(drive.source).fileName() + QStringLiteral("/device/");
    for (const char* field : {"vendor", "model"}) {
        const QString text = sysfsText(device + QLatin1String(field));
        if (!text.isEmpty())
            name += QLatin1Char(' ') + text;
    }
    return name;
}

} // namespace ripmate
