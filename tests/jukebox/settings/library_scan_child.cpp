// A rebuild scan run in a process of its own, for the test that kills it half-way: it stops for
// good inside the transaction, once the given number of new records is written, and says so.
// Arguments: catalogue, music folder, records to write before stopping (0: never), and the central
// covers folder when the scan copies covers.
#include "jukebox/settings/library_scan.h"
#include "platform/jet/connection.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {
int insertsBeforeStop = 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    const QString coversFolder = argc == 5 ? QString::fromUtf8(argv[4]) : QString();
    insertsBeforeStop = std::atoi(argv[3]);
    MainRecords records;
    records.Data1.setDatabaseName(QString::fromUtf8(argv[1]));
    if (!records.Data1.Refresh())
        return 3;
    sqlite3* db = records.Data1.database().sharedConnection()->handle();
    // A small page cache spills the transaction's pages into the file before the commit, so the
    // file itself is half-changed when the process dies.
    sqlite3_exec(db, "PRAGMA cache_size = 10", nullptr, nullptr, nullptr);
    sqlite3_update_hook(
        db,
        [](void*, int operation, const char*, const char* table, sqlite3_int64) {
            if (operation == SQLITE_INSERT && std::strcmp(table, "songs") == 0 && --insertsBeforeStop == 0) {
                std::puts("inside the rebuild");
                std::fflush(stdout);
                for (;;)
                    pause();
            }
        },
        nullptr);
    const auto walked = libraryscan::walk(QString::fromUtf8(argv[2]), {}, [](const QString&) { return true; });
    libraryscan::Records scans;
    const bool written = walked && scans.write(records, walked->albums, libraryscan::Layout::Nested, true,
                                                !coversFolder.isEmpty(), coversFolder)
                                         .ok;
    std::puts(written ? "finished" : "failed");
    return 0;
}
