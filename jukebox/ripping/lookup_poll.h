#pragma once
// The ripping screen's two-second poll of a disc lookup: each tick tells whether the titles have
// come, the lookup ended without them, or the server never answered, from the status line and the
// tick count. The control's Error ends a lookup too, so a lookup that failed halfway (time-out,
// lost connection, Cancel) cannot leave the poll ticking for ever.

#include <QString>
#include <cstdint>

namespace ripping {

// The status the screen shows before the lookup says anything.
inline const QString CheckingStatus = QStringLiteral("Checking...");
// The control's last step of a lookup.
inline const QString ClosingStatus = QStringLiteral("Closing");

class LookupPoll {
public:
    enum class Outcome {
        Waiting,       // nothing yet; tick again
        TitlesArrived, // copy the titles
        NotFound,      // "CD Data not found"
        NotConnected,  // "Did Not Connect to FreeDB!"
    };

    // One tick, with whether titles have arrived and the status line's text.
    Outcome tick(bool titlesArrived, const QString& status);
    // A new lookup starts: an earlier one's failure no longer counts. The tick count carries on.
    void lookupStarted()
    {
        failed = false;
        ++underWay;
    }
    // The control ended a lookup with titles, or failed one. A lookup that a new one abandoned (a
    // Refresh while the control still waited for the server to close) ends after the new one has
    // started: only the failure of the last one under way counts.
    void lookupDone() { endOne(); }
    void lookupFailed()
    {
        endOne();
        failed = failed || underWay == 0;
    }
    // The count starts again (a lookup given up, or no connection at all).
    void resetTicks() { pollticks = 0; }

    int16_t ticks() const { return pollticks; }
    // Whether the control has reported the lookup failed since it started.
    bool failureReported() const { return failed; }

private:
    void endOne() { underWay = underWay > 0 ? underWay - 1 : 0; }

    int16_t pollticks = 0;
    bool failed = false;
    int underWay = 0;
};

} // namespace ripping
