#pragma once
// A hidden list of the files of one folder that match a pattern: names only, in the
// folder's order without regard to letter case. Patterns match any letter case, as the
// music folders copied from other systems need ("*.MP3" is an mp3 too).

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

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
    bool matches(const QString& name) const;

    QString folder;
    QString pattern;
    QStringList names;
    // The pattern, prepared once: "*" and a plain ending ("*.mp3") is a test of the name's end;
    // any other a wildcard expression.
    QStringList endings;
    std::vector<QRegularExpression> wildcards;
};

} // namespace forms
