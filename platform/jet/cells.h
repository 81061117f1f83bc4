#pragma once
// The values of a record set, kept as the engine gave them (numbers as numbers, text as UTF-8
// bytes) and turned into Qt values only when a field is read, so a walk that reads one field of
// each record pays for that field alone. Everything is kept in pooled blocks (pooled_blocks.h).

#include "platform/jet/pooled_blocks.h"

#include <QVariant>
#include <cstdint>
#include <vector>

struct sqlite3_stmt;

namespace jet::detail {

class Cells {
public:
    size_t size() const { return cells.size(); }
    // Appends the statement's value in that column of its current row.
    void append(sqlite3_stmt* statement, int column);
    // Appends `count` Null values.
    void grow(size_t count);
    void set(size_t index, const QVariant& value);
    QVariant value(size_t index) const;
    void erase(size_t first, size_t count);

private:
    enum class Kind : uint8_t { Null, Integer, Real, Text, Blob };
    struct Cell {
        Kind kind = Kind::Null;
        uint32_t length = 0;
        union {
            qint64 integer = 0;
            double real;
            struct {
                uint32_t block;
                uint32_t offset;
            } bytes; // of text or blob, in `blocks`, or from `ownBlock` on in `large`
        };
    };
    static constexpr uint32_t ownBlock = 0x80000000u;
    void keepBytes(Cell& cell, const char* data, size_t length);
    const char* bytesOf(const Cell& cell) const;

    PooledArray<Cell> cells;
    std::vector<PooledBlock> blocks;
    size_t lastBlockUsed = 0;
    std::vector<QByteArray> large; // values larger than a block, one allocation each
};

} // namespace jet::detail
