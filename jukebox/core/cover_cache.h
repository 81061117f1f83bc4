#pragma once
// Cover pictures for the grid, decoded once per picture file and scaled once per size,
// so paging back and rebuilding never decode the same file again. A file that changes
// on disk is read afresh.

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class CoverCache {
public:
    // The picture at its file's path scaled to size (an invalid size keeps its own), or a null
    // pixmap when the file is missing or no picture. Recognised by content, not by the file
    // name's extension.
    QPixmap cover(const QString& path, QSize size);
    // How many times a file was decoded (for checks of the cache).
    int decodes() const { return decodeCount; }

private:
    QString keyOf(const QString& path) const;

    QCache<QString, QImage> decoded{48};
    QCache<QString, QPixmap> scaled{256};
    int decodeCount = 0;
};
