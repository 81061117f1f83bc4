#pragma once
// ICU's own collator with the settings QCollator gives ALBUMSORT, for what QCollator keeps to
// itself: sort keys, whose bytes compare as the collator compares the names.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>
#include <unicode/ucol.h>

class QLocale;

namespace jet::detail {

struct IcuCollator {
    // Null when ICU cannot open one for the language.
    UCollator* collator = nullptr;
    // The same without the normalisation check, for text that needs none: it gives the same
    // keys there at less cost. Null when ICU could not copy the collator.
    UCollator* unchecked = nullptr;

    explicit IcuCollator(const QLocale& locale);
    ~IcuCollator();
    IcuCollator(const IcuCollator&) = delete;
    IcuCollator& operator=(const IcuCollator&) = delete;

    // The collator for that text: the unchecked one where it gives the same key.
    UCollator* forText(const QString& text) const;
};

// The keys of some names in one block of bytes: no allocation per name.
class SortKeys {
public:
    // Makes the name's key, the next in number; `expectedNames` sizes the block.
    void add(const IcuCollator& icu, const QString& name, qsizetype expectedNames);
    size_t size() const { return keyStarts.size(); }
    // Key order; 0 when the keys are equal.
    int compare(size_t a, size_t b) const;
    // The key's first 8 bytes as a number in the keys' order (a key holds no zero byte, so a
    // shorter one padded with zeros stays before the longer ones it begins).
    quint64 head(size_t i) const;

private:
    void grow(size_t used, size_t atLeast);

    std::unique_ptr<uint8_t[]> bytes;
    size_t capacity = 0;
    std::vector<std::pair<size_t, size_t>> keyStarts; // first and past-the-end byte of each key
};

} // namespace jet::detail
