#pragma once
// CD-TEXT: the album's title and performer and the track titles that a disc's lead-in carries.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace tolvane {

// Entry 0 the album title, entry 1 the album performer, entry k + 1 the title of the k-th track (100
// of them), trimmed; 102 entries. Nothing when all of them are empty. The packs of block 0 are read
// in order until one is out of sequence, at most 256 of them and no more than the reply's data
// length and its bytes hold.
std::optional<QStringList> cdTextOf(std::span<const uint8_t> reply);

// Nothing when the drive gives no CD-TEXT.
std::optional<QStringList> ReadCDText(const QByteArray& DriveID);
bool HasCDText(const QByteArray& DriveID);

// The text without its characters of code 0.
QString StripNulls(const QString& text);

} // namespace tolvane
