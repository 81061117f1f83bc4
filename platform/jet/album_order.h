#pragma once
// The order ALBUMSORT gives a list of names, found without asking the collator about every
// pair: most names are placed by the ranks of their first letters (leading_primaries.h), the
// rest by ICU's sort keys or, where the first letters agree, by the collator itself.

#include "platform/jet/icu_collator.h"
#include "platform/jet/leading_primaries.h"

#include <QLocale>
#include <QStringList>
#include <future>
#include <optional>
#include <vector>

namespace jet::detail {

class AlbumOrder {
public:
    explicit AlbumOrder(const QLocale& locale);

    bool usable() const { return icu.collator != nullptr; }
    const QString& language() const { return languageName; }

    // The places in `names` of its names in order, equal names in the order they come in.
    const std::vector<quint32>& of(const QStringList& names);

    // The first long list starts looking up the letters' weights on a thread of its own, so
    // that the program's start does not wait for it; later lists use them once they are there.
    // This looks them up at once.
    void lookUpLeadingPrimaries();

private:
    struct Placed {
        LeadingPrimaries::Prefix prefix;
        qint32 key = -1; // its ICU key, when it has one
    };
    // What the head of a slot holds: a name's first eight ranks, or the first eight bytes of
    // its ICU key. Heads of one kind compare as numbers, and most comparisons end there.
    enum class Head : uint8_t { Ranks, Key, None };
    struct Slot {
        quint64 head = 0;
        quint32 at = 0; // in the list as given, the tie-break
        Head kind = Head::None;
    };

    const LeadingPrimaries* leadingPrimaries(qsizetype names);
    void place(const QStringList& names, const LeadingPrimaries* primaries);
    bool before(const QStringList& names, const Slot& a, const Slot& b) const;
    void sortByHead(std::vector<Slot>& group);
    template <typename Before>
    void mergeInto(std::vector<Slot>& into, const std::vector<Slot>& from, Before before);

    QString languageName;
    IcuCollator icu;
    // The lookup costs as much as ICU's keys for some fifteen thousand names; shorter lists
    // than namesWorthLeadingPrimaries are sorted by those keys alone.
    std::optional<LeadingPrimaries> leading;
    std::future<LeadingPrimaries> lookingUp;
    SortKeys keys;
    // Kept for the next list: arrays this size, taken fresh, come from the system page by page.
    std::vector<Placed> placed; // in the list's order
    std::vector<Slot> byRanks, byKeys, unsure, spare;
    std::vector<quint32> order;
};

} // namespace jet::detail
