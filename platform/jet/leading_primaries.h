#pragma once
// What a collator makes of the first letters of a name, known without asking it. Names differ
// mostly in their first letters, before accents and case (the collator's primary level), so
// the primary weights of the characters below U+0180, looked up once, order most pairs of
// Latin names exactly as the collator would; the collator is asked only about the rest.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>
#include <unicode/ucol.h>

class QString;

namespace jet::detail {

class LeadingPrimaries {
public:
    static constexpr int length = 16;

    // The primary weights of a name's first characters as one-byte ranks in the collator's
    // order, the first in the highest byte of `head`, the ninth in that of `tail`; past the
    // name's end the ranks are 0.
    struct Prefix {
        uint64_t head = 0;
        uint64_t tail = 0;
        // How many leading ranks are the collator's own: `length` when all are, fewer where a
        // character not looked up (or one the collator may join to the next) comes first.
        uint8_t known = 0;
    };

    // Looked up from the collator, whose settings are kept as they are but for the strength.
    explicit LeadingPrimaries(const UCollator* collator);

    // False when the collator could not be asked, or its weights do not fit one byte.
    bool usable() const { return ok; }
    Prefix of(const QString& name) const;

    // Whether the two prefixes differ in the ranks both know; `aFirst` then says whether a comes first.
    static bool decide(const Prefix& a, const Prefix& b, bool& aFirst)
    {
        const int known = a.known < b.known ? a.known : b.known;
        if (known == 0)
            return false;
        const uint64_t all = ~uint64_t(0);
        const uint64_t headMask = known >= 8 ? all : all << (8 * (8 - known));
        if ((a.head & headMask) != (b.head & headMask)) {
            aFirst = (a.head & headMask) < (b.head & headMask);
            return true;
        }
        if (known <= 8)
            return false;
        const uint64_t tailMask = all << (8 * (length - known));
        if ((a.tail & tailMask) == (b.tail & tailMask))
            return false;
        aFirst = (a.tail & tailMask) < (b.tail & tailMask);
        return true;
    }

private:
    static constexpr char16_t end = 0x180;
    enum class Kind : uint8_t {
        Unknown,
        Plain,
        Starter, // begins a contraction: its weight holds only when the next character does not join it
    };
    bool joins(char16_t starter, char16_t next) const;

    struct Entry {
        uint8_t rank = 0; // 0: no primary weight (the collator skips it at this level)
        Kind kind = Kind::Unknown;
    };
    std::array<Entry, end> table{};
    std::vector<std::pair<char16_t, char16_t>> contractionStarts; // a starter and a second character
    bool ok = false;
};

} // namespace jet::detail
