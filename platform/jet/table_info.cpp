/*
 * Describes a table's columns and converts values into the form a column stores. A declared type
 * is reduced to a kind by SQLite's affinity order. storedValue uses that kind to turn numbers and
 * text into integers, doubles or Null, or to refuse them, and displayText turns a stored value
 * back into text.
 */
#include "platform/jet/table_info.h"

#include <cmath>

namespace jet::detail {

int TableInfo::indexOf(const QString& columnName) const
{
    // The match ignores case, as SQLite does with names, and the first match wins.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(columnName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

ColumnKind kindOfDeclaredType(const QString& declaredType)
{
    // SQLite's own affinity rules, in its order.
    const QString type = declaredType.toUpper();
    // Order matters: "BIGINT" is Integer and "VARCHAR(20)" is Text, and since INT is tested first,
    // "FLOATING POINT" is Integer too. Other types, such as "DOUBLE" or "DECIMAL", fall through to
    // Real.
    if (type.contains(QLatin1String("INT")))
        return ColumnKind::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
        || type.contains(QLatin1String("TEXT")))
        return ColumnKind::Text;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return ColumnKind::Any;
    return ColumnKind::Real;
}

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Inner quotes are doubled: my"col becomes "my""col".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> wholeNumber(double number)
{
    // The bound sits below the qint64 limit, so the cast cannot overflow. 2.0 gives 2, while 2.5
    // or infinity gives nullopt.
    if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > 9.2e18)
        return std::nullopt;
    return QVariant(qint64(number));
}

} // namespace

std::optional<QVariant> storedValue(const Column& column, const QVariant& value)
{
    // Null, and any value for a column that keeps any value or text, is taken as given.
    if (value.isNull() || column.kind == ColumnKind::Any || column.kind == ColumnKind::Text)
        return value;

    if (isNumber(value)) {
        if (column.kind == ColumnKind::Real)
            return QVariant(value.toDouble());
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return wholeNumber(value.toDouble());
        return QVariant(value.toLongLong());
    }
    // A value that is neither a number nor text, a Bool included, cannot go into a numeric column.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;

    const QString text = value.toString().trimmed();
    // An empty or blank text stores Null, as a cleared field does.
    if (text.isEmpty())
        return QVariant();
    // QString's own parsers read C-locale notation without group separators.
    bool ok = false;
    if (column.kind == ColumnKind::Integer) {
        // " 42 " stores 42 here, while "4.5" fails in an integer column.
        const qint64 number = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(number)) : std::nullopt;
    }
    const double number = text.toDouble(&ok);
    // Non-finite results such as infinity are refused.
    return ok && std::isfinite(number) ? std::optional<QVariant>(QVariant(number)) : std::nullopt;
}

QString displayText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

} // namespace jet::detail
