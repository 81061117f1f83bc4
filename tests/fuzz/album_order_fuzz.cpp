// Lists of album names from the fuzzer, one a line, in the program's album order and in SQLite's
// ORDER BY Album COLLATE ALBUMSORT, ID: the two must be the same, names the collation finds equal
// in ID order. The order is taken both as the program takes it for a list of this size and with
// the first letters' ranks it uses once a long list has looked them up.
#include "platform/jet/album_order.h"
#include "platform/jet/albumsort.h"
#include "platform/jet/statement.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {

// Enough names for every kind of run in the order, few enough for thousands of lists a second.
constexpr qsizetype maxNames = 64;

struct Catalogue {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* order = nullptr;

    Catalogue()
    {
        if (sqlite3_open(":memory:", &db) != SQLITE_OK || !jet::installAlbumSort(db)
            || sqlite3_exec(db, "CREATE TABLE songs (ID INTEGER PRIMARY KEY, Album TEXT)", nullptr, nullptr, nullptr)
                   != SQLITE_OK
            || sqlite3_prepare_v2(db, "INSERT INTO songs (ID, Album) VALUES (?, ?)", -1, &insert, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(db, "SELECT ID FROM songs ORDER BY Album COLLATE ALBUMSORT, ID", -1, &order, nullptr)
                   != SQLITE_OK)
            std::abort();
    }

    // The places in `names` (from 0) in the collation's order.
    std::vector<qsizetype> collated(const QStringList& names)
    {
        if (sqlite3_exec(db, "DELETE FROM songs", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QByteArray text = names[i].toUtf8();
            sqlite3_bind_int64(insert, 1, i + 1);
            sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE || sqlite3_reset(insert) != SQLITE_OK)
                std::abort();
        }
        std::vector<qsizetype> places;
        while (sqlite3_step(order) == SQLITE_ROW)
            places.push_back(qsizetype(sqlite3_column_int64(order, 0)) - 1);
        sqlite3_reset(order);
        return places;
    }
};

// The names as the catalogue gives them back: UTF-8 text, a leading byte order mark kept.
QStringList namesOf(const uint8_t* data, size_t size)
{
    QStringList names;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : bytes.split('\n')) {
        if (names.size() == maxNames)
            break;
        names << jet::detail::storedText(line.constData(), line.size());
    }
    return names;
}

void expectSameNames(const QStringList& sorted, const QStringList& names, const std::vector<qsizetype>& collated)
{
    if (sorted.size() != qsizetype(collated.size()))
        std::abort();
    for (size_t i = 0; i < collated.size(); ++i)
        if (sorted[qsizetype(i)] != names[collated[i]])
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // One language for the collation and both orders, whatever the environment says.
    QLocale::setDefault(QLocale(QLocale::English));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Catalogue catalogue;
    static jet::detail::AlbumOrder ranked{QLocale()};
    static const bool ranksLookedUp = (ranked.lookUpLeadingPrimaries(), true);
    (void)ranksLookedUp;
    const QStringList names = namesOf(data, size);
    const std::vector<qsizetype> collated = catalogue.collated(names);

    QStringList sorted = names; // in ID order
    jet::sortAlbumNames(sorted);
    expectSameNames(sorted, names, collated);

    QStringList placed;
    for (const quint32 at : ranked.of(names))
        placed << names[at];
    expectSameNames(placed, names, collated);
    return 0;
}
