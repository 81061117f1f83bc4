#pragma once
// Whole-file rewrites of the program's files (settings.ini, the text files, the reports, the
// covers): the new bytes go to a hidden file of the program's own beside the file
// (files::HeldTemporary), which takes the file's name only once it is complete and on disk, so a
// write that fails or is killed half-way leaves the old file whole. What a killed one leaves
// behind the next start takes away (removeAbandonedRewrites).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace textfile {

// Replaces the file's content with `text` as UTF-8 (line ends as the caller wrote them). The file
// keeps its permissions (a new one is made as any other file), and a file reached through
// symbolic links is replaced where it lies, the links staying links. False when the file could
// not be replaced, an existing file that may not be written among them; the old file is then
// unchanged, and `error`, when given, receives the system's reason ("Permission denied"). The
// folder is not created.
bool replace(const QString& path, const QString& text, QString* error = nullptr);
// The same with the text already encoded.
bool replace(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Puts a copy of the file `source` (a track of any size) at `path` the same way, with the source's
// permission bits. Unlike a rewrite it replaces the entry of that name itself, as the folder
// allows: a file there is replaced whether or not it may be written, a symbolic link there
// becomes the copy and the file it led to is never written. A failure that lies in the folder
// names the folder or the entry in `error`: "<folder>: Permission denied", "<path> is a folder".
bool placeCopyOf(const QString& path, const QString& source, QString* error = nullptr);

// The file a replace of `path` rewrites: the end of its chain of symbolic links, or `path`.
QString replacedFile(const QString& path);

// Removes from `folder` the hidden files that replaces killed part-way left there; a replace
// still running keeps its own, and nothing else in the folder is touched.
void removeAbandonedRewrites(const QString& folder);
// Whether a folder entry's name is that of such a hidden file, for a walk over many folders to
// tell which of them to sweep.
bool isRewriteName(QByteArrayView name);

} // namespace textfile
