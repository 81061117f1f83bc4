#pragma once
// The catalogue file: where the template and the working copy live, the check at start that
// upgrades an older catalogue, and the order album lists are read in.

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

// The start-up check of the catalogue at Module1::dbpath. A catalogue that can be read and
// written and lacks the Playlists table gets it, and the user is told. A missing one is copied
// from the template again (no file of the user's is there to lose), with a message. One that is
// damaged, unreadable, read-only or in use is named in one message and left alone: dbpath is
// cleared, so nothing in this run opens or writes it.
void checkAtStart();

} // namespace catalogue

namespace Module1 {

// Whether the catalogue at dbpath has a table of that name, in any letter case: "True" or "False",
// or the empty text when the catalogue has no tables at all. nullopt when it cannot be opened.
std::optional<QString> tableexists(const QString& name, jet::Error* error = nullptr);

// Creates the Playlists table in the catalogue at dbpath and tells the user how that went. The
// argument is not used.
void updatedatabase(const QString& table);

} // namespace Module1
