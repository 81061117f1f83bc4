#pragma once
// The drive commands on the road of a disc lookup: readiness, table of contents, disc id. They run
// on the module-wide transport and answer a drive's failures instead of raising them; only a failed
// call into the ASPI layer's library raises (TolvaneError), for the control's members to catch.

#include "cdinfo/toc.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace tolvane {

// The drive is ready. A drive that is becoming ready or reports a changed disc is given up to five
// more tries, a second apart; the thread does not dispatch events meanwhile.
bool CmdTestUnitReady(const QByteArray& DriveID);

// READ TOC into the caller's buffer, whose size is the allocation length.
bool CmdReadTOC(const QByteArray& DriveID, uint8_t format, bool msf, uint8_t startingTrack, std::span<uint8_t> buffer);

// The table of contents of a ready drive; the empty table otherwise.
TOCTable GetTOCTable(const QByteArray& DriveID);

// The CDDB disc id as 8 upper-case hexadecimal digits; "00000000" without a readable disc.
QString GetCDDBDiscID(const QByteArray& DriveID);

// The pause between readiness tries. Tests put a recorder in its place; an empty one restores the real pause.
void Sleep(int milliseconds);
void setSleeper(std::function<void(int)> sleeper);

} // namespace tolvane
