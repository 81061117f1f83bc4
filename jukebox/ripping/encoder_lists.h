#pragma once
// The encoder settings the ripping screen offers, and the walk that picks its default WMA codec
// and format from the lists the ripping control gives.

#include <QString>
#include <QStringList>

namespace ripping {

inline const QStringList Mp3Bitrates{"32", "40", "48", "56", "64", "80", "96", "112", "128", "160", "192", "224", "256",
                                     "320"};
// Index 0 to 8, the index being what the ripping control receives.
inline const QStringList Mp3Qualities{"very high", "pretty high", "high", "almost high", "middle", "less then middle",
                                      "almost low", "pretty low", "ground!"};
inline const QString PreferredCodec = QStringLiteral("Windows Media Audio 9.2");
inline const QString PreferredFormat = QStringLiteral("128 kbps, 44 kHz, stereo (A/V) CBR");

// The entries are chosen one after the other from the first until the wanted one: its index, or
// the last entry's when it is not there; -1 for an empty list.
int walkTo(const QStringList& entries, const QString& wanted);

} // namespace ripping
