/*
 * Opens a SELECT into a Recordset that holds every record in memory and walks a cursor over them.
 * When the statement's text allows it, open prepares the statement again with _rowid_ as an extra
 * first column. If every other column then reads plainly from one table of the main database, each
 * record keeps its rowid, and the set keeps the table's description and the connection, which
 * makes it updatable. Edit or AddNew fill a buffer, SetField converts values into it, and Update
 * writes only the assigned columns through the rows functions, then reads the row back into the
 * cells. Errors land in lastError, which each public call clears first.
 */
#include "platform/jet/recordset.h"

#include "platform/jet/connection.h"
#include "platform/jet/rows.h"

#include <algorithm>
#include <sqlite3.h>

namespace jet {

using detail::Connection;
using detail::Statement;

namespace {

// Whether the SQL text uses a word outside its literals and quoted names. Case is ignored.
bool usesKeyword(const QString& sql, const QStringList& keywords)
{
    // Scans one character at a time: letters, digits and underscores build a word, and any other
    // character ends the word and tests it. Text inside quotes or brackets is skipped whole, so
    // for "SELECT a FROM t WHERE b = 'JOIN'" the JOIN is inside quotes and the result is false.
    QString word;
    QChar quote;
    auto endWord = [&] {
        const bool found = keywords.contains(word, Qt::CaseInsensitive);
        word.clear();
        return found;
    };
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        // A quote also ends the word before it, so "x'a'" tests x. A bracket closes on ']', and
        // the others close on the same character; a doubled quote simply closes and reopens.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            if (endWord())
                return true;
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            word += c;
        } else if (endWord()) {
            return true;
        }
    }
    // The last word has no character after it to end it, so it is tested here.
    return endWord();
}

// The table every column of the statement (from column `first` on) reads plainly, or the empty text.
QString soleSourceTable(const Statement& statement, int first)
{
    QString table;
    // Origins come from SQLite's column metadata. An expression column has no table name and
    // yields the empty text, as does a column of an attached database or of a second table,
    // compared without regard to case.
    for (int i = first; i < statement.columnCount(); ++i) {
        const char* database = sqlite3_column_database_name(statement.get(), i);
        const char* name = sqlite3_column_table_name(statement.get(), i);
        if (!database || !name || qstrcmp(database, "main") != 0)
            return QString();
        const QString columnTable = QString::fromUtf8(name);
        if (!table.isEmpty() && columnTable.compare(table, Qt::CaseInsensitive) != 0)
            return QString();
        table = columnTable;
    }
    return table;
}

// The statement with its row's rowid as column 0, when its records are rows of one table
// that can be told apart; an empty statement otherwise.
Statement withRowids(Connection& connection, const QString& sql, QString& table)
{
    // These words can make a record stand for several rows or for none, or bring in a second
    // table, so such statements never get rowids. The test is by word, so a column named like one
    // of them also turns rowids off.
    static const QStringList grouping{QStringLiteral("DISTINCT"), QStringLiteral("GROUP"), QStringLiteral("UNION"),
                                      QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("JOIN")};
    const QString text = sql.trimmed();
    const QLatin1String select("SELECT");
    // Whitespace must follow SELECT so the text is cut exactly after the keyword: "SELECT name
    // FROM songs" becomes "SELECT _rowid_,  name FROM songs".
    if (!text.startsWith(select, Qt::CaseInsensitive) || text.size() <= select.size()
        || !text.at(select.size()).isSpace() || usesKeyword(text, grouping))
        return {};
    // A failure here only means the statement is read as given, so its error is dropped.
    Error ignored;
    Statement statement = connection.prepare(QStringLiteral("SELECT _rowid_, ") + text.mid(select.size()), ignored);
    if (!statement)
        return {};
    table = soleSourceTable(statement, 1);
    return table.isEmpty() ? Statement() : std::move(statement);
}

} // namespace

Recordset Recordset::failed(const Error& error)
{
    Recordset records;
    records.lastError = error;
    return records;
}

