#pragma once
// What whole-file rewrites killed part-way (a crash, a power cut) left behind: their hidden files
// beside the files they would have replaced. Taken away at start, before anything is written.

#include <QStringList>

namespace rewritesweep {

// Each folder the program rewrites whole files in, once: the settings folder (where settings.ini
// lies, through its links), the program folder with its files, files/user and files/covers, and
// the documents folder of the reports.
QStringList folders();

// Removes the hidden files of rewrites that no running program holds from each of those folders.
// Nothing else there is touched.
void removeAbandoned();

} // namespace rewritesweep
