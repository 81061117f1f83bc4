#pragma once
// Cover pictures the cover editor gives an album: the web image search for it, the files a
// cover is saved as and the value the album's record then holds in `Picture`.

#include <QImage>
#include <QString>
#include <QUrl>
#include <optional>

namespace albums {

// The web image search for the album on the service's host ("images.example.org", a port may
// follow): path and query "/images?svnum=10&hl=en&lr=&q=", then the album name with every blank
// made a ",". The name is percent-encoded, so an "&" or "#" in it stays part of what is searched.
QUrl imageSearchAddress(const QString& host, const QString& albumName);

struct CoverFiles {
    QString albumFile;   // "00-" + name + ".jpg" in the album folder
    QString centralFile; // name + ".jpg" in the central covers folder; empty when covers are not kept there
    QString picture;     // the record's `Picture`: read after the album folder, or in the central folder
};

// Where a cover of the album named `albumName` goes. `centralFolder` is the central covers
// folder when covers are kept there, else empty. nullopt when the name cannot be part of a file
// name (it holds a "/", say), so that no cover is written outside its folder.
std::optional<CoverFiles> coverFilesFor(const QString& albumFolder, const QString& albumName,
                                        const QString& centralFolder);

// Writes the picture to the album file and, when there is one, the central file, in the BMP
// format whatever the names say (every reader of covers goes by the content). A file of the
// same name is replaced only by a complete picture; the central folder is made when missing.
// Returns the empty text when all is written, otherwise why not.
QString saveCover(const QImage& picture, const CoverFiles& files);

} // namespace albums
