#pragma once
// A data control: a live cursor over one table of a catalogue file with the text boxes bound to
// its fields. It holds the current record by rowid and reads it afresh on every move, so values
// written meanwhile by SQL (play counts) show, and a save writes only the fields whose boxes were
// changed, so it never puts back a stale value. Records come in the order the table keeps them.

#include "platform/jet/database.h"
#include "platform/jet/error.h"
#include "platform/jet/table_info.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace jet {

class BoundText;
class DataControl;

namespace detail {
struct Row;
}

// The record set of a data control. Moves, finds, AddNew and Delete first save an edited record.
class BoundRecordset {
public:
    // Makes the first record whose field equals the value current, and the boxes show it. The
    // value is compared as the column stores it (exact text; a number for a numeric column).
    // Without a match NoMatch() is true and the current record stays as it was.
    bool FindFirst(const QString& field, const QVariant& value);
    bool NoMatch() const;

    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool IsBOF() const;
    bool IsEOF() const;
    // The number of records the table holds now.
    int RecordCount();

    // Empties the boxes for a new record, stored by Update or UpdateRecord (or by a move).
    bool AddNew();
    // Removes the current record; the boxes keep its texts until the next move.
    bool Delete();
    // Stores the boxes in the current or the new record.
    bool Update();

private:
    friend class DataControl;
    explicit BoundRecordset(DataControl& control)
        : control(control)
    {
    }
    DataControl& control;
};

class DataControl {
public:
    explicit DataControl(const QString& recordSource);
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Takes effect at the next Refresh.
    void setDatabaseName(const QString& path) { databaseName = path; }
    const QString& DatabaseName() const { return databaseName; }
    const QString& RecordSource() const { return recordSource; }

    // Saves an edited record, opens the database on the record source and shows its first record
    // (empty boxes when it has none). False when anything failed; a failed open leaves no records.
    bool Refresh();
    // Stores the boxes' texts in the current record, or in the new one after AddNew.
    bool UpdateRecord();
    BoundRecordset& Recordset() { return recordset; }

    // The database the control has open (closed until a Refresh succeeds).
    Database& database() { return db; }
    bool isOpen() const { return db.isOpen() && table.has_value(); }
    const Error& error() const { return lastError; }

private:
    friend class BoundText;
    friend class BoundRecordset;

    enum class Place { None, Record, Deleted, Adding };
    enum class Direction { First, Last, Next, Previous };

    void bind(BoundText* box);
    void unbind(BoundText* box);

    bool fail(const Error& error);
    bool failUnlessOpen();
    bool move(Direction direction);
    bool findFirst(const QString& field, const QVariant& value);
    bool addNew();
    bool remove();
    // Stores edited boxes. A save on leaving the record drops an AddNew nothing was set in;
    // an explicit save (update) stores it all the same, and needs a record to store into.
    bool save(bool update);
    bool showCurrentAgain();
    void showRecord(const detail::Row& row);
    void showNoRecord();
    void showTexts(const std::vector<QString>& texts);
    int recordCount();
    void close();
    bool failToOpen(const Error& error);

    QString recordSource;
    QString databaseName;
    Database db;
    std::optional<detail::TableInfo> table;
    std::vector<BoundText*> boxes;
    BoundRecordset recordset{*this};

    Place place = Place::None;
    qint64 rowid = 0;
    bool bof = true;
    bool eof = true;
    bool noMatch = false;
    struct Position {
        Place place;
        qint64 rowid;
        bool bof, eof;
    } beforeAddNew{};
    Error lastError;
};

} // namespace jet
