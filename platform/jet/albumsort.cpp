#include "platform/jet/albumsort.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>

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

QCollator albumCollator()
{
    // Under the C locale QCollator only compares code points, which puts every accented
    // name after "Z"; English gives the common Latin order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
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

namespace {

// ICU's own collator with the settings QCollator gives ALBUMSORT, for its sort keys: key bytes
// compare as the collator compares the names. Null when ICU cannot open one for the language.
struct IcuCollator {
    UCollator* collator = nullptr;
    // The same without the normalisation check, for text that needs none: it gives the same
    // keys there at less cost. Null when ICU could not copy the collator.
    UCollator* unchecked = nullptr;

    IcuCollator()
    {
        UErrorCode status = U_ZERO_ERROR;
        char id[ULOC_FULLNAME_CAPACITY] = {};
        uloc_forLanguageTag(albumCollator().locale().bcp47Name().toLatin1().constData(), id, sizeof id, nullptr,
                            &status);
        collator = U_SUCCESS(status) ? ucol_open(id, &status) : nullptr;
        ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(collator);
            collator = nullptr;
            return;
        }
        unchecked = ucol_clone(collator, &status);
        ucol_setAttribute(unchecked, UCOL_NORMALIZATION_MODE, UCOL_OFF, &status);
        if (U_FAILURE(status)) {
            ucol_close(unchecked);
            unchecked = nullptr;
        }
    }
    ~IcuCollator()
    {
        ucol_close(unchecked);
        ucol_close(collator);
    }

    // The collator for that text. No character below U+0300 combines with the one before it
    // or is reordered by normalisation, so text made of them alone is in the form ICU needs
    // without its check (FCD), and both collators give it the same key.
    UCollator* forText(const QString& text) const
    {
        if (!unchecked)
            return collator;
        for (const QChar c : text)
            if (c.unicode() >= 0x300)
                return collator;
        return unchecked;
    }
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;
};

// The keys of all names in one block of bytes: no allocation per name.
class SortKeys {
public:
    SortKeys(const IcuCollator& icu, const QStringList& names)
    {
        starts.reserve(size_t(names.size()) + 1);
        size_t used = 0;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            starts.push_back(used);
            // The empty name gets the empty key, before every other: so does the collator put it,
            // even before a name its rules ignore altogether.
            if (name.isEmpty())
                continue;
            // The catalogue holds a row per track, so a name mostly comes several times running:
            // its key is copied, not made again.
            if (i > 0 && name == names[i - 1]) {
                const size_t from = starts[size_t(i) - 1];
                const size_t length = used - from;
                if (capacity - used < length)
                    grow(used, used + length + size_t(names.size()) * 16);
                if (length)
                    std::memcpy(bytes.get() + used, bytes.get() + from, length);
                used += length;
                continue;
            }
            const auto* text = reinterpret_cast<const UChar*>(name.utf16());
            for (;;) {
                const size_t room = capacity - used;
                const int32_t length = ucol_getSortKey(icu.forText(name), text, int32_t(name.size()), bytes.get() + used,
                                                       int32_t(std::min<size_t>(room, INT32_MAX)));
                if (length <= 0) // no key: ICU failed, the name sorts with the empty one
                    break;
                if (size_t(length) <= room) {
                    used += size_t(length) - 1; // without the closing zero
                    break;
                }
                grow(used, used + size_t(length) + size_t(names.size()) * 16);
            }
        }
        starts.push_back(used);
    }

    // The key's first 8 bytes as a number in the keys' order (a key holds no zero byte, so a
    // shorter one padded with zeros stays before the longer ones it begins).
    quint64 prefix(qsizetype i) const
    {
        const size_t start = starts[size_t(i)];
        const size_t length = std::min<size_t>(starts[size_t(i) + 1] - start, 8);
        quint64 number = 0;
        for (size_t k = 0; k < 8; ++k)
            number = number << 8 | (k < length ? bytes[start + k] : 0);
        return number;
    }

    // Key order, then list order.
    bool before(qsizetype a, qsizetype b) const
    {
        const size_t lengthA = starts[size_t(a) + 1] - starts[size_t(a)];
        const size_t lengthB = starts[size_t(b) + 1] - starts[size_t(b)];
        const int order = std::memcmp(bytes.get() + starts[size_t(a)], bytes.get() + starts[size_t(b)],
                                      std::min(lengthA, lengthB));
        if (order != 0)
            return order < 0;
        return lengthA != lengthB ? lengthA < lengthB : a < b;
    }

private:
    // Left uninitialised: every byte read was written by ICU.
    void grow(size_t used, size_t atLeast)
    {
        auto larger = std::make_unique_for_overwrite<uint8_t[]>(atLeast);
        if (used)
            std::memcpy(larger.get(), bytes.get(), used);
        bytes = std::move(larger);
        capacity = atLeast;
    }

    std::unique_ptr<uint8_t[]> bytes;
    size_t capacity = 0;
    std::vector<size_t> starts;
};

} // namespace

void sortAlbumNames(QStringList& names)
{
    static const IcuCollator icu;
    std::vector<qsizetype> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    if (icu.collator) {
        const SortKeys keys(icu, names);
        // Most names differ within their keys' first bytes: those are compared as one number, in
        // place, and whole keys only where they are equal.
        std::vector<std::pair<quint64, qsizetype>> prefixed;
        prefixed.reserve(order.size());
        for (const qsizetype i : order)
            prefixed.emplace_back(keys.prefix(i), i);
        std::sort(prefixed.begin(), prefixed.end(), [&](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : keys.before(a.second, b.second);
        });
        for (size_t i = 0; i < prefixed.size(); ++i)
            order[i] = prefixed[i].second;
    } else {
        const QCollator collator = albumCollator();
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return collator.compare(names[a], names[b]) < 0; });
    }
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype at : order)
        sorted << std::move(names[at]);
    names = std::move(sorted);
}

} // namespace jet
