#include "jukebox/settings/library_scan.h"

#include "platform/jet/database.h"
#include "platform/jet/record_appender.h"
#include "platform/textfile/text_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace libraryscan {

namespace {

template <typename Name>
bool endsWithAny(const Name& name, std::initializer_list<QLatin1String> endings)
{
    for (const QLatin1String& ending : endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

template <typename Name>
bool isAudioName(const Name& name)
{
    return endsWithAny(name, {QLatin1String(".mp3"), QLatin1String(".wma"), QLatin1String(".ogg"),
                              QLatin1String(".m4a"), QLatin1String(".m4b"), QLatin1String(".wav"),
                              QLatin1String(".flac")});
}

template <typename Name>
bool isCoverName(const Name& name)
{
    return endsWithAny(name, {QLatin1String(".jpg"), QLatin1String(".gif"), QLatin1String(".bmp")});
}

enum class Kind { Folder, File, Other };

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

char foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// A folder entry. Most names are plain ASCII, for which the bytes serve as the name and their
// lower case as the name without letter case; only other names are made into strings up front.
struct Entry {
    std::string bytes;  // as the file system takes it
    QString wideName;   // names beyond ASCII only: the name
    QString wideFolded; // names beyond ASCII only: the name without letter case
    unsigned char type; // d_type; DT_UNKNOWN and DT_LNK are asked of the file system when needed

    bool ascii() const { return wideName.isNull(); }
    QLatin1String asciiName() const { return QLatin1String(bytes.data(), qsizetype(bytes.size())); }
    QString name() const { return ascii() ? QString(asciiName()) : wideName; }
    QString folded() const { return ascii() ? QString(asciiName()).toCaseFolded() : wideFolded; }
    bool isAudio() const { return ascii() ? isAudioName(asciiName()) : isAudioName(wideName); }
    bool isCover() const { return ascii() ? isCoverName(asciiName()) : isCoverName(wideName); }
};

// Name order without regard to letter case, ties in exact order, as QString compares them.
bool before(const Entry& a, const Entry& b)
{
    if (!a.ascii() || !b.ascii()) {
        const QString aFolded = a.folded(), bFolded = b.folded();
        return aFolded != bFolded ? aFolded < bFolded : a.name() < b.name();
    }
    const size_t common = std::min(a.bytes.size(), b.bytes.size());
    for (size_t i = 0; i < common; ++i)
        if (foldedAscii(a.bytes[i]) != foldedAscii(b.bytes[i]))
            return uchar(foldedAscii(a.bytes[i])) < uchar(foldedAscii(b.bytes[i]));
    return a.bytes.size() != b.bytes.size() ? a.bytes.size() < b.bytes.size() : a.bytes < b.bytes;
}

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
    if (fstatat(folderFd, entry.bytes.c_str(), &st, 0) != 0)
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
// out unless they lead to a catalogued folder; "." and ".." always are. `leftovers` tells whether
// one of them is a hidden file of the program's rewrites.
std::vector<Entry> sortedEntries(DIR* dir, const QString& folder, const QSet<QString>& hiddenKept,
                                 QStringList& unreadable, bool& leftovers)
{
    std::vector<Entry> entries;
    while (const dirent* d = readdir(dir)) {
        const QByteArrayView bytes(d->d_name);
        if (textfile::isRewriteName(bytes))
            leftovers = true;
        if (d->d_name[0] == '.'
            && (isDotOrDotDot(d->d_name) || !hiddenKept.contains(folder + QString::fromUtf8(bytes) + QLatin1Char('/'))))
            continue;
        if (isAscii(bytes)) {
            entries.push_back({std::string(d->d_name), {}, {}, d->d_type});
            continue;
        }
        // A name that is not UTF-8 could not be given back to the file system from the catalogue.
        if (!bytes.isValidUtf8()) {
            unreadable << folder + QString::fromUtf8(bytes);
            continue;
        }
        QString name = QString::fromUtf8(bytes);
        QString folded = name.toCaseFolded();
        entries.push_back({QFile::encodeName(name).toStdString(), std::move(name), std::move(folded), d->d_type});
    }
    std::sort(entries.begin(), entries.end(), before);
    return entries;
}

QString firstPicture(int folderFd, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        if (entry.isCover() && kindOf(folderFd, entry) == Kind::File)
            return entry.name();
    return {};
}

struct QueuedFolder {
    QString path;     // ends with "/"
    QByteArray bytes; // the same, as the file system takes it
};

} // namespace

bool isAudioFile(const QString& name)
{
    return isAudioName(name);
}

bool isCoverPicture(const QString& name)
{
    return isCoverName(name);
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
    return CataloguedAlbums().folders(records);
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
        bool leftovers = false;
        const std::vector<Entry> entries =
            sortedEntries(dir, dirpath.path, hiddenKept, result.unreadableNames, leftovers);
        if (leftovers)
            result.foldersWithLeftovers << dirpath.path;
        bool folderDone = false;
        for (const Entry& entry : entries) {
            if (!yield(dirpath.path)) {
                closedir(dir);
                return std::nullopt;
            }
            const Kind kind = kindOf(fd, entry);
            if (kind == Kind::Folder) {
                QByteArray bytes = dirpath.bytes;
                bytes.append(entry.bytes.data(), qsizetype(entry.bytes.size())).append('/');
                lstdirs.push_back({dirpath.path + entry.name() + QLatin1Char('/'), std::move(bytes)});
            } else if (kind == Kind::File && !folderDone && entry.isAudio()) {
                folderDone = true;
                result.albums.push_back({dirpath.path, dirpath.path + entry.name(), firstPicture(fd, entries)});
            }
        }
        closedir(dir);
    }
    return result;
}

namespace {

// The fields a scan sets, in the order of the texts it passes, with what each holds in the user's words.
struct RecordField {
    QString name;
    QString meaning;
};
const std::vector<RecordField>& recordFields()
{
    static const std::vector<RecordField> fields{
        {QStringLiteral("Path"), QStringLiteral("folder")},   {QStringLiteral("TrackNo"), QStringLiteral("play count")},
        {QStringLiteral("Track"), QStringLiteral("genre")},   {QStringLiteral("Album"), QStringLiteral("name")},
        {QStringLiteral("Picture"), QStringLiteral("picture")}, {QStringLiteral("Artist"), QStringLiteral("artist")}};
    return fields;
}

// A text the catalogue's column refused, told so that the user can find the album and mend it.
QString unconvertedText(const QString& album, const jet::RecordAppender::Unconverted& refused)
{
    return QStringLiteral("the album \"%1\" holds \"%2\" as its %3, which is not %4")
        .arg(album, refused.text, recordFields()[size_t(refused.field)].meaning,
             refused.wholeNumbersOnly ? QStringLiteral("a whole number") : QStringLiteral("a number"));
}

} // namespace

Records::Written Records::write(MainRecords& records, const std::vector<FoundAlbum>& albums, Layout layout,
                                bool rebuild, bool centralCovers, const QString& coversFolder,
                                CataloguedAlbums* catalogue)
{
    jet::DataControl& data = records.Data1;
    if (!data.isOpen())
        return {false, QStringLiteral("the catalogue is not open"), {}};
    const QStringList foundBefore = found;
    const QHash<QString, RememberedAlbum> rememberedBefore = remembered;
    CataloguedAlbums readHere;
    CataloguedAlbums& current = catalogue ? *catalogue : readHere;
    std::optional<StagedCovers> covers;
    if (centralCovers)
        covers.emplace(coversFolder);
    else
        StagedCovers::clearLeftover(coversFolder);
    QStringList unwrittenCovers;
    QStringList fieldNames;
    for (const RecordField& field : recordFields())
        fieldNames << field.name;
    jet::RecordAppender appender(data, fieldNames);
    QString unconverted;
    const bool written = data.database().Transaction([&] {
        QSet<QString> catalogued;
        if (rebuild) {
            if (!rememberAndDelete(records, current))
                return false;
            found.clear();
        } else if (const auto folders = current.folders(records)) {
            catalogued = *folders;
        } else {
            return false;
        }
        for (const FoundAlbum& album : albums)
            if (!catalogued.contains(album.folder)
                && !add(appender, album, layout, covers ? &*covers : nullptr, unwrittenCovers, unconverted))
                return false;
        return true;
    });
    if (written) {
        if (covers)
            unwrittenCovers << covers->publish();
        // The boxes show the album added last, or no record after a rebuild that found none.
        data.Recordset().MoveLast();
        return {true, {}, unwrittenCovers};
    }
    const jet::Error error = appender.error().isSet() ? appender.error()
        : data.error().isSet()                      ? data.error()
                                                    : data.database().error();
    found = foundBefore;
    remembered = rememberedBefore;
    data.Refresh(); // shows the records the rollback kept
    return {false, unconverted.isEmpty() ? error.description : unconverted, {}};
}

bool Records::rememberAndDelete(MainRecords& records, CataloguedAlbums& catalogue)
{
    const auto albums = catalogue.remembered(records);
    if (!albums)
        return false;
    remembered = *albums;
    return records.Data1.database().Execute(QStringLiteral("DELETE FROM songs"));
}

bool Records::add(jet::RecordAppender& appender, const FoundAlbum& album, Layout layout, StagedCovers* covers,
                  QStringList& unwritten, QString& unconverted)
{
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
    std::optional<QString> playCount, genre;
    if (restored != remembered.constEnd()) {
        playCount = restored->playCount;
        if (!restored->genre.isEmpty()) // no genre stays Null, never an empty genre of its own
            genre = restored->genre;
    }
    if (!appender.append({album.folder, playCount, genre, name, picture, parentName(album.folder)})) {
        if (const auto& refused = appender.unconverted()) {
            // The album as the user knows it: the record the refused text was carried over from.
            const QString known = restored != remembered.constEnd() ? restored->name : name;
            unconverted = unconvertedText(known.isEmpty() ? album.folder : known, *refused);
        }
        return false;
    }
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
