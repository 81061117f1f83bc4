#pragma once
// The descriptions of the errors that both the queries and a rip report.

#include <QString>
#include <system_error>

namespace ripmate {

inline QString noDiscText()
{
    return QStringLiteral("There is no disc in the drive");
}

inline QString unreadableDiscText()
{
    return QStringLiteral("The disc in the drive cannot be read");
}

// A file of the output name that a rip may not replace.
inline QString outputExistsText(const QString& path)
{
    return QStringLiteral("%1 already exists").arg(path);
}

// A failure to write a file, with the system's reason for the errno value.
inline QString cannotWriteText(const QString& path, int error)
{
    return QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(std::generic_category().message(error)));
}

} // namespace ripmate
