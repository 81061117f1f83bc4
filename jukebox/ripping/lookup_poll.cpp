#include "jukebox/ripping/lookup_poll.h"

namespace ripping {

LookupPoll::Outcome LookupPoll::tick(bool titlesArrived, const QString& status)
{
    ++pollticks;
    if (titlesArrived) {
        failed = false;
        return Outcome::TitlesArrived;
    }
    const bool silent = status == CheckingStatus;
    // A failure before any word from the server is a lookup that did not connect.
    if ((failed && !silent) || (pollticks > 3 && status == ClosingStatus)) {
        failed = false;
        pollticks = 0;
        return Outcome::NotFound;
    }
    if ((failed && silent) || (pollticks > 5 && silent)) {
        failed = false;
        pollticks = 0;
        return Outcome::NotConnected;
    }
    return Outcome::Waiting;
}

} // namespace ripping
