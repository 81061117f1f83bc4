/*
 * Implements the shared module: the settings file in the per-user data folder, read and written
 * one key at a time through the profile store, plus small path, SQL and colour text helpers.
 * Reading a key with a default also repairs the file, because a non-empty default is written back
 * whenever the stored value is missing or empty. The keyed overloads only turn a settings key into
 * its section and name and defer to the text overloads.
 */
#include "jukebox/core/module1.h"

#include "platform/profile/profile.h"
#include "platform/shell/shell.h"

#include <QFileInfo>
#include <QSysInfo>

namespace Module1 {

void resetShared()
{
    dbpath.clear();
    musicpath.clear();
    nested = false;
    centralcovers = false;
    backcolour.clear();
    textcolour.clear();
    tablecolour.clear();
    skinfolder.clear();
}

QString settingsPath()
{
    return shell::specialfolder(shell::AppData) + QStringLiteral("/Brisela/settings.ini");
}

// An empty stored value counts as missing, so a key written as "" gets the default again and has
// it written back.
QString readsetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const QString value = profile::readString(settingsPath(), section, key);
    if (!value.isEmpty())
        return value;
    // An empty default is never written, so a key with no default stays absent from the file.
    if (!defaultValue.isEmpty())
        writesetting(section, key, defaultValue);
    return defaultValue;
}

QString readsetting(const settingkeys::Key& key)
{
    const QString section = QString::fromLatin1(key.section), name = QString::fromLatin1(key.key);
    // The default is only worked out when it is needed: some defaults read other keys.
    const QString value = profile::readString(settingsPath(), section, name);
    // When the value is empty, the text overload reads the file a second time before it falls back
    // to the computed default.
    return value.isEmpty() ? readsetting(section, name, settingkeys::effectiveDefault(key)) : value;
}

bool writesetting(const QString& section, const QString& key, const QString& value)
{
    return profile::writeString(settingsPath(), section, key, value);
}

bool writesetting(const settingkeys::Key& key, const QString& value)
{
    return writesetting(QString::fromLatin1(key.section), QString::fromLatin1(key.key), value);
}

QString specialfolder(int folder)
{
    return shell::specialfolder(folder);
}

bool fileexists(const QString& path)
{
    // An empty path is refused before any file system check; folders are not files.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString stripext(const QString& text)
{
    // "song.mp3" gives "song" and "a.b.mp3" gives "a.b": only the text after the last dot goes.
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? text.left(dot) : text;
}

QString sqlquote(const QString& value)
{
    QString quoted = value;
    return quoted.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString htmlcolour(int64_t colour)
{
    // Only the low 24 bits count. The low byte is written first as red, so 255 gives "#FF0000" and
    // 16777215 gives "#FFFFFF".
    const auto c = static_cast<uint32_t>(colour) & 0xFFFFFFu;
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString winversion()
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QStringLiteral("NONE") : name;
}

} // namespace Module1
