#pragma once
// The list of collections on the collections panel: one banner row per collection on a strip
// that scrolls behind a fixed window. Pixels throughout, as the panel is laid out.

namespace lists::collectionrows {

constexpr int rowHeight = 57; // the banner's height: rows follow each other without a gap

// The top of row k's banner on the strip.
constexpr int bannerTop(int k)
{
    return 2 + rowHeight * k;
}

// The top of row k's title: the first row's stands where the panel's design puts it, each later
// one 5 pixels below its banner's top.
constexpr int titleTop(int k)
{
    return k == 0 ? 6 : bannerTop(k) + 5;
}

// The strip's height for n collections: the first row's design height, one banner more per
// further row.
constexpr int stripHeight(int n)
{
    return n <= 1 ? 65 : 65 + rowHeight * (n - 1);
}

struct ScrollRange {
    bool enabled = false;
    int maximum = 0;
    int largeChange = 1;
    int smallChange = 1;
};

// The scroll bar over a strip of `strip` pixels seen through a window of `window` pixels: it
// scrolls only when the strip is taller, through the difference, in steps of about a 25th and a
// 200th of it.
constexpr ScrollRange scrollRange(int strip, int window)
{
    if (strip <= window)
        return {};
    const int maximum = strip - window;
    return {true, maximum, maximum / 25 + 1, maximum / 200 + 1};
}

} // namespace lists::collectionrows
