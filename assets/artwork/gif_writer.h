#pragma once
// Writes a picture as a GIF file (Qt reads GIF but cannot write it). The button sets
// are GIF files by name, so the default set is written in that format.

#include <QImage>
#include <QString>

namespace artwork {

// Colours are reduced to a fixed 256-colour palette; false when the file cannot be written.
bool writeGif(const QImage& image, const QString& path);

} // namespace artwork