Recordset Recordset::open(const std::shared_ptr<Connection>& connection, const QString& sql,
                          const QVariantList& values)
{
    Error error;
    QString tableName;
    Statement statement = withRowids(*connection, sql, tableName);
    // first is 1 when column 0 is the added rowid, so every loop below skips that column and the
    // reader never sees it.
    const int first = statement ? 1 : 0;
    if (!statement) {
        statement = connection->prepare(sql, error);
        if (!statement)
            return failed(error);
    }
    // Checked after preparing, so an INSERT or UPDATE passed here is refused before it is ever
    // stepped.
    if (!statement.isQuery())
        return failed(layerError(InvalidOperation, QStringLiteral("Only a SELECT opens a record set.")));
    if (!statement.bind(values, error))
        return failed(error);

    Recordset records;
    const int columns = statement.columnCount();
    for (int i = first; i < columns; ++i)
        records.names << QString::fromUtf8(sqlite3_column_name(statement.get(), i));
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        if (first)
            records.rowids.push_back(sqlite3_column_int64(statement.get(), 0));
        for (int i = first; i < columns; ++i)
            records.cells.append(statement.get(), i);
    }
    // A set that could only be read in part is no set: the reader finds no records.
    if (rc != SQLITE_DONE)
        return failed(detail::engineError(connection->handle()));

    // Each field must map to a named column of the table. When one cannot, or the table's
    // description cannot be had, the rowids are dropped and connection stays empty, so the set is
    // read-only.
    if (first) {
        std::vector<int> columnOf;
        std::optional<detail::TableInfo> table = connection->table(tableName, error);
        for (int i = first; table && i < statement.columnCount(); ++i) {
            columnOf.push_back(table->indexOf(QString::fromUtf8(sqlite3_column_origin_name(statement.get(), i))));
            if (columnOf.back() < 0)
                table.reset();
        }
        if (table) {
            records.table = std::move(table);
            records.tableColumnOf = std::move(columnOf);
            records.connection = connection;
        } else {
            records.rowids.clear();
        }
    }
    records.opened = true;
    // An empty set starts with index -1 and with BOF and EOF both true; otherwise the first record
    // is current.
    records.moveTo(records.rowCount() ? 0 : -1);
    return records;
}

