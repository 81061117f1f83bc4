#pragma once
// An album's catalogue row found by the folder that holds it: the first row (lowest ID) whose Path
// is that folder exactly, or whose Path is relative to the music root and names that folder there.

#include "platform/jet/database.h"

#include <QString>

namespace playback {

// A record set on the fields (a column list) of that row; empty when no row matches.
jet::Recordset openAlbumRow(jet::Database& db, const QString& fields, const QString& musicRoot, const QString& folder);

} // namespace playback
