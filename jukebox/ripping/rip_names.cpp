/*
 * Makes names typed or looked up safe for folders and files, picks the root the albums go under,
 * and adds a ripped album's catalogue record. A title goes through cleanName and trackTitle, and
 * then trackFileName fits it under the byte limit; ripTrack joins these steps for one row.
 * albumName gives the name that nameProblem checks for a clash and that catalogueRip stores.
 */
#include "jukebox/ripping/rip_names.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/new_album.h"
#include "jukebox/settings/library_scan.h"

namespace ripping {
namespace {

// This is counted in UTF-8 bytes, not characters, so a title of multi-byte letters reaches it with
// fewer characters.
constexpr int longestFileName = 255; // bytes of UTF-8

// replace scans left to right: "''" becomes "'", and three apostrophes in a row become two.
QString singleApostrophes(QString text)
{
    return text.replace(QStringLiteral("''"), QStringLiteral("'"));
}

} // namespace

QString cleanName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    name.replace(QLatin1Char('*'), QLatin1Char('-'));
    name.remove(QLatin1Char('?'));
    name.replace(QLatin1Char('<'), QLatin1Char('-'));
    name.replace(QLatin1Char('>'), QLatin1Char('-'));
    name.replace(QLatin1Char('|'), QLatin1Char('-'));
    // This runs after the fixed replacements, so a tab in a looked-up title also becomes "-".
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    return name;
}

QString trackFileName(const QString& trackNumber, const QString& title, const QString& extension)
{
    const QString head = trackNumber + QStringLiteral(".  ");
    QString shortened = title;
    // Each pass chops one UTF-16 unit until the whole name fits. For example, "07.  " (5 bytes)
    // and ".mp3" (4 bytes) leave 246 bytes for the title.
    while (!shortened.isEmpty() && (head + shortened + extension).toUtf8().size() > longestFileName) {
        shortened.chop(1);
        // Never leave half of a surrogate pair behind.
        if (!shortened.isEmpty() && shortened.back().isHighSurrogate())
            shortened.chop(1);
    }
    return head + shortened + extension;
}

QString trackTitle(const QString& title, int row)
{
    const QString cleaned = cleanName(title);
    // Only the blank test trims. "  " for row 3 gives "Track 3", while a title with text in it
    // keeps its outer blanks.
    return cleaned.trimmed().isEmpty() ? QStringLiteral("Track %1").arg(row) : cleaned;
}

RipTrack ripTrack(int row, const QString& number, const QString& title, const QString& extension)
{
    const QString written = trackTitle(title, row);
    return {row, number, written, trackFileName(number, written, extension)};
}

QStringList fileNames(const RipNames& names)
{
    QStringList files;
    for (const RipTrack& track : names.tracks)
        files << track.fileName;
    return files;
}

QString ripRoot(const QString& pathToMusic, const QString& documentsFolder)
{
    // Form_Load passes an empty path here to get the default it hands to readsetting.
    if (pathToMusic.isEmpty() || pathToMusic.startsWith(QLatin1Char('(')))
        return albums::pathIn(documentsFolder, QStringLiteral("Brisela/Music"));
    return pathToMusic;
}

QString pickedRoot(const QString& folder)
{
    // size() > 1 keeps "/" itself whole, while "/music/" becomes "/music".
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        return folder.chopped(1);
    return folder;
}

QString destinationText(const QString& root, const QString& artist, const QString& album)
{
    // Joining an empty name adds the trailing "/" that the shown destination ends in.
    return albums::pathIn(albums::pathIn(root, albums::displayName(artist, album)), QString());
}

QString folderNotMadeText(const QString& folder, const QString& reason)
{
    return QStringLiteral("The folder \"%1\" cannot be made (%2), so nothing was ripped.  Choose another folder "
                          "with \"...\".")
        .arg(folder, reason);
}

QString albumName(const QString& artist, const QString& album)
{
    return singleApostrophes(albums::displayName(artist, album));
}

QString nameProblem(MainRecords& records, const QString& albumFolder, const QString& artist, const QString& album)
{
    const std::optional<QString> taken = albums::folderNamed(records, albumName(artist, album));
    // Both sides are compared with their trailing "/". A name that names no folder counts as free.
    return taken && *taken != albums::pathIn(albumFolder, QString()) ? albums::nameTakenText : QString();
}

QString catalogueRip(MainRecords& records, const QString& albumFolder, const QString& artist, const QString& album,
                     const QString& genre)
{
    const QString folder = albums::pathIn(albumFolder, QString());
    // The same disc ripped again (in another format, say) lands in the same folder, whose record
    // already shows the album.
    const std::optional<QSet<QString>> catalogued = libraryscan::cataloguedFolders(records);
    // When the catalogued folders cannot be read, the record is stored anyway. A folder already
    // present returns empty text, which reads as catalogued.
    if (catalogued && catalogued->contains(folder))
        return {};
    // Artist gets the same apostrophe fix as the album name, and the genre is stored as given.
    return albums::storeAlbumRecord(records, {folder, albumName(artist, album), singleApostrophes(artist), genre});
}

} // namespace ripping
