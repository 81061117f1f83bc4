/*
 * These are the shuffle-skip test, the skip caption and message, and the counter the random
 * pickers share to give up.
 */
#include "jukebox/playback/random_picks.h"

namespace playback {

namespace {
constexpr int skipLimit = 10;
}

const QString tooManySkippedMessage = QStringLiteral(
    "Cannot find enough albums to play in this mode.  Please ensure that they are not all set to skip in shuffle "
    "mode!");

bool skippedInShuffle(const QString& probability)
{
    return probability == QLatin1String("True");
}

QString skippedCaption(const QString& album)
{
    return album + QStringLiteral(" was skipped because it is set not to play in Random mode.");
}

bool SkipCount::skipAnother()
{
    // The increment happens first: the tenth skip in a row brings skips to 10, resets it and
    // answers true.
    if (++skips < skipLimit)
        return false;
    skips = 0;
    return true;
}

} // namespace playback
