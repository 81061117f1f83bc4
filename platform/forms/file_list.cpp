#include "platform/forms/file_list.h"

#include <QDir>

namespace forms {

void FileList::setPattern(const QString& patterns)
{
    pattern = patterns;
    endings.clear();
    wildcards.clear();
    for (const QString& one : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString ending = one.mid(1);
        if (one.startsWith(QLatin1Char('*')) && !ending.contains(QRegularExpression(QStringLiteral("[*?\\[]"))))
            endings << ending;
        else
            wildcards.emplace_back(QRegularExpression::wildcardToRegularExpression(one),
                                   QRegularExpression::CaseInsensitiveOption);
    }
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
    // QDir's own name filters build their expressions again for every folder, which costs
    // several times the listing itself when many folders are listed.
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& name : dir.entryList())
        if (matches(name))
            names << name;
}

bool FileList::matches(const QString& name) const
{
    for (const QString& ending : endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    for (const QRegularExpression& wildcard : wildcards)
        if (wildcard.match(name).hasMatch())
            return true;
    return false;
}

QString FileList::List(int index) const
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

} // namespace forms
