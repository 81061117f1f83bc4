#include "platform/jet/album_order.h"

#include <algorithm>

namespace jet::detail {

namespace {

constexpr qsizetype namesWorthLeadingPrimaries = 5000;

// Names whose first letters say too little are given ICU's whole key, which then orders them
// by comparing bytes; the others are compared by the collator where their prefixes agree.
constexpr int fewKnownRanks = 4;

} // namespace

AlbumOrder::AlbumOrder(const QLocale& locale) : languageName(locale.bcp47Name()), icu(locale) {}

const std::vector<quint32>& AlbumOrder::of(const QStringList& names)
{
    if (!leading && names.size() >= namesWorthLeadingPrimaries)
        leading.emplace(icu.collator);
    place(names);
    const auto slotBefore = [&](const Slot& a, const Slot& b) { return before(names, a, b); };
    sortByHead();
    // Names with the same first eight ranks, in order by the rest.
    for (auto run = known.begin(); run != known.end();) {
        const auto runEnd =
            std::find_if(run, known.end(), [&](const Slot& slot) { return slot.head != run->head; });
        if (runEnd - run > 1)
            std::sort(run, runEnd, slotBefore);
        run = runEnd;
    }
    std::sort(unsure.begin(), unsure.end(), slotBefore);
    order.clear();
    order.reserve(size_t(names.size()));
    spare.resize(size_t(names.size()));
    std::merge(known.begin(), known.end(), unsure.begin(), unsure.end(), spare.begin(), slotBefore);
    for (const Slot& slot : spare)
        order.push_back(slot.at);
    return order;
}

void AlbumOrder::place(const QStringList& names)
{
    const bool withPrefixes = leading && leading->usable();
    keys = SortKeys();
    placed.assign(size_t(names.size()), Placed{});
    known.clear();
    unsure.clear();
    for (qsizetype i = 0; i < names.size(); ++i) {
        Placed& entry = placed[size_t(i)];
        if (withPrefixes)
            entry.prefix = leading->of(names[i]);
        if (entry.prefix.known < fewKnownRanks) {
            entry.key = qint32(keys.size());
            keys.add(icu, names[i], names.size());
        }
        const Slot slot{quint64(entry.prefix.ranks >> 64), quint32(i), entry.prefix.known >= 8};
        (slot.headKnown ? known : unsure).push_back(slot);
    }
}

bool AlbumOrder::before(const QStringList& names, const Slot& a, const Slot& b) const
{
    if (a.headKnown && b.headKnown && a.head != b.head)
        return a.head < b.head;
    const Placed& left = placed[a.at];
    const Placed& right = placed[b.at];
    bool leftFirst = false;
    if (LeadingPrimaries::decide(left.prefix, right.prefix, leftFirst))
        return leftFirst;
    int collated;
    if (left.key >= 0 && right.key >= 0) {
        collated = keys.compare(size_t(left.key), size_t(right.key));
    } else {
        const QString& leftName = names[a.at];
        const QString& rightName = names[b.at];
        // As QCollator, which ALBUMSORT asks: the empty name before every other.
        if (leftName.isEmpty() || rightName.isEmpty())
            collated = int(rightName.isEmpty()) - int(leftName.isEmpty());
        else if (leftName == rightName) // a name the catalogue holds several times
            collated = 0;
        else
            collated = ucol_strcoll(icu.collator, reinterpret_cast<const UChar*>(leftName.utf16()),
                                    int32_t(leftName.size()), reinterpret_cast<const UChar*>(rightName.utf16()),
                                    int32_t(rightName.size()));
    }
    return collated != 0 ? collated < 0 : a.at < b.at;
}

// By head alone, a byte at a time from the last (each pass keeps the order of the one before).
void AlbumOrder::sortByHead()
{
    spare.resize(known.size());
    for (int shift = 0; shift < 64; shift += 8) {
        size_t counts[257] = {};
        for (const Slot& slot : known)
            ++counts[((slot.head >> shift) & 0xff) + 1];
        if (std::count(std::begin(counts), std::end(counts), 0) == 256)
            continue; // one value in this byte: the pass would change nothing
        for (int i = 0; i < 256; ++i)
            counts[i + 1] += counts[i];
        for (const Slot& slot : known)
            spare[counts[(slot.head >> shift) & 0xff]++] = slot;
        known.swap(spare);
    }
}

} // namespace jet::detail
