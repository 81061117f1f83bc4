#pragma once
// The main screen's two data controls and their hidden bound boxes: Data1 on the album table,
// whose current record is the current album many screens read and change, and Data2 on the
// one row of saved state. They need no window, so the main screen owns one of these.

#include "platform/jet/bound_text.h"
#include "platform/jet/data_control.h"

class MainRecords {
public:
    MainRecords();
    MainRecords(const MainRecords&) = delete;
    MainRecords& operator=(const MainRecords&) = delete;

    jet::DataControl Data1{QStringLiteral("songs")};
    jet::BoundText BText1{Data1, QStringLiteral("Path")};
    jet::BoundText BText6{Data1, QStringLiteral("Album")};
    jet::BoundText bText7{Data1, QStringLiteral("ID")};
    jet::BoundText bText9{Data1, QStringLiteral("Picture")};
    jet::BoundText bText11{Data1, QStringLiteral("Artist")};
    jet::BoundText genretext{Data1, QStringLiteral("Track")};
    jet::BoundText Text6{Data1, QStringLiteral("TrackNo")};
    jet::BoundText bText16{Data1, QStringLiteral("Probability")};

    jet::DataControl Data2{QStringLiteral("opts")};
    jet::BoundText Text12{Data2, QStringLiteral("folders")};
    jet::BoundText Text2{Data2, QStringLiteral("formtext")};
    jet::BoundText Text14{Data2, QStringLiteral("formcolor")};

    // Change handler of BText1, connected by the constructor: a relative album folder becomes
    // the folder under [Program] Path to Music. The expanded text is stored with the record at
    // its next save, so readers that match Path against the absolute folder find the album.
    void BText1_Change();

    // Replaces the saved state by one row: the volume, the Add Random Songs state and the
    // jukebox marker. All in one transaction: when any step fails the rows before stay.
    bool saveState(int volume, bool addrandomsongs, bool jukeboxon);
};