int Recordset::fieldIndex(const QString& name) const
{
    // Readers mostly spell a name as the statement did; the exact test is the cheap one.
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return i;
    // The second pass ignores case; when two fields share a name, the first wins.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Most calls find no error to clear, and that costs next to nothing in a walk over thousands.
void Recordset::clearError() const
{
    if (lastError.isSet())
        lastError = {};
}

bool Recordset::fail(const Error& error) const
{
    lastError = error;
    return false;
}

// connection is set only when open found one table behind every field, so it also stands for
// updatable.
bool Recordset::failUnlessUpdatable() const
{
    if (!opened)
        return fail(layerError(ObjectClosed));
    return connection ? true : fail(layerError(ReadOnlyRecordset));
}

void Recordset::moveTo(qint64 target)
{
    const qint64 count = qint64(rowCount());
    // The clamp keeps the cursor at most one step outside the records: with 3 records a target of
    // 5 gives index 3 and EOF, and -4 gives -1 and BOF. It also ends any edit and the deleted
    // state.
    index = std::clamp<qint64>(target, -1, count);
    bof = count == 0 || index < 0;
    eof = count == 0 || index >= count;
    onDeleted = false;
    mode = Mode::Browsing;
}

bool Recordset::MoveFirst()
{
    clearError();
    if (rowCount() == 0)
        return fail(layerError(NoCurrentRecord));
    moveTo(0);
    return true;
}

bool Recordset::MoveLast()
{
    clearError();
    if (rowCount() == 0)
        return fail(layerError(NoCurrentRecord));
    moveTo(qint64(rowCount()) - 1);
    return true;
}

bool Recordset::MoveNext()
{
    clearError();
    if (eof)
        return fail(layerError(NoCurrentRecord));
    // After a Delete the index already names the record that followed the deleted one.
    moveTo(onDeleted ? index : index + 1);
    return true;
}

bool Recordset::MovePrevious()
{
    clearError();
    if (bof)
        return fail(layerError(NoCurrentRecord));
    // After a Delete, index - 1 is the record before the deleted one.
    moveTo(index - 1);
    return true;
}

QVariant Recordset::Fields(const QString& name) const
{
    clearError();
    const int field = fieldIndex(name);
    if (field < 0) {
        fail(layerError(ItemNotFound, name));
        return {};
    }
    // While editing or adding, fields read from the buffer, so a caller sees the values it set
    // before Update; this works even without a current record.
    if (mode != Mode::Browsing)
        return buffer[field];
    if (!hasCurrentRecord()) {
        fail(layerError(onDeleted ? RecordDeleted : NoCurrentRecord));
        return {};
    }
    // Cells are stored row after row: with 3 fields, field 1 of record 2 is cell 7.
    return cells.value(size_t(index) * names.size() + field);
}

bool Recordset::Edit()
{
    clearError();
    if (!failUnlessUpdatable())
        return false;
    if (!hasCurrentRecord())
        return fail(layerError(onDeleted ? RecordDeleted : NoCurrentRecord));
    buffer.clear();
    for (int i = 0; i < names.size(); ++i)
        buffer.push_back(cells.value(size_t(index) * names.size() + i));
    // assigned tracks which fields SetField touched, so that Update writes only those.
    assigned.assign(names.size(), false);
    mode = Mode::Editing;
    return true;
}

bool Recordset::AddNew()
{
    clearError();
    if (!failUnlessUpdatable())
        return false;
    // A new record starts with every field Null in the buffer; columns never assigned take their
    // defaults when the row is inserted.
    buffer.assign(names.size(), QVariant());
    assigned.assign(names.size(), false);
    mode = Mode::Adding;
    return true;
}

bool Recordset::SetField(const QString& name, const QVariant& value)
{
    clearError();
    if (mode == Mode::Browsing)
        return fail(layerError(UpdateWithoutEdit));
    const int field = fieldIndex(name);
    if (field < 0)
        return fail(layerError(ItemNotFound, name));
    // Edit and AddNew enter a mode only on an updatable set, so table and tableColumnOf are filled
    // here.
    const detail::Column& column = table->columns[tableColumnOf[field]];
    // A rowid alias is the key that every write targets, so setting it is refused.
    if (column.rowidAlias)
        return fail(layerError(FieldNotUpdatable, name));
    const std::optional<QVariant> stored = detail::storedValue(column, value);
    if (!stored)
        return fail(layerError(TypeConversion, name));
    // A column read twice shows the new value in both fields.
    for (int i = 0; i < names.size(); ++i)
        if (tableColumnOf[i] == tableColumnOf[field]) {
            buffer[i] = *stored;
            assigned[i] = true;
        }
    return true;
}

bool Recordset::Update()
{
    clearError();
    if (mode == Mode::Browsing)
        return fail(layerError(UpdateWithoutEdit));
    std::vector<detail::FieldValue> fields;
    for (int i = 0; i < names.size(); ++i) {
        // Fields that read the same column were set together, so only the first assigned one is
        // written and the rest are skipped.
        const bool seen = std::any_of(fields.begin(), fields.end(),
                                      [&](const detail::FieldValue& f) { return f.column == tableColumnOf[i]; });
        if (assigned[i] && !seen)
            fields.push_back({tableColumnOf[i], buffer[i]});
    }
    if (mode == Mode::Editing) {
        if (!detail::updateRow(*connection, *table, rowids[size_t(index)], fields, lastError))
            return false;
        // The mode ends before the read-back, so the edit is over even if storeRow fails.
        mode = Mode::Browsing;
        return storeRow(size_t(index), rowids[size_t(index)]);
    }
    const std::optional<qint64> rowid = detail::insertRow(*connection, *table, fields, lastError);
    if (!rowid)
        return false;
    mode = Mode::Browsing;
    // The new record joins the end of the set. The cursor stays on its record, or at the end;
    // in a set that was empty the new record becomes current.
    const qint64 oldCount = qint64(rowCount());
    // Taken before the set grows. At index 3 of 3 records the cursor was at EOF; it moves to 4 and
    // stays at EOF. At index 1 it stays on record 1, and in an empty set index -1 becomes 0.
    const bool atEnd = index >= oldCount;
    cells.grow(names.size());
    rowids.push_back(*rowid);
    // After a Delete the index already names the record that followed, and the next move sets BOF
    // and EOF.
    if (!onDeleted) {
        if (oldCount == 0)
            index = 0;
        else if (atEnd)
            index = qint64(rowCount());
        bof = index < 0;
        eof = index >= qint64(rowCount());
    }
    return storeRow(rowCount() - 1, *rowid);
}

// Reads the row back as stored, so the fields show what the table holds.
bool Recordset::storeRow(size_t row, qint64 rowid)
{
    std::optional<detail::Row> stored;
    if (!detail::readRow(*connection, *table, rowid, stored, lastError))
        return false;
    // The row vanished between the write and the read-back.
    if (!stored)
        return fail(layerError(RecordDeleted));
    for (int i = 0; i < names.size(); ++i)
        cells.set(row * names.size() + i, stored->values[tableColumnOf[i]]);
    return true;
}

bool Recordset::Delete()
{
    clearError();
    if (!failUnlessUpdatable())
        return false;
    if (!hasCurrentRecord() || mode != Mode::Browsing)
        return fail(layerError(onDeleted ? RecordDeleted : NoCurrentRecord));
    if (!detail::deleteRow(*connection, *table, rowids[size_t(index)], lastError))
        return false;
    // The index is left as is, so it now names the record after the deleted one, or the end;
    // hasCurrentRecord turns false through onDeleted.
    cells.erase(size_t(index) * names.size(), names.size());
    rowids.erase(size_t(index), 1);
    onDeleted = true;
    return true;
}

// Assigning a default set releases the connection, sets BOF and EOF, and leaves the set not open.
void Recordset::Close()
{
    *this = Recordset();
}

} // namespace jet
