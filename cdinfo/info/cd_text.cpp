#include "cdinfo/info/cd_text.h"

#include "cdinfo/mod_mmc.h"
#include "cdinfo/reply_fields.h"

#include <vector>

namespace tolvane {
namespace {

constexpr std::size_t ReplyBytes = 4611;
constexpr std::size_t HeaderBytes = 4, PackBytes = 18, TextBytes = 12;
constexpr std::size_t MostPacks = 256;
constexpr int TitleSlots = 100;
constexpr uint8_t TitlePack = 0x80, PerformerPack = 0x81;
constexpr uint8_t BlockBits = 0x70;

// The album's text of a pack type: its bytes up to the first zero; what follows the zero belongs to
// the tracks.
struct AlbumText {
    QByteArray text;
    bool complete = false;

    // Takes the bytes of a pack and answers where the album's text ended in it (or the pack's end).
    std::size_t take(std::span<const uint8_t> bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (complete)
                return i;
            if (bytes[i] == 0)
                complete = true;
            else
                text.append(char(bytes[i]));
        }
        return bytes.size();
    }
};

// The track titles: each zero byte ends one, which fills the next slot; two zero bytes in a row end
// the pack.
struct TrackTitles {
    std::vector<QByteArray> titles;
    QByteArray current;

    void take(std::span<const uint8_t> bytes)
    {
        bool previousZero = false;
        for (uint8_t b : bytes) {
            if (b != 0) {
                current.append(char(b));
                previousZero = false;
                continue;
            }
            if (previousZero)
                return;
            previousZero = true;
            if (int(titles.size()) < TitleSlots)
                titles.push_back(current);
            current.clear();
        }
    }
};

} // namespace

std::optional<QStringList> cdTextOf(std::span<const uint8_t> reply)
{
    const std::size_t end = announcedLength(reply, 2);
    AlbumText title, performer;
    TrackTitles tracks;
    for (std::size_t n = 0; n < MostPacks; ++n) {
        const std::size_t at = HeaderBytes + n * PackBytes;
        if (at + PackBytes > end)
            break;
        const std::span<const uint8_t> pack = reply.subspan(at, PackBytes);
        if (pack[2] != n)
            break;
        if (pack[3] & BlockBits)
            continue;
        const std::span<const uint8_t> text = pack.subspan(4, TextBytes);
        const bool album = pack[1] == 0;
        if (pack[0] == TitlePack) {
            const std::size_t rest = album ? title.take(text) : 0;
            tracks.take(text.subspan(rest));
        } else if (pack[0] == PerformerPack && album) {
            performer.take(text);
        }
    }
    if (title.text.isEmpty() && performer.text.isEmpty() && tracks.titles.empty())
        return std::nullopt;
    QStringList entries{QString::fromLatin1(title.text).trimmed(), QString::fromLatin1(performer.text).trimmed()};
    for (int k = 0; k < TitleSlots; ++k)
        entries << (k < int(tracks.titles.size()) ? QString::fromLatin1(tracks.titles[std::size_t(k)]).trimmed() : QString());
    return entries;
}

std::optional<QStringList> ReadCDText(const QByteArray& DriveID)
{
    std::vector<uint8_t> reply(ReplyBytes, 0);
    if (!CmdReadTOC(DriveID, 5, true, 0, reply))
        return std::nullopt;
    return cdTextOf(reply);
}

bool HasCDText(const QByteArray& DriveID)
{
    const std::optional<QStringList> text = ReadCDText(DriveID);
    return text && text->size() > 1;
}

QString StripNulls(const QString& text)
{
    QString stripped = text;
    return stripped.remove(QChar(u'\0'));
}

} // namespace tolvane
