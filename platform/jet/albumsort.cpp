#include "platform/jet/albumsort.h"

#include "platform/jet/album_order.h"
#include "platform/jet/statement.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>
#include <mutex>
#include <numeric>
#include <vector>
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
                text = detail::storedText(static_cast<const char*>(bytes), length);
                return text;
            }
            buffer[i] = QChar(utf8[i]);
        }
        return QStringView(buffer.data(), length);
    }
};

QLocale albumLocale()
{
    // Under the C locale QCollator only compares code points, which puts every accented
    // name after "Z"; English gives the common Latin order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    return locale;
}

QCollator albumCollator()
{
    QCollator collator(albumLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

AlbumCollator* newAlbumCollator()
{
    return new AlbumCollator{albumCollator()};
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

void sortAlbumNames(QStringList& names)
{
    // Kept from one sort to the next, and made again when the language has changed since.
    static std::mutex mutex;
    static std::unique_ptr<detail::AlbumOrder> albumOrder;
    const QLocale locale = albumLocale();
    const std::lock_guard lock(mutex);
    if (!albumOrder || albumOrder->language() != locale.bcp47Name())
        albumOrder = std::make_unique<detail::AlbumOrder>(locale);
    QStringList sorted;
    sorted.reserve(names.size());
    if (albumOrder->usable()) {
        for (const quint32 at : albumOrder->of(names))
            sorted << std::move(names[at]);
    } else {
        std::vector<qsizetype> order(size_t(names.size()));
        std::iota(order.begin(), order.end(), 0);
        const QCollator collator = albumCollator();
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return collator.compare(names[a], names[b]) < 0; });
        for (const qsizetype at : order)
            sorted << std::move(names[at]);
    }
    names = std::move(sorted);
}

} // namespace jet
