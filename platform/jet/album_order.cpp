#include "platform/jet/album_order.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <system_error>

namespace jet::detail {

namespace {

constexpr qsizetype namesWorthLeadingPrimaries = 5000;

// Names whose first letters say too little are given ICU's whole key, which then orders them
// by comparing bytes; the others are compared by the collator where their prefixes agree.
constexpr int fewKnownRanks = 4;

} // namespace

AlbumOrder::AlbumOrder(const QLocale& locale) : languageName(locale.bcp47Name()), icu(locale) {}

void AlbumOrder::lookUpLeadingPrimaries()
{
    if (lookingUp.valid())
        leading = lookingUp.get();
    else if (!leading)
        leading.emplace(icu.collator);
}

const LeadingPrimaries* AlbumOrder::leadingPrimaries(qsizetype names)
{
    if (!leading && !lookingUp.valid() && names >= namesWorthLeadingPrimaries) {
        // A copy of its own for the thread: this one goes on making keys meanwhile.
        UErrorCode status = U_ZERO_ERROR;
        const std::shared_ptr<UCollator> copy(ucol_clone(icu.collator, &status), ucol_close);
        try {
            if (copy && U_SUCCESS(status))
                lookingUp = std::async(std::launch::async, [copy] { return LeadingPrimaries(copy.get()); });
        } catch (const std::system_error&) {
            // No thread to be had: the lists go on being sorted by their keys.
        }
    }
    if (!leading && lookingUp.valid() && lookingUp.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        leading = lookingUp.get();
    return leading && leading->usable() ? &*leading : nullptr;
}

const std::vector<quint32>& AlbumOrder::of(const QStringList& names)
{
    place(names, leadingPrimaries(names.size()));
    const auto slotBefore = [&](const Slot& a, const Slot& b) { return before(names, a, b); };
    for (std::vector<Slot>* group : {&byRanks, &byKeys}) {
        sortByHead(*group);
        // Names with the same head, in order by the rest.
        for (auto run = group->begin(); run != group->end();) {
            const auto runEnd =
                std::find_if(run, group->end(), [&](const Slot& slot) { return slot.head != run->head; });
            if (runEnd - run > 1)
                std::sort(run, runEnd, slotBefore);
            run = runEnd;
        }
    }
    std::sort(unsure.begin(), unsure.end(), slotBefore);
    // Each group in order: merged, they are in order.
    mergeInto(byRanks, byKeys, slotBefore);
    mergeInto(byRanks, unsure, slotBefore);
    order.clear();
    for (const Slot& slot : byRanks)
        order.push_back(slot.at);
    return order;
}

void AlbumOrder::place(const QStringList& names, const LeadingPrimaries* primaries)
{
    keys = SortKeys();
    placed.assign(size_t(names.size()), Placed{});
    for (std::vector<Slot>* group : {&byRanks, &byKeys, &unsure}) {
        group->clear();
        group->reserve(size_t(names.size()));
    }
    order.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        Placed& entry = placed[size_t(i)];
        if (primaries)
            entry.prefix = primaries->of(names[i]);
        const auto at = quint32(i);
        if (entry.prefix.known >= 8) {
            byRanks.push_back({entry.prefix.head, at, Head::Ranks});
        } else if (entry.prefix.known < fewKnownRanks) {
            entry.key = qint32(keys.size());
            keys.add(icu, names[i], names.size());
            byKeys.push_back({keys.head(size_t(entry.key)), at, Head::Key});
        } else {
            unsure.push_back({0, at, Head::None});
        }
    }
}

bool AlbumOrder::before(const QStringList& names, const Slot& a, const Slot& b) const
{
    if (a.kind == b.kind && a.kind != Head::None && a.head != b.head)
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

// Merges `from` into `into`, both in order.
template <typename Before>
void AlbumOrder::mergeInto(std::vector<Slot>& into, const std::vector<Slot>& from, Before before)
{
    if (from.empty())
        return;
    spare.resize(into.size() + from.size());
    std::merge(into.begin(), into.end(), from.begin(), from.end(), spare.begin(), before);
    into.swap(spare);
}

// By head alone, a byte at a time from the last (each pass keeps the order of the one before).
void AlbumOrder::sortByHead(std::vector<Slot>& group)
{
    spare.resize(group.size());
    for (int shift = 0; shift < 64; shift += 8) {
        size_t counts[257] = {};
        for (const Slot& slot : group)
            ++counts[((slot.head >> shift) & 0xff) + 1];
        if (std::count(std::begin(counts), std::end(counts), 0) == 256)
            continue; // one value in this byte: the pass would change nothing
        for (int i = 0; i < 256; ++i)
            counts[i + 1] += counts[i];
        for (const Slot& slot : group)
            spare[counts[(slot.head >> shift) & 0xff]++] = slot;
        group.swap(spare);
    }
}

} // namespace jet::detail
