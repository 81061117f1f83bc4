#pragma once
// Whole-file rewrites of the program's text files: UTF-8, through a temporary file and a
// rename, so a write that fails half-way leaves the old file whole.

#include <QByteArray>
#include <QString>

namespace textfile {

// Replaces the file's content with `text` (line ends as the caller wrote them). False when the
// file could not be replaced; the old file is then unchanged, and `error`, when given, receives the
// system's reason ("Permission denied"). The folder is not created.
bool replace(const QString& path, const QString& text, QString* error = nullptr);
// The same with the text already encoded.
bool replace(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace textfile
