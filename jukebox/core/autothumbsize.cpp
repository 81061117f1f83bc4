/*
 * Picks a cover size and gap in twips for the screen. A fixed table covers six resolutions, other
 * resolutions get both values in proportion to the cover area width, and 800×600 is refused.
 * Module1::autothumbsize measures the screen, asks fitFor, passes the fit to whatever callback
 * showFitsWith installed, tells the user, then writes both settings.
 */
#include "jukebox/core/autothumbsize.h"

#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screen/screen.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <array>

namespace autothumb {
namespace {

struct KnownResolution {
    int width, height, size, gap;
};

// Size and gap in twips for exact pixel resolutions; a row matches only when both width and height
// are equal.
constexpr std::array<KnownResolution, 6> knownResolutions{{
    {1680, 1050, 2600, 150},
    {1920, 1080, 2700, 150},
    {1920, 1200, 3055, 175},
    {1440, 900, 3000, 170},
    {1024, 768, 2350, 140},
    {1280, 1024, 2500, 180},
}};

std::function<void(const Fit&)>& fitShower()
{
    // Empty until showFitsWith installs a callback; until then autothumbsize shows nothing.
    static std::function<void(const Fit&)> show;
    return show;
}

} // namespace

void showFitsWith(std::function<void(const Fit&)> show)
{
    fitShower() = std::move(show);
}

int coverAreaWidth(int screenWidthTwips)
{
    // Takes 4700 twips off the screen's width, so the result is negative on screens narrower than
    // that.
    return screenWidthTwips - 4700;
}

std::optional<Fit> fitFor(int widthPixels, int heightPixels, int coverAreaWidthTwips)
{
    if (widthPixels == 800 && heightPixels == 600)
        return std::nullopt;
    // The table is checked first; only unlisted resolutions use the proportional fit. For example,
    // a cover area 15000 twips wide gives a size of 1902 and a gap of 109 (109.5 truncated).
    for (const auto& r : knownResolutions)
        if (r.width == widthPixels && r.height == heightPixels)
            return Fit{r.size, r.gap};
    // Whole parts, as the original's conversion of the products to whole numbers gave them.
    return Fit{static_cast<int>(coverAreaWidthTwips * 0.1268), static_cast<int>(coverAreaWidthTwips * 0.0073)};
}

} // namespace autothumb

namespace Module1 {

std::optional<autothumb::Fit> autothumbsize()
{
    // Pixel sizes come from whole-number division of the twips sizes by twipsPerPixel.
    const int w = screen::widthTwips() / screen::twipsPerPixel;
    const int h = screen::heightTwips() / screen::twipsPerPixel;
    const auto fit = autothumb::fitFor(w, h, autothumb::coverAreaWidth(screen::widthTwips()));
    if (!fit) {
        dialogs::msgbox(QStringLiteral("Sorry - screen resolutions of less than 1024x768 are not supported!"));
        // Leave through the event loop so that every screen unloads normally.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        // The quit is queued, so it runs only once this has returned and the event loop resumes;
        // nothing is written.
        return std::nullopt;
    }
    if (const auto& show = autothumb::fitShower())
        show(*fit);
    dialogs::msgbox(QStringLiteral("Brisela thinks your screen resolution is: %1x%2 and has attempted to "
                                   "auto-adjust the cover art size.  You can change this at any time via the "
                                   "Settings screen.")
                        .arg(w)
                        .arg(h));
    writesetting(settingkeys::ThumbnailSize, QString::number(fit->size));
    writesetting(settingkeys::ThumbnailGap, QString::number(fit->gap));
    return fit;
}

} // namespace Module1
