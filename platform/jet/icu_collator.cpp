#include "platform/jet/icu_collator.h"

#include <QLocale>
#include <algorithm>
#include <climits>
#include <cstring>
#include <unicode/uloc.h>

namespace jet::detail {

IcuCollator::IcuCollator(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    char id[ULOC_FULLNAME_CAPACITY] = {};
    uloc_forLanguageTag(locale.bcp47Name().toLatin1().constData(), id, sizeof id, nullptr, &status);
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

IcuCollator::~IcuCollator()
{
    ucol_close(unchecked);
    ucol_close(collator);
}

// No character below U+0300 combines with the one before it or is reordered by normalisation,
// so text made of them alone is in the form ICU needs without its check (FCD).
UCollator* IcuCollator::forText(const QString& text) const
{
    if (!unchecked)
        return collator;
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return collator;
    return unchecked;
}

void SortKeys::add(const IcuCollator& icu, const QString& name, qsizetype expectedNames)
{
    const size_t used = keyStarts.empty() ? 0 : keyStarts.back().second;
    size_t length = 0;
    // The empty name gets the empty key, before every other: so does the collator put it,
    // even before a name its rules ignore altogether.
    if (!name.isEmpty()) {
        const auto* text = reinterpret_cast<const UChar*>(name.utf16());
        for (;;) {
            const size_t room = capacity - used;
            const int32_t made = ucol_getSortKey(icu.forText(name), text, int32_t(name.size()), bytes.get() + used,
                                                 int32_t(std::min<size_t>(room, INT32_MAX)));
            if (made <= 0) // no key: ICU failed, the name sorts with the empty one
                break;
            if (size_t(made) <= room) {
                length = size_t(made) - 1; // without the closing zero
                break;
            }
            grow(used, used + size_t(made) + size_t(expectedNames) * 16);
        }
    }
    keyStarts.emplace_back(used, used + length);
}

int SortKeys::compare(size_t a, size_t b) const
{
    const size_t lengthA = keyStarts[a].second - keyStarts[a].first;
    const size_t lengthB = keyStarts[b].second - keyStarts[b].first;
    // Empty keys have no bytes, perhaps not even a block to point into.
    const size_t common = std::min(lengthA, lengthB);
    const int order = common ? std::memcmp(bytes.get() + keyStarts[a].first, bytes.get() + keyStarts[b].first, common) : 0;
    if (order != 0)
        return order;
    return (lengthA > lengthB) - (lengthA < lengthB);
}

quint64 SortKeys::head(size_t i) const
{
    const auto [start, end] = keyStarts[i];
    quint64 number = 0;
    for (size_t k = 0; k < 8; ++k)
        number = number << 8 | (start + k < end ? bytes[start + k] : 0);
    return number;
}

// Left uninitialised: every byte read was written by ICU.
void SortKeys::grow(size_t used, size_t atLeast)
{
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(atLeast);
    if (used)
        std::memcpy(larger.get(), bytes.get(), used);
    bytes = std::move(larger);
    capacity = atLeast;
}

} // namespace jet::detail
