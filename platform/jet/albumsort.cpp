#include "platform/jet/albumsort.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <sqlite3.h>

namespace jet {

namespace {

QCollator* newAlbumCollator()
{
    // Under the C locale QCollator only compares code points, which puts every accented
    // name after "Z"; English gives the common Latin order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    auto* collator = new QCollator(locale);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    collator->setNumericMode(false);
    collator->setIgnorePunctuation(false);
    return collator;
}

int compareAlbums(void* context, int leftLength, const void* left, int rightLength, const void* right)
{
    const auto* collator = static_cast<const QCollator*>(context);
    const int order = collator->compare(QString::fromUtf8(static_cast<const char*>(left), leftLength),
                                        QString::fromUtf8(static_cast<const char*>(right), rightLength));
    return (order > 0) - (order < 0);
}

void destroyCollator(void* context)
{
    delete static_cast<QCollator*>(context);
}

} // namespace

bool installAlbumSort(sqlite3* db)
{
    QCollator* collator = newAlbumCollator();
    if (sqlite3_create_collation_v2(db, albumSortName, SQLITE_UTF8, collator, compareAlbums, destroyCollator)
        == SQLITE_OK)
        return true;
    // Unlike its other interfaces, SQLite leaves the context to us when this fails.
    delete collator;
    return false;
}

} // namespace jet
