#include "platform/files/folder_files.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace files {
namespace {

// Whether QDir lists the entry among a folder's readable files; the last test, whether it may be
// read, only when asked.
bool listable(int folder, const char* name, unsigned char type, Reading reading = Reading::Checked)
{
    struct stat st {};
    switch (type) {
    case DT_REG:
        break;
    case DT_LNK: // a link to a folder or to nothing is left out, one to anything else is not
        if (::fstatat(folder, name, &st, 0) != 0 || S_ISDIR(st.st_mode))
            return false;
        break;
    case DT_UNKNOWN: // a file system that keeps no types in its folders
        if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (S_ISLNK(st.st_mode))
            return listable(folder, name, DT_LNK, reading);
        if (!S_ISREG(st.st_mode))
            return false;
        break;
    default: // folders, FIFOs, devices and sockets
        return false;
    }
    return reading == Reading::Unchecked || ::faccessat(folder, name, R_OK, 0) == 0;
}

struct Entry {
    QString name;
    bool wanted = false;
    // For the rare folder whose order needs every file (see sortAsQDir): an unwanted name's own
    // bytes and type. A wanted entry is known to be listable.
    QByteArray native;
    unsigned char type = DT_UNKNOWN;
};

struct Keyed {
    QString key;
    const Entry* entry;
};

// QDir's sort: lower-case names compared as text. It leaves the order of a tie (names equal but
// for letter case) to std::sort, which makes it depend on every file sorted with them, in the
// folder's own order.
void sortAsQDir(std::vector<Keyed>& files)
{
    std::sort(files.begin(), files.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
}

bool hasTies(const std::vector<Keyed>& sorted)
{
    return std::adjacent_find(sorted.begin(), sorted.end(),
                              [](const Keyed& a, const Keyed& b) { return a.key == b.key; })
        != sorted.end();
}

} // namespace

std::optional<QStringList> listFiles(const QByteArray& folder, const NameTest& wanted, Reading reading)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return std::nullopt;
    const int fd = ::dirfd(dir);
    // Every file in the folder's order; only the wanted ones are looked at now.
    std::vector<Entry> entries;
    std::vector<Keyed> sorted;
    while (const dirent* found = ::readdir(dir)) {
        if (found->d_name[0] == '.' || found->d_type == DT_DIR) // hidden, or a folder
            continue;
        Entry entry{QFile::decodeName(found->d_name), false, {}, found->d_type};
        // A name that is no text in the file system's encoding leads QDir to no file.
        if (entry.name.contains(QChar::ReplacementCharacter) && QFile::encodeName(entry.name) != found->d_name)
            continue;
        entry.wanted = wanted(entry.name);
        if (!entry.wanted)
            entry.native = QByteArray(found->d_name);
        else if (!listable(fd, found->d_name, found->d_type, reading))
            continue;
        entries.push_back(std::move(entry));
    }
    for (const Entry& entry : entries)
        if (entry.wanted)
            sorted.push_back({entry.name.toLower(), &entry});
    sortAsQDir(sorted);
    if (hasTies(sorted) && reading == Reading::Unchecked) {
        // The order of the ties depends on which files may be read.
        ::closedir(dir);
        return listFiles(folder, wanted, Reading::Checked);
    }
    if (hasTies(sorted)) {
        // Rare enough to sort every file of the folder, as QDir does, for the order of the ties.
        sorted.clear();
        for (const Entry& entry : entries)
            if (entry.wanted || listable(fd, entry.native.constData(), entry.type))
                sorted.push_back({entry.name.toLower(), &entry});
        sortAsQDir(sorted);
    }
    ::closedir(dir);
    QStringList names;
    names.reserve(qsizetype(sorted.size()));
    for (const Keyed& file : sorted)
        if (file.entry->wanted)
            names << file.entry->name;
    return names;
}

bool mayRead(const QByteArray& folder, const QString& name)
{
    return ::access((folder + '/' + QFile::encodeName(name)).constData(), R_OK) == 0;
}

} // namespace files
