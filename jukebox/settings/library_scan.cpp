#include "jukebox/settings/library_scan.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "platform/jet/database.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <set>
#include <sys/stat.h>

namespace libraryscan {

namespace {

bool endsWithAny(const QString& name, std::initializer_list<QLatin1String> endings)
{
    for (const QLatin1String& ending : endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

enum class Kind { Folder, File, Other };

struct Entry {
    QString name;
    QString sortKey; // the name without letter case
    unsigned char type; // d_type; DT_UNKNOWN and DT_LNK are asked of the file system when needed
};

Kind kindOf(int folderFd, const Entry& entry)
{
    if (entry.type == DT_DIR)
        return Kind::Folder;
    if (entry.type == DT_REG)
        return Kind::File;
    if (entry.type != DT_LNK && entry.type != DT_UNKNOWN)
        return Kind::Other;
    struct stat st {};
    // Follows a link; a dangling one is nothing.
    if (fstatat(folderFd, QFile::encodeName(entry.name).constData(), &st, 0) != 0)
        return Kind::Other;
    return S_ISDIR(st.st_mode) ? Kind::Folder : S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

// The catalogued folders below a hidden name and every folder on the way to them, each ending
// with "/": the hidden names the walk enters.
QSet<QString> hiddenWays(const QSet<QString>& catalogued)
{
    QSet<QString> ways;
    for (const QString& folder : catalogued) {
        if (!folder.contains(QLatin1String("/.")))
            continue;
        for (qsizetype cut = folder.indexOf(QLatin1Char('/')); cut >= 0; cut = folder.indexOf(QLatin1Char('/'), cut + 1))
            ways.insert(folder.left(cut + 1));
    }
    return ways;
}

bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The entries of an open folder in name order without regard to letter case (ties in exact
// order, so the order never depends on the file system). Hidden entries (a leading ".") are left
// out unless they lead to a catalogued folder; "." and ".." always are.
std::vector<Entry> sortedEntries(DIR* dir, const QString& folder, const QSet<QString>& hiddenKept,
                                 QStringList& unreadable)
{
    std::vector<Entry> entries;
    while (const dirent* d = readdir(dir)) {
        const QByteArrayView bytes(d->d_name);
        if (d->d_name[0] == '.'
            && (isDotOrDotDot(d->d_name) || !hiddenKept.contains(folder + QString::fromUtf8(bytes) + QLatin1Char('/'))))
            continue;
        // A name that is not UTF-8 could not be given back to the file system from the catalogue.
        if (!bytes.isValidUtf8()) {
            unreadable << folder + QString::fromUtf8(bytes);
            continue;
        }
        QString name = QString::fromUtf8(bytes);
        QString sortKey = name.toCaseFolded();
        entries.push_back({std::move(name), std::move(sortKey), d->d_type});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.name < b.name;
    });
    return entries;
}

QString firstPicture(int folderFd, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        if (isCoverPicture(entry.name) && kindOf(folderFd, entry) == Kind::File)
            return entry.name;
    return {};
}

struct QueuedFolder {
    QString path;     // ends with "/"
    QByteArray bytes; // the same, as the file system takes it
};

} // namespace

bool isAudioFile(const QString& name)
{
    return endsWithAny(name, {QLatin1String(".mp3"), QLatin1String(".wma"), QLatin1String(".ogg"),
                              QLatin1String(".m4a"), QLatin1String(".m4b"), QLatin1String(".wav"),
                              QLatin1String(".flac")});
}

bool isCoverPicture(const QString& name)
{
    return endsWithAny(name, {QLatin1String(".jpg"), QLatin1String(".gif"), QLatin1String(".bmp")});
}

QString folderName(const QString& folder)
{
    const QString trimmed = folder.chopped(folder.endsWith(QLatin1Char('/')) ? 1 : 0);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString parentName(const QString& folder)
{
    const QString trimmed = folder.chopped(folder.endsWith(QLatin1Char('/')) ? 1 : 0);
    const int cut = trimmed.lastIndexOf(QLatin1Char('/'));
    if (cut <= 0)
        return {};
    return folderName(trimmed.left(cut));
}

QString albumName(Layout layout, const QString& folder)
{
    if (layout == Layout::Flat)
        return folderName(folder);
    return parentName(folder) + QStringLiteral(", ") + folderName(folder);
}

QString pictureField(const QString& album, const QString& picture, bool centralCovers)
{
    return centralCovers ? album + picture.right(4) : picture;
}

std::optional<QString> rootProblem(const QString& root)
{
    if (root.trimmed().isEmpty())
        return QStringLiteral("no music folder is named");
    const QFileInfo info(root.trimmed());
    if (!info.exists())
        return QStringLiteral("the folder %1 does not exist").arg(root.trimmed());
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder").arg(root.trimmed());
    DIR* dir = opendir(QFile::encodeName(info.absoluteFilePath()).constData());
    if (!dir)
        return QStringLiteral("the folder %1 cannot be read").arg(root.trimmed());
    closedir(dir);
    return std::nullopt;
}

std::optional<QSet<QString>> cataloguedFolders(MainRecords& records)
{
    jet::Recordset rs = records.Data1.database().OpenRecordset(QStringLiteral("SELECT Path FROM songs"));
    if (!rs.isOpen())
        return std::nullopt;
    QSet<QString> folders;
    const QString musicFolder = Module1::readsetting(settingkeys::PathToMusic);
    for (; !rs.IsEOF(); rs.MoveNext())
        folders.insert(paths::expandRelative(musicFolder, rs.Fields(QStringLiteral("Path")).toString()));
    return folders;
}

QStringList notFound(const QSet<QString>& catalogued, const std::vector<FoundAlbum>& albums)
{
    QSet<QString> missing = catalogued;
    for (const FoundAlbum& album : albums)
        missing.remove(album.folder);
    QStringList sorted(missing.begin(), missing.end());
    sorted.sort();
    return sorted;
}

std::optional<Walk> walk(const QString& root, const QSet<QString>& catalogued, const Yield& yield)
{
    Walk result;
    const QSet<QString> hiddenKept = hiddenWays(catalogued);
    QString start = QFileInfo(root.trimmed()).absoluteFilePath();
    if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    std::deque<QueuedFolder> lstdirs{{start, QFile::encodeName(start)}};
    std::set<std::pair<dev_t, ino_t>> visited;

    while (!lstdirs.empty()) {
        const QueuedFolder dirpath = std::move(lstdirs.front());
        lstdirs.pop_front();
        DIR* dir = opendir(dirpath.bytes.constData());
        if (!dir)
            continue; // gone or not readable: it lists nothing
        const int fd = dirfd(dir);
        struct stat st {};
        if (fstat(fd, &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second) {
            closedir(dir);
            continue;
        }
        const std::vector<Entry> entries = sortedEntries(dir, dirpath.path, hiddenKept, result.unreadableNames);
        bool folderDone = false;
        for (const Entry& entry : entries) {
            if (!yield(dirpath.path)) {
                closedir(dir);
                return std::nullopt;
            }
            const Kind kind = kindOf(fd, entry);
            if (kind == Kind::Folder) {
                lstdirs.push_back(
                    {dirpath.path + entry.name + QLatin1Char('/'), dirpath.bytes + QFile::encodeName(entry.name) + '/'});
            } else if (kind == Kind::File && !folderDone && isAudioFile(entry.name)) {
                folderDone = true;
                result.albums.push_back({dirpath.path, dirpath.path + entry.name, firstPicture(fd, entries)});
            }
        }
        closedir(dir);
    }
    return result;
}

Records::Written Records::write(MainRecords& records, const std::vector<FoundAlbum>& albums, Layout layout,
                                bool rebuild, bool centralCovers, const QString& coversFolder)
{
    jet::DataControl& data = records.Data1;
    if (!data.isOpen())
        return {false, QStringLiteral("the catalogue is not open"), {}};
    const QStringList foundBefore = found;
    const QHash<QString, Remembered> rememberedBefore = remembered;
    std::optional<StagedCovers> covers;
    if (centralCovers)
        covers.emplace(coversFolder);
    else
        StagedCovers::clearLeftover(coversFolder);
    QStringList unwrittenCovers;
    const bool written = data.database().Transaction([&] {
        QSet<QString> catalogued;
        if (rebuild) {
            if (!rememberAndDelete(records))
                return false;
            found.clear();
        } else if (const auto folders = cataloguedFolders(records)) {
            catalogued = *folders;
        } else {
            return false;
        }
        for (const FoundAlbum& album : albums)
            if (!catalogued.contains(album.folder)
                && !add(records, album, layout, covers ? &*covers : nullptr, unwrittenCovers))
                return false;
        return true;
    });
    if (written) {
        if (covers)
            unwrittenCovers << covers->publish();
        data.Recordset().MoveLast(); // the album added last, or no record after a rebuild that found none
        return {true, {}, unwrittenCovers};
    }
    const jet::Error error = data.error().isSet() ? data.error() : data.database().error();
    found = foundBefore;
    remembered = rememberedBefore;
    data.Refresh(); // shows the records the rollback kept
    return {false, error.description, {}};
}

bool Records::rememberAndDelete(MainRecords& records)
{
    remembered.clear();
    jet::Database& db = records.Data1.database();
    // From the last record to the first, as the records are deleted; the first remembered for a
    // folder is the one restored.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Path, TrackNo, Track FROM songs ORDER BY rowid DESC"));
    if (!rs.isOpen())
        return false;
    const QString musicFolder = Module1::readsetting(settingkeys::PathToMusic);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Expanded as the main screen's folder box shows a relative folder, as the scan stores folders.
        const QString folder = paths::expandRelative(musicFolder, rs.Fields(QStringLiteral("Path")).toString());
        const QString count = rs.Fields(QStringLiteral("TrackNo")).toString();
        if (!remembered.contains(folder))
            remembered.insert(folder, {count.isEmpty() ? QStringLiteral("0") : count,
                                       rs.Fields(QStringLiteral("Track")).toString()});
    }
    return db.Execute(QStringLiteral("DELETE FROM songs"));
}

bool Records::add(MainRecords& records, const FoundAlbum& album, Layout layout, StagedCovers* covers,
                  QStringList& unwritten)
{
    if (!records.Data1.Recordset().AddNew())
        return false;
    const auto restored = remembered.constFind(album.folder);
    const QString name = albumName(layout, album.folder);
    QString picture = pictureField(name, album.firstPicture, covers != nullptr);
    if (covers && !album.firstPicture.isEmpty()) {
        // The record names no copy that was not made: the album shows as one without a picture.
        const QString problem = covers->stage(album.folder + album.firstPicture, picture);
        if (!problem.isEmpty()) {
            unwritten << QStringLiteral("%1 (%2)").arg(picture, problem);
            picture = pictureField(name, {}, true);
        }
    }
    records.BText1.setText(album.folder);
    if (restored != remembered.constEnd()) {
        records.Text6.setText(restored->playCount);
        if (!restored->genre.isEmpty()) // no genre stays Null, never an empty genre of its own
            records.genretext.setText(restored->genre);
    }
    records.BText6.setText(name);
    records.bText9.setText(picture);
    records.bText11.setText(parentName(album.folder));
    if (!records.Data1.Recordset().Update())
        return false;
    found << album.firstAudio;
    return true;
}

QString doneText(qint64 elapsedMilliseconds, int foundCount)
{
    return QStringLiteral("Done! Time taken: ") + QString::number(elapsedMilliseconds / 1000)
        + QStringLiteral(" seconds.   ") + QStringLiteral(" Music folders found: ") + QString::number(foundCount);
}

EventLoopYield::EventLoopYield(std::function<void(const QString& folder)> beforeEvents, int intervalMilliseconds)
    : beforeEvents(std::move(beforeEvents))
    , intervalNs(qint64(intervalMilliseconds) * 1000000)
{
}

void EventLoopYield::operator()(const QString& folder)
{
    if (sinceEvents.isValid() && sinceEvents.nsecsElapsed() < intervalNs)
        return;
    if (beforeEvents)
        beforeEvents(folder);
    QCoreApplication::processEvents();
    sinceEvents.start(); // monotonic
}

} // namespace libraryscan
