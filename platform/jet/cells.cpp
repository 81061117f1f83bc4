#include "platform/jet/cells.h"

#include <algorithm>
#include <sqlite3.h>

namespace jet::detail {

namespace {
constexpr size_t blockSize = 64 * 1024;
}

void Cells::keepBytes(Cell& cell, const char* data, size_t length)
{
    if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < length) {
        blocks.emplace_back();
        blocks.back().reserve(std::max(blockSize, length));
    }
    std::vector<char>& block = blocks.back();
    cell.bytes.block = uint32_t(blocks.size() - 1);
    cell.bytes.offset = uint32_t(block.size());
    cell.length = uint32_t(length);
    block.insert(block.end(), data, data + length);
}

void Cells::append(sqlite3_stmt* statement, int column)
{
    Cell cell;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        cell.kind = Kind::Integer;
        cell.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        cell.kind = Kind::Real;
        cell.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
        cell.kind = Kind::Text;
        keepBytes(cell, reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                  size_t(sqlite3_column_bytes(statement, column)));
        break;
    case SQLITE_BLOB:
        cell.kind = Kind::Blob;
        keepBytes(cell, static_cast<const char*>(sqlite3_column_blob(statement, column)),
                  size_t(sqlite3_column_bytes(statement, column)));
        break;
    default:
        break;
    }
    cells.push_back(cell);
}

void Cells::grow(size_t count)
{
    cells.resize(cells.size() + count);
}

void Cells::set(size_t index, const QVariant& value)
{
    Cell cell;
    if (value.isNull()) {
        // Null as it is.
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        cell.kind = Kind::Integer;
        cell.integer = value.toLongLong();
    } else if (value.typeId() == QMetaType::Double) {
        cell.kind = Kind::Real;
        cell.real = value.toDouble();
    } else if (value.typeId() == QMetaType::QByteArray) {
        cell.kind = Kind::Blob;
        const QByteArray blob = value.toByteArray();
        keepBytes(cell, blob.constData(), size_t(blob.size()));
    } else {
        cell.kind = Kind::Text;
        const QByteArray text = value.toString().toUtf8();
        keepBytes(cell, text.constData(), size_t(text.size()));
    }
    cells[index] = cell;
}

QVariant Cells::value(size_t index) const
{
    const Cell& cell = cells[index];
    switch (cell.kind) {
    case Kind::Integer:
        return QVariant(cell.integer);
    case Kind::Real:
        return QVariant(cell.real);
    case Kind::Text:
        return QVariant(QString::fromUtf8(bytesOf(cell), qsizetype(cell.length)));
    case Kind::Blob:
        return QVariant(QByteArray(bytesOf(cell), qsizetype(cell.length)));
    case Kind::Null:
        break;
    }
    return QVariant();
}

void Cells::erase(size_t first, size_t count)
{
    cells.erase(cells.begin() + qsizetype(first), cells.begin() + qsizetype(first + count));
}

} // namespace jet::detail
