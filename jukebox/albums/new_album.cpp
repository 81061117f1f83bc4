/*
 * Puts albums into the catalogue and looks them up by exact display name. foldersFor picks the
 * paths; createAlbum makes the folders, copies tracks through TrackCopier and stores the record
 * with storeAlbumRecord. A MadeFolders guard takes away whatever was made when any step returns
 * early.
 */
#include "jukebox/albums/new_album.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/track_copy.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/core/safe_file_name.h"
#include "platform/files/made_tree.h"
#include "platform/textfile/textfile.h"

#include <QDir>

namespace albums {
namespace {

// What a creation has made so far, taken away again unless it is kept.
class MadeFolders {
public:
    // Runs on every return from createAlbum; only the successful path sets kept, so each failure
    // return undoes what the fields record.
    ~MadeFolders()
    {
        if (kept)
            return;
        if (!albumFolder.isEmpty())
            files::removeMadeTree(albumFolder);
        // The album folder goes first, so the artist folder can be empty here; rmdir removes only
        // an empty directory.
        if (!artistFolder.isEmpty())
            QDir().rmdir(artistFolder);
    }
    QString artistFolder;
    QString albumFolder;
    bool kept = false;
};

Creation failed(Creation::Failure failure, const QString& reason)
{
    Creation result;
    result.failure = failure;
    result.reason = reason;
    return result;
}

} // namespace

QString storeAlbumRecord(MainRecords& records, const AlbumRecord& record)
{
    if (records.Data1.Recordset().AddNew()) {
        records.BText1.setText(record.folder);
        records.BText6.setText(record.album);
        if (record.artist)
            records.bText11.setText(*record.artist);
        if (record.genre)
            records.genretext.setText(*record.genre);
        if (records.Data1.UpdateRecord())
            return {};
    }
    const QString reason = records.Data1.error().description;
    // A record that could not be stored is dropped, not stored by a later move.
    records.Data1.Refresh();
    // An empty description still gives a non-empty reason, because callers take the empty text as
    // success.
    return reason.isEmpty() ? QStringLiteral("the catalogue is not open") : reason;
}

std::optional<AlbumFolders> foldersFor(const QString& musicFolder, const QString& artist, const QString& album,
                                       bool nested)
{
    // Flat checks the combined display name as one name; nested checks artist and album
    // separately, since each becomes a folder of its own.
    if (!nested) {
        const QString name = displayName(artist, album);
        if (!paths::isSafeFileName(name))
            return std::nullopt;
        return AlbumFolders{QString(), pathIn(musicFolder, name)};
    }
    if (!paths::isSafeFileName(artist) || !paths::isSafeFileName(album))
        return std::nullopt;
    const QString artistFolder = pathIn(musicFolder, artist);
    return AlbumFolders{artistFolder, pathIn(artistFolder, album)};
}

Creation createAlbum(MainRecords& records, const AlbumFolders& folders, const QString& artist, const QString& album,
                     const QStringList& files)
{
    MadeFolders made;
    // An artist folder that already exists is reused and left out of made, so a failure never
    // removes it.
    if (!folders.artistFolder.isEmpty() && !QDir(folders.artistFolder).exists()) {
        if (!QDir().mkdir(folders.artistFolder))
            return failed(Creation::Failure::Folder, folders.artistFolder);
        made.artistFolder = folders.artistFolder;
    }
    // An existing folder of that name is refused, never filled.
    if (!QDir().mkdir(folders.albumFolder))
        return failed(Creation::Failure::Folder, folders.albumFolder);
    // Recorded only after mkdir succeeds, so the guard never removes a folder that existed before.
    made.albumFolder = folders.albumFolder;

    TrackCopier copier(folders.albumFolder);
    for (const QString& file : files) {
        // Files that are not audio tracks are skipped silently; the first failed copy ends the
        // whole creation.
        if (!isAudioTrackName(fileNameOf(file)))
            continue;
        const QString problem = copier.copy(file);
        if (!problem.isEmpty())
            return failed(Creation::Failure::Copy, QStringLiteral("\"%1\" could not be copied (%2)").arg(file, problem));
    }

    const QString folder = pathIn(folders.albumFolder, QString());
    const QString problem = storeAlbumRecord(records, {folder, displayName(artist, album), artist, std::nullopt});
    if (!problem.isEmpty())
        return failed(Creation::Failure::Record, QStringLiteral("The catalogue could not store the album (%1)").arg(problem));
    // Set only once the record is stored, so the folders and copied tracks stay.
    made.kept = true;
    Creation created;
    created.folder = folder;
    return created;
}

QString catalogueFolder(MainRecords& records, const QString& folder, const QString& artist, const QString& album)
{
    // Unlike createAlbum, no artist is stored for an existing folder.
    return storeAlbumRecord(records, {pathIn(folder, QString()), displayName(artist, album), std::nullopt, std::nullopt});
}

bool isCatalogued(MainRecords& records, const QString& displayName)
{
    jet::BoundRecordset& rs = records.Data1.Recordset();
    return rs.FindFirst(QStringLiteral("Album"), displayName) && !rs.NoMatch();
}

std::optional<QString> folderNamed(MainRecords& records, const QString& displayName)
{
    // Read apart from Data1, whose current record other screens are showing.
    jet::Recordset rs = records.Data1.database().OpenRecordset(
        QStringLiteral("SELECT Path FROM songs WHERE Album = ? ORDER BY rowid LIMIT 1"), {displayName});
    // A recordset that did not open and an empty result both give nullopt.
    if (!rs.isOpen() || rs.IsEOF())
        return std::nullopt;
    // A stored Path may be relative; it is expanded under the PathToMusic setting.
    return paths::expandRelative(Module1::readsetting(settingkeys::PathToMusic),
                                 rs.Fields(QStringLiteral("Path")).toString());
}

QString jbIniMusicFolder(const QString& programFolder)
{
    const std::optional<QStringList> lines = textfile::readLines(pathIn(programFolder, QStringLiteral("jb.ini")));
    if (!lines || lines->isEmpty())
        return {};
    const QString first = lines->first();
    // Only this exact marker line means the program's Music folder; any other first line is
    // returned unchanged as the path.
    return first == QLatin1String("(Brisela default)") ? pathIn(programFolder, QStringLiteral("Music")) : first;
}

} // namespace albums
