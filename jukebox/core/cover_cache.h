#pragma once
// Cover pictures for the grid, decoded at the size they are shown and kept as such, so paging
// back and rebuilding never decode the same file again while a full-size picture is never held.
// The pictures kept stay within a bound in bytes; past it, the one shown longest ago goes first.
// A file that changes on disk is read afresh.

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <utility>
#include <vector>

class CoverCache {
public:
    // A few pages of covers on a large screen.
    static constexpr qint64 defaultByteLimit = 24 * 1024 * 1024;

    explicit CoverCache(qint64 byteLimit = defaultByteLimit);

    // The picture at its file's path decoded at size (an invalid size keeps its own), or a null
    // pixmap when the file is missing or no picture. Recognised by content, not by the file
    // name's extension. A picture shown at two sizes is decoded for each.
    QPixmap cover(const QString& path, QSize size);
    // Decodes the pictures not kept yet side by side, a thread each, and keeps them for cover():
    // a page of new covers then takes about as long as its slowest cover, not as all of them.
    void decodeAhead(const std::vector<std::pair<QString, QSize>>& wanted);
    // How many times a file was decoded (for checks of the cache).
    int decodes() const { return decodeCount; }
    // The bytes of the pictures held.
    qint64 bytes() const { return pictures.totalCost(); }

private:
    void keep(const QString& key, const QPixmap& decoded);

    QCache<QString, QPixmap> pictures;
    int decodeCount = 0;
    QThreadPool decoders;
};
