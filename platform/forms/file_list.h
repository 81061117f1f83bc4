#pragma once
// A hidden list of the files of one folder that match a pattern: names only, in the
// folder's order without regard to letter case. Patterns match any letter case, as the
// music folders copied from other systems need ("*.MP3" is an mp3 too).

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace forms {

class FileList {
public:
    // Patterns separated by ";", e.g. "*.jpg;*.gif;*.bmp".
    void setPattern(const QString& patterns);
    const QString& Pattern() const { return pattern; }
    // Lists the folder's matching files. A folder that cannot be listed is refused: the folder
    // and the listing stay as they were, and the answer is false.
    bool setPath(const QString& folder);
    const QString& Path() const { return folder; }
    // No folder and nothing listed.
    void clear();
    // Lists the folder, or nothing when it cannot be listed: never the files of the folder before.
    void setPathOrClear(const QString& folder);
    // Lists the folder again; one that can no longer be read lists nothing.
    void Refresh();

    int ListCount() const { return int(names.size()); }
    // The name at index, or the empty text outside the list.
    QString List(int index) const;
    int ListIndex = -1;

    // Whether a file of that name is listed, when it is a file that may be read.
    bool matches(const QString& name) const;

private:
    // The folder's matching names, or nothing when it cannot be listed.
    std::optional<QStringList> read(const QString& path) const;

    QString folder;
    QString pattern;
    QStringList names;
    // The pattern, prepared once: "*" and a plain ending ("*.mp3") is a test of the name's end;
    // any other a wildcard expression.
    QStringList endings;
    std::vector<QRegularExpression> wildcards;
};

} // namespace forms
