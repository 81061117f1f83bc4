#pragma once
// The catalogue file: where the template and the working copy live, the version check that
// upgrades an older catalogue at start, and the order album lists are read in.

#include "platform/jet/error.h"

#include <QString>
#include <optional>

namespace catalogue {

// The working catalogue in the per-user application-data folder.
QString workingPath();
// The template shipped in the program folder, copied on the first run.
QString templatePath();

// Album lists read in this order: the names as a reader sorts them, then the ID, so names that
// differ only in letter case keep a fixed order.
inline const QString albumOrder = QStringLiteral("ORDER BY Album COLLATE ALBUMSORT, ID");

// The start-up check of the catalogue at Module1::dbpath: a catalogue without the Playlists
// table gets it, and the user is told. A check that cannot open the catalogue counts as a
// missing table, so the upgrade then reports why it failed.
void checkVersion();

} // namespace catalogue

namespace Module1 {

// Whether the catalogue at dbpath has a table of that name, in any letter case: "True" or "False",
// or the empty text when the catalogue has no tables at all. nullopt when it cannot be opened.
std::optional<QString> tableexists(const QString& name, jet::Error* error = nullptr);

// Creates the Playlists table in the catalogue at dbpath and tells the user how that went. The
// argument is not used.
void updatedatabase(const QString& table);

} // namespace Module1
