#pragma once
// The central cover copies a scan makes. Each is copied first into a staging folder inside the
// covers folder and takes its name there only once the scan's records are stored, so a scan that
// fails leaves no copy behind and replaces no older one. A scan killed half-way leaves only its
// staging folder, which the next scan clears.

#include <QSet>
#include <QString>
#include <QStringList>

namespace libraryscan {

class StagedCovers {
public:
    // Clears what a killed scan left and makes the staging folder.
    explicit StagedCovers(const QString& coversFolder);
    // Clears what a killed scan left, for a scan that copies no covers.
    static void clearLeftover(const QString& coversFolder);
    // Takes the staging folder away with whatever it still holds.
    ~StagedCovers();
    StagedCovers(const StagedCovers&) = delete;
    StagedCovers& operator=(const StagedCovers&) = delete;

    // Copies the picture into the staging folder under `name`, in place of a copy staged there
    // under that name before; the empty text when it is copied, otherwise why not.
    QString stage(const QString& picture, const QString& name);
    // Gives every staged copy its name in the covers folder, replacing a file of that name;
    // "name (why)" for each that could not take it.
    QStringList publish();

private:
    QString coversFolder;
    QString stagingFolder;
    QSet<QString> staged; // names
};

} // namespace libraryscan
