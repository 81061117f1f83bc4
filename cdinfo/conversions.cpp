/*
 * Converts between minute:second:frame positions and logical block addresses, and gives
 * zero-filling 32-bit shifts and a bit test for command fields.
 */
#include "cdinfo/conversions.h"

namespace tolvane {

int32_t MSF2LBA(int mins, int secs, int Frames, bool positive)
{
    // There are 75 frames a second and 4500 a minute, less the two-second 150-frame offset:
    // 01:00:00 gives 4350.
    int32_t lba = mins * 4500 + secs * 75 + Frames - 150;
    if (!positive && mins >= 90)
        lba -= 450000;
    return lba;
}

QString LBA2MSF(int32_t lba)
{
    // Addresses below -150 are lead-in ones that MSF2LBA wrapped, so adding 450150 restores them:
    // -45150 gives 405000, printed 90:00:00.
    const int64_t position = int64_t(lba) + (lba >= -150 ? 150 : 450150);
    const int64_t rest = position % 4500;
    return QStringLiteral("%1:%2:%3")
        .arg(position / 4500, 2, 10, QLatin1Char('0'))
        .arg(rest / 75, 2, 10, QLatin1Char('0'))
        .arg(rest % 75, 2, 10, QLatin1Char('0'));
}

int32_t LShift(int32_t lThis, int32_t lBits)
{
    if (lBits <= 0)
        return lThis;
    if (lBits > 31)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(lThis) << lBits);
}

int32_t RShift(int32_t lThis, int32_t lBits)
{
    if (lBits <= 0)
        return lThis;
    if (lBits > 31)
        return 0;
    // The shift is done on the unsigned value, so zeros come in at the top where a signed shift
    // would copy the sign bit.
    return static_cast<int32_t>(static_cast<uint32_t>(lThis) >> lBits);
}

bool IsBitSet(int32_t InByte, int bit)
{
    return bit >= 0 && bit <= 31 && (static_cast<uint32_t>(InByte) >> bit & 1u);
}

} // namespace tolvane
