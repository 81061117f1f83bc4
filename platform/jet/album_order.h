#pragma once
// The order ALBUMSORT gives a list of names, found without asking the collator about every
// pair: most names are placed by the ranks of their first letters (leading_primaries.h), the
// rest by ICU's sort keys or, where the first letters agree, by the collator itself.

#include "platform/jet/icu_collator.h"
#include "platform/jet/leading_primaries.h"

#include <QLocale>
#include <QStringList>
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

private:
    struct Placed {
        LeadingPrimaries::Prefix prefix;
        qint32 key = -1; // its ICU key, when it has one
    };
    // A name's first eight ranks compared as one number where both names know them: most
    // comparisons end within this small slot.
    struct Slot {
        quint64 head = 0;
        quint32 at = 0; // in the list as given, the tie-break
        bool headKnown = false;
    };

    void place(const QStringList& names);
    bool before(const QStringList& names, const Slot& a, const Slot& b) const;
    void sortByHead();

    QString languageName;
    IcuCollator icu;
    // Looked up at the first long list: the lookup costs as much as ICU's keys for a few
    // thousand names, and shorter lists are sorted by those keys alone.
    std::optional<LeadingPrimaries> leading;
    SortKeys keys;
    // Kept for the next list: arrays this size, taken fresh, come from the system page by page.
    std::vector<Placed> placed; // in the list's order
    std::vector<Slot> known, unsure, spare;
    std::vector<quint32> order;
};

} // namespace jet::detail
