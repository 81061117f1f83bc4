/*
 * Drives a set of bound boxes through the rows of one table in rowid order. Each move, find or
 * AddNew first saves pending edits through save, then fetches a row and hands it to showRecord.
 * showRecord fills every box through showTexts before any Change handler runs. place, rowid, bof
 * and eof describe the current position and are shared by all these steps, and lastError holds the
 * outcome of the last operation. BoundRecordset only forwards to the control.
 */
#include "platform/jet/data_control.h"

#include "platform/jet/bound_text.h"
#include "platform/jet/connection.h"
#include "platform/jet/rows.h"

#include <algorithm>
#include <sqlite3.h>

namespace jet {

using detail::FieldValue;
using detail::Row;

bool BoundRecordset::FindFirst(const QString& field, const QVariant& value) { return control.findFirst(field, value); }
bool BoundRecordset::NoMatch() const { return control.noMatch; }
bool BoundRecordset::MoveFirst() { return control.move(DataControl::Direction::First); }
bool BoundRecordset::MoveLast() { return control.move(DataControl::Direction::Last); }
bool BoundRecordset::MoveNext() { return control.move(DataControl::Direction::Next); }
bool BoundRecordset::MovePrevious() { return control.move(DataControl::Direction::Previous); }
bool BoundRecordset::IsBOF() const { return control.bof; }
bool BoundRecordset::IsEOF() const { return control.eof; }
int BoundRecordset::RecordCount() { return control.recordCount(); }
bool BoundRecordset::AddNew() { return control.addNew(); }
bool BoundRecordset::Delete() { return control.remove(); }
bool BoundRecordset::Update() { return control.UpdateRecord(); }

DataControl::DataControl(const QString& recordSource)
    : recordSource(recordSource)
{
}

DataControl::~DataControl()
{
    // A box destroyed after the control would otherwise unbind from a dead object; with its
    // pointer nulled, its destructor skips that step.
    for (BoundText* box : boxes)
        box->control = nullptr;
}

void DataControl::bind(BoundText* box)
{
    boxes.push_back(box);
}

void DataControl::unbind(BoundText* box)
{
    boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
}

bool DataControl::fail(const Error& error)
{
    lastError = error;
    return false;
}

bool DataControl::failUnlessOpen()
{
    // The error is cleared first, so each operation reports only its own failure.
    lastError = {};
    return isOpen() || fail(layerError(ObjectClosed));
}

bool DataControl::Refresh()
{
    lastError = {};
    // Edits of the record shown are saved when they can be; the control opens afresh either way.
    Error saveError;
    // A failed save does not stop the reopen. Its error is kept and returned once the first record
    // is shown.
    if (isOpen() && !save(false))
        saveError = lastError;
    // Edits are dropped after the save attempt, so the reopened control starts with no pending
    // edits.
    for (BoundText* box : boxes)
        box->forgetEdit();
    close();
    db = OpenDatabase(databaseName);
    if (!db.isOpen())
        return failToOpen(db.error());
    Error error;
    table = db.sharedConnection()->table(recordSource, error);
    if (!table)
        return failToOpen(error);
    std::optional<Row> first;
    if (!detail::fetchRow(*db.sharedConnection(), detail::rowQuery(*table, QStringLiteral("ORDER BY rowid LIMIT 1")),
                          {}, first, error))
        return failToOpen(error);
    // An empty table is not an error: the boxes are cleared, and bof and eof stay true as close
    // left them.
    if (first)
        showRecord(*first);
    else
        showNoRecord();
    lastError = saveError;
    return !saveError.isSet();
}

void DataControl::close()
{
    db.Close();
    table.reset();
    place = Place::None;
    bof = eof = true;
    noMatch = false;
}

bool DataControl::failToOpen(const Error& error)
{
    close();
    // The boxes are cleared too, raising Change for any that held text.
    showNoRecord();
    return fail(error);
}

bool DataControl::UpdateRecord()
{
    // Saving with update set inserts a new record even when nothing was typed, and reports an
    // error when there is no current record. The row is then read back, so the boxes show what was
    // stored.
    if (!failUnlessOpen() || !save(true))
        return false;
    return showCurrentAgain();
}

bool DataControl::save(bool update)
{
    std::vector<FieldValue> fields;
    for (BoundText* box : boxes) {
        // A new record stores every box that was assigned at all, even an empty one. A shown
        // record stores only the boxes whose text differs from what was shown.
        const bool pending = place == Place::Adding ? box->edited() : box->changedFromStored();
        const int column = table->indexOf(box->DataField());
        // Boxes on unknown fields or on the rowid alias are skipped. When two boxes share a field,
        // only the first one's text is written.
        if (!pending || column < 0 || table->columns[column].rowidAlias
            || std::any_of(fields.begin(), fields.end(), [&](const FieldValue& f) { return f.column == column; }))
            continue;
        const std::optional<QVariant> stored = detail::storedValue(table->columns[column], box->Text());
        // A text the column cannot hold fails the whole save before anything is written, and the
        // error names the field.
        if (!stored)
            return fail(layerError(TypeConversion, box->DataField()));
        fields.push_back({column, *stored});
    }

    detail::Connection& connection = *db.sharedConnection();
    switch (place) {
    case Place::Record:
        if (!detail::updateRow(connection, *table, rowid, fields, lastError))
            return false;
        break;
    case Place::Adding:
        // Moving away from an AddNew with no field to store drops the new record and returns to
        // the position addNew saved. UpdateRecord inserts it instead.
        if (fields.empty() && !update) {
            place = beforeAddNew.place;
            rowid = beforeAddNew.rowid;
            bof = beforeAddNew.bof;
            eof = beforeAddNew.eof;
            return true;
        }
        if (const std::optional<qint64> added = detail::insertRow(connection, *table, fields, lastError)) {
            // The inserted row becomes the current record, so a later save updates it rather than
            // adding it again.
            place = Place::Record;
            rowid = *added;
            bof = eof = false;
        } else {
            return false;
        }
        break;
    case Place::Deleted:
    case Place::None:
        // With no record, or a deleted one, there is nothing to save. Only an explicit update
        // reports that.
        if (update)
            return fail(layerError(place == Place::Deleted ? RecordDeleted : NoCurrentRecord));
        return true;
    }
    // Pending edits are forgotten only after a successful write, so a failed save keeps them for
    // another try.
    for (BoundText* box : boxes)
        box->forgetEdit();
    return true;
}

bool DataControl::showCurrentAgain()
{
    std::optional<Row> row;
    if (!detail::readRow(*db.sharedConnection(), *table, rowid, row, lastError))
        return false;
    if (!row) {
        // Removed by another writer since it was shown.
        place = Place::Deleted;
        return fail(layerError(RecordDeleted));
    }
    showRecord(*row);
    return true;
}

bool DataControl::move(Direction direction)
{
    if (!failUnlessOpen() || !save(false))
        return false;

    // A deleted record keeps its rowid, so Next and Previous continue from where it stood.
    const bool onRow = place == Place::Record || place == Place::Deleted;
    QString tail;
    QVariantList values;
    switch (direction) {
    case Direction::First:
        tail = QStringLiteral("ORDER BY rowid LIMIT 1");
        break;
    case Direction::Last:
        tail = QStringLiteral("ORDER BY rowid DESC LIMIT 1");
        break;
    case Direction::Next:
        // Once past the end with no row, Next is an error. From before the start, it goes to the
        // first row.
        if (!onRow && eof)
            return fail(layerError(NoCurrentRecord));
        tail = onRow ? QStringLiteral("WHERE rowid > ?1 ORDER BY rowid LIMIT 1")
                     : QStringLiteral("ORDER BY rowid LIMIT 1");
        break;
    case Direction::Previous:
        if (!onRow && bof)
            return fail(layerError(NoCurrentRecord));
        tail = onRow ? QStringLiteral("WHERE rowid < ?1 ORDER BY rowid DESC LIMIT 1")
                     : QStringLiteral("ORDER BY rowid DESC LIMIT 1");
        break;
    }
    if (onRow && (direction == Direction::Next || direction == Direction::Previous))
        values << rowid;

    std::optional<Row> row;
    if (!detail::fetchRow(*db.sharedConnection(), detail::rowQuery(*table, tail), values, row, lastError))
        return false;
    if (row) {
        showRecord(*row);
        return true;
    }
    // If no row is found, Next and Previous leave the control past the end or before the start and
    // still succeed. For example, MoveNext from the last rowid 7 finds nothing and leaves bof
    // false and eof true. First and Last find nothing only on an empty table, and then fail.
    place = Place::None;
    switch (direction) {
    case Direction::First:
    case Direction::Last:
        bof = eof = true;
        return fail(layerError(NoCurrentRecord));
    case Direction::Next:
        bof = false;
        eof = true;
        break;
    case Direction::Previous:
        bof = true;
        eof = false;
        break;
    }
    return true;
}

bool DataControl::findFirst(const QString& field, const QVariant& value)
{
    if (!failUnlessOpen() || !save(false))
        return false;
    const int column = table->indexOf(field);
    if (column < 0)
        return fail(layerError(ItemNotFound, field));
    // A value the column cannot hold (an empty or non-numeric ID) matches no record.
    const std::optional<QVariant> stored = detail::storedValue(table->columns[column], value);
    // A null search value matches nothing, since = never matches NULL in SQL.
    if (!stored || stored->isNull()) {
        noMatch = true;
        return true;
    }
    // The column name is quoted into the statement text; only the value is bound.
    const QString tail = QStringLiteral("WHERE ") + detail::quoteIdentifier(table->columns[column].name)
        + QStringLiteral(" = ?1 ORDER BY rowid LIMIT 1");
    std::optional<Row> row;
    if (!detail::fetchRow(*db.sharedConnection(), detail::rowQuery(*table, tail), {*stored}, row, lastError))
        return false;
    // When nothing matches, the current record stays as it was.
    noMatch = !row;
    if (row)
        showRecord(*row);
    return true;
}

bool DataControl::addNew()
{
    if (!failUnlessOpen() || !save(false))
        return false;
    if (place != Place::Adding)
        beforeAddNew = {place, rowid, bof, eof};
    place = Place::Adding;
    // The boxes are blanked, and show clears their edit marks, so only text set afterwards counts
    // toward the new record.
    showTexts(std::vector<QString>(boxes.size()));
    return true;
}

bool DataControl::remove()
{
    if (!failUnlessOpen())
        return false;
    // Only a shown record can be deleted, and deleting twice reports RecordDeleted.
    if (place != Place::Record)
        return fail(layerError(place == Place::Deleted ? RecordDeleted : NoCurrentRecord));
    if (!detail::deleteRow(*db.sharedConnection(), *table, rowid, lastError))
        return false;
    // The rowid is kept so MoveNext and MovePrevious go on from the removed row, while the boxes
    // still show its values.
    place = Place::Deleted;
    for (BoundText* box : boxes)
        box->forgetEdit();
    return true;
}

int DataControl::recordCount()
{
    if (!failUnlessOpen())
        return 0;
    // This counts the table's rows as they are now, not the rows visited. The statement is cached
    // under its text, which includes the table name.
    detail::Statement statement = db.sharedConnection()->cached(
        QStringLiteral("SELECT count(*) FROM ") + detail::quoteIdentifier(table->name), lastError);
    if (!statement)
        return 0;
    if (statement.step() != SQLITE_ROW) {
        fail(detail::engineError(db.sharedConnection()->handle()));
        return 0;
    }
    return statement.value(0).toInt();
}

void DataControl::showRecord(const Row& row)
{
    place = Place::Record;
    rowid = row.rowid;
    bof = eof = false;
    std::vector<QString> texts;
    texts.reserve(boxes.size());
    for (BoundText* box : boxes) {
        const int column = table->indexOf(box->DataField());
        // A box bound to a field the table lacks shows empty text.
        texts.push_back(column < 0 ? QString() : detail::displayText(row.values[column]));
    }
    showTexts(texts);
}

void DataControl::showNoRecord()
{
    showTexts(std::vector<QString>(boxes.size()));
}

void DataControl::showTexts(const std::vector<QString>& texts)
{
    // Every box shows the record before any Change handler runs, so a handler that reads
    // another box sees the same record.
    std::vector<BoundText*> changed;
    // texts must hold one entry per box, in the order the boxes were bound.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->show(texts[i]))
            changed.push_back(boxes[i]);
    for (BoundText* box : changed)
        if (box->Change)
            box->Change();
}

} // namespace jet
