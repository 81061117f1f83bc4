/*
 * Measures colours by relative luminance, with the sRGB curve and 0.2126, 0.7152, 0.0722 channel
 * weights, and by their contrast ratio, and picks a caption colour that reaches readableContrast
 * on a solid face or over most of a picture. For a picture, luminances samples the pixels once on
 * a grid and the private shareStandingOut counts the samples a colour clears. readableOver reuses
 * that one sample list for the wanted colour, black and white.
 */
#include "platform/convert/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace convert {
namespace {

double linearChannel(double channel)
{
    // Below 0.04045 the sRGB curve is a straight line; above it a power of 2.4, so a channel of
    // 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A picture's pixels are judged by the thousand: their channels are looked up, not computed.
double pixelLuminance(QRgb pixel)
{
    // The 256 entries are built once, on the first call, and indexed by the 0 to 255 channel
    // value.
    static const auto linear = [] {
        std::array<double, 256> table{};
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = linearChannel(double(i) / 255.0);
        return table;
    }();
    return 0.2126 * linear[size_t(qRed(pixel))] + 0.7152 * linear[size_t(qGreen(pixel))]
           + 0.0722 * linear[size_t(qBlue(pixel))];
}

double ratioOfLuminances(double a, double b)
{
    // The 0.05 keeps black's luminance of 0 from dividing by zero; black against white gives 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The luminances of the picture's pixels; a picture larger than a caption's worth is sampled on a
// grid.
std::vector<double> luminances(const QImage& picture)
{
    // RGB32 lets each scan line be read as QRgb words whatever the picture's own format.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // The step keeps the count near 4096 samples: 640 by 480 gives a step of 8 and 80 by 60
    // samples, and any picture under 16384 pixels is read whole.
    const int step = std::max(1, int(std::sqrt(double(pixels.width()) * pixels.height() / 4096.0)));
    std::vector<double> found;
    for (int y = 0; y < pixels.height(); y += step) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); x += step)
            found.push_back(pixelLuminance(line[x]));
    }
    return found;
}

double shareStandingOut(const std::vector<double>& pixels, const QColor& colour)
{
    // With no pixels the colour counts as standing out from all of them, so readableOver keeps the
    // wanted colour.
    if (pixels.empty())
        return 1.0;
    const double own = relativeLuminance(colour);
    const auto standing = std::count_if(pixels.begin(), pixels.end(), [own](double l) {
        return ratioOfLuminances(l, own) >= readableContrast;
    });
    return double(standing) / double(pixels.size());
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF())
           + 0.0722 * linearChannel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    return ratioOfLuminances(relativeLuminance(a), relativeLuminance(b));
}

QColor readableOn(const QColor& face, const QColor& wanted)
{
    if (contrastRatio(face, wanted) >= readableContrast)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie black is chosen.
    return contrastRatio(face, black) >= contrastRatio(face, white) ? black : white;
}

double shareStandingOut(const QImage& picture, const QColor& colour)
{
    return shareStandingOut(luminances(picture), colour);
}

QColor readableOver(const QImage& picture, const QColor& wanted)
{
    const std::vector<double> pixels = luminances(picture);
    if (shareStandingOut(pixels, wanted) >= readableShare)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Black or white is returned even when neither reaches readableShare; on a tie black wins.
    return shareStandingOut(pixels, black) >= shareStandingOut(pixels, white) ? black : white;
}

} // namespace convert
