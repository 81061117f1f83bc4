#pragma once
// The first start's set-up: the per-user folder, the working catalogue copied from
// the template, the sample albums in the music folder and the first settings. A file
// already in place is kept: a lost settings file must never cost the user the
// catalogue or the music folder.

#include <QString>

namespace firstrun {

// Runs every step, each on its own: a step that fails does not stop the later ones.
// `musiclocation` is the shared music folder; the samples go to musiclocation/Brisela/Music, or,
// when that name cannot be stored (it is not UTF-8), to the data folder's Music, which the user
// is told.
void install(const QString& musiclocation);

} // namespace firstrun
