#pragma once
// Fits the cover size and gap to the screen resolution.

#include <QString>
#include <functional>
#include <optional>

namespace autothumb {

struct Fit {
    int size; // twips
    int gap;  // twips
};

// Width of the cover area once the main screen is laid out on a screen this wide.
int coverAreaWidth(int screenWidthTwips);

// The fit for a screen of w × h pixels whose cover area is coverAreaWidthTwips wide;
// nullopt for the one refused resolution, 800 × 600.
std::optional<Fit> fitFor(int widthPixels, int heightPixels, int coverAreaWidthTwips);

// Where a fit is shown besides the settings file: the settings screen's size and gap boxes.
// The screens install it, so the rules need not know the screen; nothing is shown without.
void showFitsWith(std::function<void(const Fit&)> show);

} // namespace autothumb

namespace Module1 {

// Fits the cover size to the current screen, shows the fit (showFitsWith), tells the user
// and writes [Display] Thumbnail Size and Thumbnail Gap. On an 800 × 600 screen it says so
// and asks the application to quit (nothing is written); the result is then nullopt.
std::optional<autothumb::Fit> autothumbsize();

} // namespace Module1
