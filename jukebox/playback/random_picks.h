#pragma once
// The rules the random album pickers share: which albums they leave out, and when they give up.

#include <QString>

namespace playback {

// Only the exact text "True" keeps an album out of the random picks: "true", "False", "No" and an
// empty flag do not.
bool skippedInShuffle(const QString& probability);

QString skippedCaption(const QString& album);
extern const QString tooManySkippedMessage;

// Albums skipped in a row. The pickers share one: ten skips in a row end the picking, and a pick
// that plays or queues a track starts the count again.
class SkipCount {
public:
    // Counts one more skipped album; true when that reached the limit, and the count is 0 again.
    bool skipAnother();
    void reset() { skips = 0; }
    int value() const { return skips; }

private:
    int skips = 0;
};

} // namespace playback
