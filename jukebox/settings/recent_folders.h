#pragma once
// The recent music folders file, files/paths.txt in the program folder: one folder per line,
// lines ended by CR LF. The settings screen lists it and rewrites it on "Okay".

#include <QString>
#include <QStringList>

namespace recentfolders {

// Lines read at most: the history holds nine folders.
constexpr int linesRead = 9;

QString filePath();

// The folders of the first nine lines in file order, without empty lines and without a
// line that repeats an earlier one exactly. A missing or unreadable file lists nothing.
QStringList read(const QString& path);

// The folder in the box first, then the listed folders, each line ended by CR LF. A folder the
// file could not give back as it was (textfile::isStorableText: a line break, a name that is not
// UTF-8) is left out. False when the file could not be replaced; the old one is then kept and
// `error`, when given, receives the system's reason.
bool write(const QString& path, const QString& boxText, const QStringList& listed, QString* error = nullptr);

// Writes the program's file as `write` does, only when the folders it would list differ from those
// it lists now; true when it lists them. When the file cannot be written the user is told which
// file and why, unless the box still holds `openedWith`, the folder it showed when the screen
// opened, which the settings put there again at the next opening: a program folder this account
// may not write costs a box only when the user chose another folder.
bool save(const QString& boxText, const QStringList& listed, const QString& openedWith = {});

} // namespace recentfolders
