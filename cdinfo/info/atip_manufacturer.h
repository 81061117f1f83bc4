#pragma once
// The maker of a recordable CD, known by where its ATIP puts the start of the lead-in.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tolvane {

// "M,S,T0": the lead-in start's minute and second without leading zeros and its frame's tens digit
// followed by "0" (97:24:05 gives "97,24,00").
QString atipKey(uint8_t minute, uint8_t second, uint8_t frame);

// The maker named by the first row of the table whose first or second key is the key; "Unbekannt"
// when none is.
QString manufacturerOf(const QString& key);

// The maker of the disc in the drive, from its ATIP; "Unbekannt" without an ATIP or a known key.
QString GetATIPManufacturer(const QByteArray& DriveID);

} // namespace tolvane
