/*
 * Names the maker of a recordable CD by turning its ATIP lead-in start into a text key and
 * scanning a table of rows for that key. atipKey rounds the frame down to its tens, so every frame
 * of a ten-frame span finds the same row. manufacturerOf splits each row on "||" into two keys and
 * a name, and returns at the first match. GetATIPManufacturer joins both functions to ReadATIP.
 */
#include "cdinfo/info/atip_manufacturer.h"

#include "cdinfo/info/atip.h"

#include <QStringList>

namespace tolvane {
namespace {

// Each row: first key, second key, maker; "00,00,00" where a maker has one key only. The order
// counts: the first row that matches wins.
constexpr const char* Makers[]{
    "97,28,30||97,46,50||Auvistar Industry Co.,Ltd.",
    "97,26,60||97,46,60||CMC Magnetics Corporation",
    "97,23,10||00,00,00||Doremi Media Co., Ltd.",
    "97,26,00||97,45,00||FORNET International PTE Ltd.",
    "97,46,40||97,46,40||FUJI Photo Film Co., Ltd.",
    "97,26,40||00,00,00||FUJI Photo Film Co., Ltd.",
    "97,28,10||97,49,10||Gigastore Corporation",
    "97,25,20||97,47,10||Hitachi Maxwell, Ltd.",
    "97,27,40||97,48,10||Kodak Japan Limited",
    "97,26,50||97,48,60||Lead Data Inc.",
    "97,27,50||97,48,50||Mitsui Chemicals, Inc.",
    "97,34,20||97,50,20||Mitsubishi Chemical Corporation",
    "97,28,20||97,46,20||Multi Media Masters & Machinary SA",
    "97,21,40||00,00,00||Optical Disc Manufacturing Equipment",
    "97,27,30||97,48,30||Pioneer Video Corporation",
    "97,27,10||97,48,20||Plasmon Data systems Ltd.",
    "97,26,10||97,47,40||POSTECH Corporation",
    "97,27,20||97,47,20||Princo Corporation",
    "97,32,10||00,00,00||Prodisc Technology Inc.",
    "97,27,60||97,48,00||Ricoh Company Limited",
    "97,31,00||97,47,50||Ritek Co.",
    "97,26,20||00,00,00||SKC Co., Ltd.",
    "97,24,10||00,00,00||SONY Corporation",
    "97,24,00||97,46,00||Taiyo Yuden Company Limited",
    "97,32,00||97,49,00||TDK Corporation",
    "97,25,60||97,45,60||Xcitek Inc.",
    "97,22,60||97,45,20||Acer Media Technology, Inc",
    "97,25,50||00,00,00||AMS Technology Inc.",
    "97,23,30||00,00,00||Audio Distributors Co., Ltd.",
    "97,21,30||00,00,00||Bestdisc Technology Corporation",
    "97,30,10||97,50,30||CDA Datentraeger Albrechts GmbH",
    "97,22,40||97,45,40||CIS Technology Inc.",
    "97,24,20||97,46,30||Computer Support Italy s.r.l.",
    "97,23,60||00,00,00||Customer Pressing Oosterhout",
    "97,28,50||00,00,00||Delphi Technology Inc.",
    "97,27,00||97,48,40||Digital Storage Technology Co., Ltd.",
    "97,22,30||00,00,00||EXIMPO",
    "97,28,60||00,00,00||Friendly CD-Tek Co.",
    "97,31,30||97,51,10||Grand Advance Technology Ltd.",
    "97,29,50||00,00,00||General Magnetics Ld",
    "97,24,50||97,45,50||Guann Yinn Co.,Ltd.",
    "97,29,00||00,00,00||Harmonic Hall Optical Disc Ltd.",
    "97,29,30||97,51,50||Hile Optical Disc Technology Corp.",
    "97,46,10||97,22,50||Hong Kong Digital Technology Co., Ltd.",
    "97,25,30||97,51,20||INFODISC Technology Co., Ltd.",
    "97,24,40||00,00,00||kdg mediatech AG",
    "97,28,40||97,49,20||King Pro Mediatek Inc.",
    "97,23,00||97,49,60||Matsushita Electric Industrial Co., Ltd.",
    "97,15,20||00,00,00||Mitsubishi Chemical Corporation",
    "97,25,00||00,00,00||Hi-SPACE, MPO",
    "97,23,20||00,00,00||Nacar Media sr",
    "97,26,30||00,00,00||Optical Disc Corporation",
    "97,28,00||97,49,30||Opti.Me.S. S.p.A.",
    "97,23,50||00,00,00||OPTROM.INC.",
    "97,47,60||00,00,00||Prodisc Technology Inc.",
    "97,15,10||00,00,00||Ritek Co.",
    "97,22,10||00,00,00||Seantram Technology Inc.",
    "97,21,50||00,00,00||Sound Sound Multi-Media Development Limited",
    "97,29,00||00,00,00||Taeil Media Co.,Ltd.",
    "97,18,60||00,00,00||Taroko International Co.,Ltd.",
    "97,15,00||00,00,00||TDK Corporation.",
    "97,29,20||00,00,00||Unidisc Technology Co.,Ltd.",
    "97,24,30||97,45,10||Unitech Japan Inc.",
    "97,29,10||97,50,10||Vanguard Disc Inc.",
    "97,49,40||97,23,40||Victor Company of Japan, Ltd.",
    "97,29,40||00,00,00||Viva Magnetics, Ltd.",
    "97,25,40||00,00,00||Vivastar AG",
    "97,18,10||00,00,00||Wealth Fair Investment, Ltd.",
    "97,22,00||00,00,00||Woongjin Media corp.",
    "97,17,00||00,00,00||Moser Baer India Limited",
};

} // namespace

QString atipKey(uint8_t minute, uint8_t second, uint8_t frame)
{
    // Numbers are written without leading zeros and the frame is cut to its tens by integer
    // division: 97:26:47 gives "97,26,40", and frames 0 to 9 give "00". A minute below 10 prints
    // as a single digit.
    return QString::number(minute) + QLatin1Char(',') + QString::number(second) + QLatin1Char(',')
           + QString::number(frame / 10) + QLatin1Char('0');
}

QString manufacturerOf(const QString& key)
{
    // The table is scanned in order and every row is split again on each call. Where two rows
    // share a key, as "97,29,00" does, only the earlier row is ever returned.
    for (const char* row : Makers) {
        // Every row must keep exactly two "||" separators so that parts[1] and parts[2] exist.
        const QStringList parts = QString::fromLatin1(row).split(QStringLiteral("||"));
        // Both keys are compared as whole strings, so a key matches a row only when it is written
        // the same way.
        if (parts[0] == key || parts[1] == key)
            return parts[2];
    }
    // The same text is returned whether the key was unknown or no ATIP could be read.
    return QStringLiteral("Unbekannt");
}

QString GetATIPManufacturer(const QByteArray& DriveID)
{
    // A failed read is not reported: the key of a default-constructed Atip is looked up instead,
    // and the table's answer becomes the result.
    const Atip atip = ReadATIP(DriveID).value_or(Atip{});
    return manufacturerOf(atipKey(atip.leadIn[0], atip.leadIn[1], atip.leadIn[2]));
}

} // namespace tolvane
