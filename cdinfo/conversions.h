#pragma once
// Disc addresses and the 32-bit helpers of the drive commands.

#include <QString>
#include <cstdint>

namespace tolvane {

// Minutes, seconds and frames to a logical block address (00:02:00 is 0). Without `positive`,
// addresses from 90 minutes on are the negative ones of the lead-in.
int32_t MSF2LBA(int mins, int secs, int Frames, bool positive);

// "mm:ss:ff" of a logical block address.
QString LBA2MSF(int32_t lba);

// Logical shifts of a 32-bit value: counts of 0 or less change nothing, counts above 31 give 0.
int32_t LShift(int32_t lThis, int32_t lBits);
int32_t RShift(int32_t lThis, int32_t lBits);

// Bit number `bit` (0 = lowest) of the value is 1.
bool IsBitSet(int32_t InByte, int bit);

} // namespace tolvane
