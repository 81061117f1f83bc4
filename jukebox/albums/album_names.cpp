/*
 * Pure string rules for picking tracks and for naming albums and their files.
 */
#include "jukebox/albums/album_names.h"

#include "jukebox/lists/collection_files.h"

namespace albums {

bool isAudioTrackName(const QString& fileName)
{
    for (const char* extension : {".mp3", ".wma", ".ogg", ".m4a", ".m4b", ".wav", ".flac"})
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseSensitive))
            return true;
    return false;
}

bool hasThreeLetterExtension(const QString& entry)
{
    // "song.mp3" passes; "song.flac" has "f" at that position and counts as a folder.
    return entry.size() >= 4 && entry.at(entry.size() - 4) == QLatin1Char('.');
}

QString cleanAlbumName(QString name)
{
    name.replace(QLatin1Char('*'), QLatin1Char('-'));
    name.replace(QLatin1Char('&'), QLatin1String("and"));
    name.replace(QLatin1Char(':'), QLatin1Char(','));
    // "Live & Loud*: Part 1" becomes "Live and Loud-, Part 1"; "/" is left as it is.
    return name;
}

QString displayName(const QString& artist, const QString& album)
{
    return artist + QLatin1String(" - ") + album;
}

QString albumNameProblem(const QString& name)
{
    if (lists::fitsCollection(name))
        return {};
    return QStringLiteral("An album's name cannot hold a line break.  Please type it on one line.");
}

QString fileNameOf(const QString& path)
{
    // With no "/" the whole text is returned; a trailing "/" gives the empty text.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pathIn(const QString& folder, const QString& name)
{
    // An empty folder gives "/" + name.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace albums
