#include "platform/forms/file_list.h"

#include <QDir>

namespace forms {

void FileList::setPattern(const QString& patterns)
{
    pattern = patterns;
    Refresh();
}

void FileList::setPath(const QString& path)
{
    folder = path;
    Refresh();
}

void FileList::Refresh()
{
    names.clear();
    ListIndex = -1;
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    dir.setNameFilters(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    names = dir.entryList();
}

QString FileList::List(int index) const
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

} // namespace forms
