/*
 * Reads the settings screen's stored values into a Shown and turns a Saved into the ordered key
 * and text pairs that "Okay" writes. Text from Module1::readsetting is converted into marks,
 * colours and numbers through convert, and each conversion's nullopt is kept as it is.
 * writeInOrder then performs a write list one entry at a time and hands back the entries that
 * failed. Two more helpers check typed numbers: one raises a small cover size to 800, and the
 * other clamps an answer into a range.
 */
#include "jukebox/settings/options_settings.h"

#include "jukebox/core/module1.h"
#include "platform/convert/convert.h"

namespace optionssettings {
namespace keys = settingkeys;

namespace {

QString read(const keys::Key& key)
{
    return Module1::readsetting(key);
}

// Reads the key as text and converts it with convert::toTruth; when that conversion gives nullopt,
// the result is nullopt too.
std::optional<bool> mark(const keys::Key& key)
{
    return convert::toTruth(read(key));
}

// Colours are stored as the decimal text of convert's colour number.
QString colourText(const QColor& colour)
{
    return QString::number(convert::numberFromColour(colour));
}

} // namespace

Shown readShown()
{
    // Each key is read in turn, so the order of these lines is the order in which the keys are
    // read.
    Shown s;
    s.pathToMusic = read(keys::PathToMusic);
    s.thumbnailSize = read(keys::ThumbnailSize);
    s.thumbnailGap = read(keys::ThumbnailGap);
    s.backgroundColour = convert::colourFromText(read(keys::BackgroundColour));
    s.textColour = convert::colourFromText(read(keys::TextColour));
    s.showBorders = mark(keys::ShowBorders);
    s.bounceOnMouseover = mark(keys::BounceOnMouseover);
    s.autoplayOnClick = mark(keys::AutoplayOnClick);
    s.scrollCoversZA = mark(keys::ScrollCoversZA);
    s.fontName = read(keys::FontName);
    s.fontSize = convert::toDouble(read(keys::FontSize));
    s.fontBold = mark(keys::FontBold);
    s.showGenres = mark(keys::ShowGenres);
    s.labelWidth = mark(keys::LabelWidth);
    s.wallpaper = read(keys::Wallpaper);
    s.startInShuffleMode = mark(keys::StartInShuffleMode);
    s.shuffleJukeboxList = mark(keys::ShuffleJukeboxList);
    s.virtualKB = mark(keys::VirtualKB);
    s.useWMPlayer = mark(keys::UseWMPlayer);
    s.nested = mark(keys::Nested);
    s.addRandomSongs = mark(keys::AddRandomSongs);
    s.lockJukeboxList = mark(keys::LockJukeboxList);
    return s;
}

// Minilyrics is always written as "False", whatever the screen holds. Nested takes scannested
// verbatim when a scan set it; for example, a scannested of "False" is written even if nestedShown
// is true. When scannested is empty, Nested takes truthText(nestedShown).
std::vector<Write> saverWrites(const Saved& v)
{
    using convert::truthText;
    return {
        {keys::ThumbnailSize, v.thumbnailSize},
        {keys::ThumbnailGap, v.thumbnailGap},
        {keys::BackgroundColour, colourText(v.backgroundColour)},
        {keys::TextColour, colourText(v.textColour)},
        {keys::BounceOnMouseover, truthText(v.bounceOnMouseover)},
        {keys::AutoplayOnClick, truthText(v.autoplayOnClick)},
        {keys::ScrollCoversZA, truthText(v.scrollCoversZA)},
        {keys::LockJukeboxList, truthText(v.lockJukeboxList)},
        {keys::FontName, v.fontName},
        {keys::FontSize, convert::numberText(v.fontSize)},
        {keys::FontBold, truthText(v.fontBold)},
        {keys::Wallpaper, v.wallpaper},
        {keys::ListFontSize, v.listFontSize},
        {keys::Buttonset, v.buttonset},
        {keys::Minilyrics, QStringLiteral("False")},
        {keys::StartInShuffleMode, truthText(v.startInShuffleMode)},
        {keys::ShuffleJukeboxList, truthText(v.shuffleJukeboxList)},
        {keys::UseWMPlayer, truthText(v.useWMPlayer)},
        {keys::Nested, v.scannested.isEmpty() ? truthText(v.nestedShown) : v.scannested},
        {keys::AddRandomSongs, truthText(v.addRandomSongs)},
    };
}

// Every write is attempted even after an earlier one fails. The result holds copies of the failed
// writes in their original order and is empty when all of them succeed.
std::vector<Write> writeInOrder(const std::vector<Write>& writes)
{
    std::vector<Write> failed;
    for (const Write& w : writes)
        if (!Module1::writesetting(w.key, w.value))
            failed.push_back(w);
    return failed;
}

QString withMinimumCoverSize(const QString& typed)
{
    const auto size = convert::toDouble(typed);
    return size && *size < 800 ? QStringLiteral("800") : typed;
}

std::optional<QString> clampedAnswer(const QString& answer, double low, double high)
{
    // The high bound is checked first, so if low is above high, a number above high still becomes
    // high. For example, with low 6 and high 72: "100" gives numberText(72), "3" gives
    // numberText(6), and "12.5" is returned as typed.
    const auto number = convert::toDouble(answer);
    if (!number)
        return std::nullopt;
    if (*number > high)
        return convert::numberText(high);
    if (*number < low)
        return convert::numberText(low);
    return answer;
}

} // namespace optionssettings
