#pragma once
// What the layer knows of a table: its real name and its columns with the kind of value
// each holds, so values written through record sets and bound boxes are stored the way
// the column's readers expect them.

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace jet::detail {

enum class ColumnKind {
    Text,
    Integer,
    Real,
    Any, // no declared type: stored as given
};

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Any;
    bool rowidAlias = false; // INTEGER PRIMARY KEY: assigned by the engine, never written
};

struct TableInfo {
    QString name;
    std::vector<Column> columns;

    // The column of that name in any letter case, or -1.
    int indexOf(const QString& columnName) const;
};

// The kind SQLite gives a declared column type.
ColumnKind kindOfDeclaredType(const QString& declaredType);

// A name written as an SQL identifier, whatever characters it holds.
QString quoteIdentifier(const QString& name);

// The value as the column stores it. In a numeric column an empty text is Null and any
// other text must be a number in C-locale notation (a whole one for Integer); otherwise
// nullopt, and the caller reports a conversion error instead of storing text there.
std::optional<QVariant> storedValue(const Column& column, const QVariant& value);

// The text a bound text box shows for a stored value; Null shows as the empty text.
QString displayText(const QVariant& value);

} // namespace jet::detail
