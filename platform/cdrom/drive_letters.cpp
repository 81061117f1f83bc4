/*
 * Builds the drive-letter map in two passes over one table of taken letters. First, the image
 * entries of the setting claim the letters they name. Then the device nodes take the free letters
 * from D upward. The result is sorted by letter.
 */
#include "platform/cdrom/drive_letters.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace cdrom {
namespace {

constexpr char FirstDeviceLetter = 'D';

std::optional<char> letterOf(QChar c)
{
    // A character with no Latin-1 form becomes 0 and is refused. 'e' gives 'E'.
    const char upper = c.toUpper().toLatin1();
    if (upper >= 'A' && upper <= 'Z')
        return upper;
    return std::nullopt;
}

} // namespace

std::vector<DriveEntry> assignDriveLetters(const QString& imagesSetting, const QStringList& devices)
{
    std::vector<DriveEntry> drives;
    std::array<bool, 26> taken{};
    int images = 0;
    for (const QString& item : imagesSetting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString entry = item.trimmed();
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(equals).trimmed();
        // A letter needs exactly one character before a '=' at a position above 0. With no '=',
        // equals is -1 and the entry is skipped.
        const std::optional<char> letter = equals > 0 && name.size() == 1 ? letterOf(name[0]) : std::nullopt;
        const QString path = entry.mid(equals + 1).trimmed();
        if (!letter || path.isEmpty()) {
            qWarning().noquote() << "BRISELA_CD_IMAGES: skipped" << entry << "(expected LETTER=path.cue)";
            continue;
        }
        // The first entry for a letter wins, and later ones are skipped.
        if (taken[*letter - 'A']) {
            qWarning().noquote() << "BRISELA_CD_IMAGES: skipped" << entry << "(drive letter already used)";
            continue;
        }
        taken[*letter - 'A'] = true;
        // position counts only the accepted images.
        drives.push_back({*letter, path, true, images++});
    }
    char next = FirstDeviceLetter;
    int position = 0;
    for (const QString& device : devices) {
        // Letters taken by images are skipped: with images on D and F, two devices get E and G.
        while (next <= 'Z' && taken[next - 'A'])
            ++next;
        // Devices beyond Z get no letter.
        if (next > 'Z')
            break;
        taken[next - 'A'] = true;
        drives.push_back({next, device, false, position++});
    }
    std::sort(drives.begin(), drives.end(), [](const DriveEntry& a, const DriveEntry& b) { return a.letter < b.letter; });
    return drives;
}

QStringList opticalDevices(const QString& folder)
{
    // Only "sr" followed by digits matches, such as sr0 or sr12, and not sr0a.
    static const QRegularExpression name(QStringLiteral("^sr(\\d+)$"));
    std::vector<std::pair<int, QString>> found;
    const QDir dir(folder);
    // QDir::System is needed for device nodes to be listed.
    for (const QString& entry : dir.entryList(QDir::System | QDir::Files)) {
        const QRegularExpressionMatch m = name.match(entry);
        if (m.hasMatch())
            found.emplace_back(m.captured(1).toInt(), dir.filePath(entry));
    }
    // Pairs sort by the number first, so sr10 comes after sr2.
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& [number, path] : found)
        paths << path;
    return paths;
}

std::vector<DriveEntry> driveLetters()
{
    // The environment and /dev are read again on every call.
    return assignDriveLetters(qEnvironmentVariable("BRISELA_CD_IMAGES"), opticalDevices());
}

std::optional<DriveEntry> driveForLetter(QChar letter)
{
    const std::optional<char> wanted = letterOf(letter);
    if (!wanted)
        return std::nullopt;
    // The map is rebuilt for each lookup.
    for (const DriveEntry& drive : driveLetters()) {
        if (drive.letter == *wanted)
            return drive;
    }
    return std::nullopt;
}

} // namespace cdrom
