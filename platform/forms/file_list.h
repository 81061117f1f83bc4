#pragma once
// A hidden list of the files of one folder that match a pattern: names only, in the
// folder's order without regard to letter case. Patterns match any letter case, as the
// music folders copied from other systems need ("*.MP3" is an mp3 too).

#include <QString>
#include <QStringList>

namespace forms {

class FileList {
public:
    // Patterns separated by ";", e.g. "*.jpg;*.gif;*.bmp".
    void setPattern(const QString& patterns);
    const QString& Pattern() const { return pattern; }
    // Lists the folder's matching files; a folder that cannot be read lists nothing.
    void setPath(const QString& folder);
    const QString& Path() const { return folder; }
    // Lists the folder again.
    void Refresh();

    int ListCount() const { return int(names.size()); }
    // The name at index, or the empty text outside the list.
    QString List(int index) const;
    int ListIndex = -1;

private:
    QString folder;
    QString pattern;
    QStringList names;
};

} // namespace forms
