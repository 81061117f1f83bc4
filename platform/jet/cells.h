#pragma once
// The values of a record set, kept as the engine gave them (numbers as numbers, text as UTF-8
// bytes in one buffer) and turned into Qt values only when a field is read. A walk that reads
// one field of each record then pays for that field alone.

#include <QByteArray>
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
        int32_t length = 0;
        union {
            qint64 integer = 0;
            double real;
            qint64 offset; // of text or blob bytes in `bytes`
        };
    };
    void appendBytes(Cell& cell, const char* data, qsizetype length);

    std::vector<Cell> cells;
    QByteArray bytes;
};

} // namespace jet::detail
