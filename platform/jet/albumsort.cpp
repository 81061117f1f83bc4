#include "platform/jet/albumsort.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <sqlite3.h>

namespace jet {

namespace {

// Sorting a list of albums compares names hundreds of thousands of times. Names in plain ASCII
// (most of them) are widened into buffers kept from one comparison to the next instead of
// being decoded into new strings.
struct AlbumCollator {
    QCollator collator;
    QVarLengthArray<QChar, 256> leftBuffer{};
    QVarLengthArray<QChar, 256> rightBuffer{};
    QString leftText{}, rightText{};

    QStringView decode(const void* bytes, int length, QVarLengthArray<QChar, 256>& buffer, QString& text)
    {
        const auto* utf8 = static_cast<const unsigned char*>(bytes);
        buffer.resize(length);
        for (int i = 0; i < length; ++i) {
            if (utf8[i] >= 0x80) {
                text = QString::fromUtf8(static_cast<const char*>(bytes), length);
                return text;
            }
            buffer[i] = QChar(utf8[i]);
        }
        return QStringView(buffer.data(), length);
    }
};

AlbumCollator* newAlbumCollator()
{
    // Under the C locale QCollator only compares code points, which puts every accented
    // name after "Z"; English gives the common Latin order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    auto* sorter = new AlbumCollator{QCollator(locale)};
    sorter->collator.setCaseSensitivity(Qt::CaseInsensitive);
    sorter->collator.setNumericMode(false);
    sorter->collator.setIgnorePunctuation(false);
    return sorter;
}

int compareAlbums(void* context, int leftLength, const void* left, int rightLength, const void* right)
{
    auto* sorter = static_cast<AlbumCollator*>(context);
    const int order =
        sorter->collator.compare(sorter->decode(left, leftLength, sorter->leftBuffer, sorter->leftText),
                                 sorter->decode(right, rightLength, sorter->rightBuffer, sorter->rightText));
    return (order > 0) - (order < 0);
}

void destroyCollator(void* context)
{
    delete static_cast<AlbumCollator*>(context);
}

} // namespace

bool installAlbumSort(sqlite3* db)
{
    AlbumCollator* sorter = newAlbumCollator();
    if (sqlite3_create_collation_v2(db, albumSortName, SQLITE_UTF8, sorter, compareAlbums, destroyCollator)
        == SQLITE_OK)
        return true;
    // Unlike its other interfaces, SQLite leaves the context to us when this fails.
    delete sorter;
    return false;
}

} // namespace jet
