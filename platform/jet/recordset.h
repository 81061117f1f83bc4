#pragma once
// The records of one SELECT, read when the record set opens (so a walk never holds the file
// open between moves), with a cursor over them. When the statement reads plain columns of one
// table the record set can change that table: Edit or AddNew, SetField, Update; and Delete.
// Each record keeps its rowid, so writes reach exactly that row and only the fields set.

#include "platform/jet/cells.h"
#include "platform/jet/error.h"
#include "platform/jet/table_info.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace jet {

namespace detail {
class Connection;
}

class Recordset {
public:
    // An empty record set: no records, BOF and EOF both true.
    Recordset() = default;

    bool isOpen() const { return opened; }
    const Error& error() const { return lastError; }

    bool IsBOF() const { return bof; }
    bool IsEOF() const { return eof; }
    // Every record of the set, known from the moment it opens.
    int RecordCount() const { return int(rowCount()); }

    // Moves fail with NoCurrentRecord for MoveFirst or MoveLast on an empty set, MoveNext at EOF
    // and MovePrevious at BOF. A move drops an unsaved edit.
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();

    // The value of the current record's field, the name in any letter case; Null is an invalid
    // QVariant. Without a current record or such a field: an invalid QVariant and error() says why.
    QVariant Fields(const QString& name) const;
    QStringList fieldNames() const { return names; }

    bool Edit();
    bool AddNew();
    // Sets a field of the record being edited or added, converted to what the column holds.
    bool SetField(const QString& name, const QVariant& value);
    // Stores the fields set since Edit or AddNew. A new record joins the end of the set; the
    // current record stays where it was.
    bool Update();
    // Removes the current record. Until the next move there is no current record.
    bool Delete();

    void Close();

private:
    friend class Database;
    static Recordset open(const std::shared_ptr<detail::Connection>& connection, const QString& sql,
                          const QVariantList& values);
    static Recordset failed(const Error& error);

    enum class Mode { Browsing, Editing, Adding };

    size_t rowCount() const { return names.isEmpty() ? 0 : cells.size() / size_t(names.size()); }
    bool hasCurrentRecord() const { return !bof && !eof && !onDeleted; }
    int fieldIndex(const QString& name) const;
    void clearError() const;
    bool fail(const Error& error) const;
    bool failUnlessUpdatable() const;
    void moveTo(qint64 index);
    bool storeRow(size_t index, qint64 rowid);

    std::shared_ptr<detail::Connection> connection; // only while the set can change its table
    QStringList names;
    detail::Cells cells; // row after row
    detail::PooledArray<qint64> rowids;
    std::optional<detail::TableInfo> table;
    std::vector<int> tableColumnOf; // table column of each field

    qint64 index = -1;
    bool bof = true;
    bool eof = true;
    bool onDeleted = false;
    bool opened = false;

    Mode mode = Mode::Browsing;
    std::vector<QVariant> buffer;
    std::vector<bool> assigned;

    mutable Error lastError;
};

} // namespace jet
