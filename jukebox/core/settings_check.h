#pragma once
// The settings file at start: a settings.ini that exists but cannot be read (no permission, a
// folder, no text) must not pass for a missing one, which would rerun the first-run set-up at
// every start.

namespace settingscheck {

// True when settings.ini can be read or does not exist yet. Otherwise the user is told which
// file and what is wrong; the run goes on with the default settings, never writes the file (the
// settings store refuses to) and skips the first-run set-up: false.
bool usableAtStart();

} // namespace settingscheck
