#pragma once
// Text files the program reads: UTF-8 (a BOM skipped), falling back to Latin-1 when the
// bytes are no UTF-8, with CR LF or LF line ends.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

QString decode(const QByteArray& bytes);

// The file's lines without their line ends; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

} // namespace textfile
