/*
 * Stores a record set's values compactly. append and set fill a Cell by kind: numbers are kept
 * inline, and text or blob bytes are copied by keepBytes either into the current pooled block or,
 * when larger than a block, into a QByteArray of their own. A Cell holds only a block number and
 * an offset, which bytesOf turns back into a pointer. value builds the Qt value from those bytes
 * on each read. Bytes are only ever added to the blocks; erase and set drop or replace cells but
 * leave the old bytes where they are.
 */
#include "platform/jet/cells.h"

#include "platform/jet/statement.h"

#include <cstring>
#include <sqlite3.h>

namespace jet::detail {

void Cells::keepBytes(Cell& cell, const char* data, size_t length)
{
    cell.length = uint32_t(length);
    // Values bigger than a pooled block get their own allocation. ownBlock is set in the block
    // number, with the index into `large` in the bits below it.
    if (length > pooledBlockBytes) {
        large.emplace_back(data, qsizetype(length));
        cell.bytes.block = ownBlock | uint32_t(large.size() - 1);
        cell.bytes.offset = 0;
        return;
    }
    // A new block is started when the value does not fit in what is left of the last one, so a
    // value never spans two blocks. The unused tail of the old block stays empty.
    if (blocks.empty() || pooledBlockBytes - lastBlockUsed < length) {
        blocks.emplace_back();
        lastBlockUsed = 0;
    }
    cell.bytes.block = uint32_t(blocks.size() - 1);
    cell.bytes.offset = uint32_t(lastBlockUsed);
    // A zero-length value still gets a block and offset, but its data pointer may be null, so the
    // copy is skipped.
    if (length)
        std::memcpy(blocks.back().data() + lastBlockUsed, data, length);
    lastBlockUsed += length;
}

const char* Cells::bytesOf(const Cell& cell) const
{
    if (cell.bytes.block & ownBlock)
        return large[cell.bytes.block & ~ownBlock].constData();
    return reinterpret_cast<const char*>(blocks[cell.bytes.block].data()) + cell.bytes.offset;
}

void Cells::append(sqlite3_stmt* statement, int column)
{
    // The connection is used by one thread alone, so the column's value is read in place.
    sqlite3_value* value = sqlite3_column_value(statement, column);
    Cell cell;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        cell.kind = Kind::Integer;
        cell.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        cell.kind = Kind::Real;
        cell.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        cell.kind = Kind::Text;
        keepBytes(cell, reinterpret_cast<const char*>(sqlite3_value_text(value)), size_t(sqlite3_value_bytes(value)));
        break;
    case SQLITE_BLOB:
        cell.kind = Kind::Blob;
        keepBytes(cell, static_cast<const char*>(sqlite3_value_blob(value)), size_t(sqlite3_value_bytes(value)));
        break;
    // SQLITE_NULL leaves the cell's default Null kind.
    default:
        break;
    }
    cells.push_back(cell);
}

void Cells::grow(size_t count)
{
    for (size_t i = 0; i < count; ++i)
        cells.push_back(Cell{});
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
        // Every other non-null type, such as a bool or a date, is stored as its QString form in
        // UTF-8 and reads back as text.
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
        // Text is decoded from the kept UTF-8 bytes on every read, so nothing decoded is cached.
        return QVariant(storedText(bytesOf(cell), qsizetype(cell.length)));
    case Kind::Blob:
        return QVariant(QByteArray(bytesOf(cell), qsizetype(cell.length)));
    case Kind::Null:
        break;
    }
    return QVariant();
}

void Cells::erase(size_t first, size_t count)
{
    cells.erase(first, count);
}

} // namespace jet::detail
