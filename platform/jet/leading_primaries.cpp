#include "platform/jet/leading_primaries.h"

#include <QString>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

namespace jet::detail {

namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
struct CloseSet {
    void operator()(USet* set) const { uset_close(set); }
};

// The character's primary weight bytes: empty when it has none, several weights run together
// when it expands to more than one; nullopt when ICU gave no key.
std::optional<std::string> primaryKey(const UCollator* collator, char16_t c)
{
    uint8_t bytes[64];
    const int32_t length = ucol_getSortKey(collator, &c, 1, bytes, sizeof bytes);
    if (length <= 0 || size_t(length) > sizeof bytes)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes), size_t(length) - 1); // without the closing zero
}

// Whether the collator gives the character a single collation element, whose key is then its one
// weight. A weight too long for one element shows as two here and is left out with the expansions.
bool singleElement(const UCollator* collator, char16_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements* elements = ucol_openElements(collator, &c, 1, &status);
    int count = 0;
    while (U_SUCCESS(status) && count < 2 && ucol_next(elements, &status) != UCOL_NULLORDER)
        ++count;
    ucol_closeElements(elements);
    return U_SUCCESS(status) && count == 1;
}

} // namespace

LeadingPrimaries::LeadingPrimaries(const UCollator* collator)
{
    if (!collator)
        return;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, CloseCollator> primary(ucol_clone(collator, &status));
    ucol_setAttribute(primary.get(), UCOL_STRENGTH, UCOL_PRIMARY, &status);
    const std::unique_ptr<USet, CloseSet> contractions(uset_openEmpty());
    ucol_getContractionsAndExpansions(primary.get(), contractions.get(), nullptr, true, &status);
    if (U_FAILURE(status))
        return;

    std::map<std::string, uint8_t> rankOf;
    std::array<std::optional<std::string>, end> keys;
    for (char16_t c = 0; c < end; ++c) {
        keys[c] = primaryKey(primary.get(), c);
        if (keys[c] && !keys[c]->empty() && singleElement(primary.get(), c))
            rankOf.emplace(*keys[c], 0);
    }
    if (rankOf.size() > 255)
        return;
    uint8_t next = 0;
    for (auto& [key, rank] : rankOf) // the map holds the keys in byte order, the collator's order
        rank = ++next;

    // A character whose key equals one such weight has that weight alone: so has an accented
    // letter its base letter's, the accent weighing only at later levels.
    for (char16_t c = 0; c < end; ++c) {
        if (!keys[c])
            continue; // left unknown
        if (keys[c]->empty()) {
            table[c] = {0, Kind::Plain};
            continue;
        }
        const auto found = rankOf.find(*keys[c]);
        if (found != rankOf.end())
            table[c] = {found->second, Kind::Plain};
    }

    // Contractions (and characters weighed by the one before them) are listed as strings.
    UChar text[64];
    for (int32_t i = 0; i < uset_getItemCount(contractions.get()); ++i) {
        UChar32 first = 0, last = 0;
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length = uset_getItem(contractions.get(), i, &first, &last, text, 64, &itemStatus);
        if (U_FAILURE(itemStatus) || length > 64)
            return; // a contraction that cannot be read could begin with any character
        if (length < 2 || text[0] >= end)
            continue;
        if (table[text[0]].kind == Kind::Plain)
            table[text[0]].kind = Kind::Starter;
        contractionStarts.emplace_back(text[0], text[1]);
    }
    std::sort(contractionStarts.begin(), contractionStarts.end());
    ok = true;
}

bool LeadingPrimaries::joins(char16_t starter, char16_t next) const
{
    return next >= end
        || std::binary_search(contractionStarts.begin(), contractionStarts.end(), std::make_pair(starter, next));
}

LeadingPrimaries::Prefix LeadingPrimaries::of(const QString& name) const
{
    Prefix prefix;
    const auto* text = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype size = name.size();
    uint8_t leading[length] = {};
    int filled = 0;
    qsizetype i = 0;
    for (; i < size && filled < length; ++i) {
        const char16_t c = text[i];
        const Entry entry = c < end ? table[c] : Entry{};
        if (entry.kind == Kind::Unknown || (entry.kind == Kind::Starter && i + 1 < size && joins(c, text[i + 1])))
            break;
        leading[filled] = entry.rank;
        filled += entry.rank != 0;
    }
    prefix.known = uint8_t(i == size || filled == length ? length : filled);
    for (int k = 0; k < 8; ++k) {
        prefix.head = prefix.head << 8 | leading[k];
        prefix.tail = prefix.tail << 8 | leading[8 + k];
    }
    return prefix;
}

} // namespace jet::detail
