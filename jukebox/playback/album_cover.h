#pragma once
// Where an album's cover picture lies: beside its tracks, or with Store Images Centrally in the
// program folder's covers folder.

#include <QString>

namespace playback {

// The cover file of an album kept in `folder` (ending with its separator) whose record names the
// picture; the empty text when the record names none.
QString albumCoverPath(const QString& folder, const QString& picture);

// The cover file of the album the catalogue keeps in `folder`, found as its play count is (see
// album_row.h); the empty text when no album row matches or it names no picture.
QString coverOfAlbumIn(const QString& catalogue, const QString& musicRoot, const QString& folder);

} // namespace playback
