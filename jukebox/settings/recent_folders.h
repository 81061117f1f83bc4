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

// The folder in the box first, then the listed folders, each line ended by CR LF. False when
// the file could not be replaced; the old one is then kept.
bool write(const QString& path, const QString& boxText, const QStringList& listed);

} // namespace recentfolders
