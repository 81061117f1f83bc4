/*
 * Keeps collection lists as ".ply" text files in a folder, with one album name per line.
 * listCollections and collectionFileName turn file names into titles and back by removing or
 * adding the extension. writeCollection builds the whole text before writing it, ending each line
 * with CRLF. It refuses album names that hold a line break, because each line stands for one
 * album. readCollection hands the reading to textfile::readLines.
 */
#include "jukebox/lists/collection_files.h"

#include "jukebox/core/safe_file_name.h"
#include "platform/textfile/text_writer.h"
#include "platform/textfile/textfile.h"

#include <QDir>

namespace lists {

namespace {

const QString extension = QStringLiteral(".ply");

} // namespace

std::vector<CollectionFile> listCollections(const QString& folder)
{
    std::vector<CollectionFile> found;
    // An empty folder returns nothing at once, because QDir with an empty path would list the
    // current directory instead.
    if (folder.isEmpty())
        return found;
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Readable | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // The extension is matched ignoring case, and the title is the name without its four
    // characters, so "Rock.PLY" becomes "Rock". Sorting by name ignoring case sets the order of
    // the list.
    for (const QString& name : dir.entryList())
        if (name.endsWith(extension, Qt::CaseInsensitive))
            found.push_back({name, name.chopped(extension.size())});
    return found;
}

std::optional<QString> collectionFileName(const QString& title)
{
    const QString name = title + extension;
    // An empty title is refused even though ".ply" on its own would be a file name. Any name that
    // paths::isSafeFileName rejects also gives nullopt.
    if (title.isEmpty() || !paths::isSafeFileName(name))
        return std::nullopt;
    return name;
}

std::optional<QStringList> readCollection(const QString& path)
{
    return textfile::readLines(path);
}

bool fitsCollection(const QString& album)
{
    // Names that pass this check can be written one per line and read back as one entry each.
    return !album.contains(QLatin1Char('\n')) && !album.contains(QLatin1Char('\r'));
}

bool writeCollection(const QString& path, const QStringList& albums, QString* error)
{
    QString text;
    // Every name is checked before anything is written, so one bad name leaves the file on disk as
    // it was.
    for (const QString& album : albums) {
        if (!fitsCollection(album)) {
            if (error)
                *error = QStringLiteral("an album name in the list holds a line break");
            return false;
        }
        text += album + QStringLiteral("\r\n");
    }
    // The whole text goes to textfile::replace in one call, which also reports any error through
    // the same pointer.
    return textfile::replace(path, text, error);
}

} // namespace lists
