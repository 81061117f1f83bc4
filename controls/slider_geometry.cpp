/*
 * Pure arithmetic between the slider's values and its pixels. handlePosFromValue places the handle
 * for a value, and dragStep turns a pointer position back into a value and a handle position. The
 * band colour blends two colours by either the value or the handle position. Spans are taken in
 * double, so Max - Min cannot overflow int.
 */
#include "controls/slider_geometry.h"

#include "controls/whole_numbers.h"

namespace controls {

namespace {

double span(int min, int max) { return double(max) - double(min); }

int16_t component(float value)
{
    // Held to 0..255 before rounding (a handle near the top end can weigh slightly past 1).
    if (!(value > 0))
        return 0;
    if (value > 255)
        return 255;
    return nearestWhole<int16_t>(value);
}

quint32 colourNumber(float red, float green, float blue)
{
    return quint32(component(red)) + 256u * quint32(component(green)) + 65536u * quint32(component(blue));
}

} // namespace

int handlePosFromValue(const BarLayout& bar, int value, int min, int max)
{
    const double travel = bar.travel();
    // Horizontal, width 200, standard skin: travel is 200 - 11 - 14 - 19 = 156. Value 0 in
    // -100..100 gives p1 0, p2 round(10.5) = 10, and 10 + 78 = 88. Min gives 10 and Max gives 166.
    const double p1 = nearestWhole<int>(value / span(min, max) * travel);
    // Vertically a further handle length is added; with height 200, Min gives 30.
    const double p2 = bar.vertical ? nearestWhole<int>(bar.handle / 2 + p1 + 1 + bar.handle)
                                   : nearestWhole<int>(bar.handle / 2 + p1 + 1);
    return nearestWhole<int>(p2 - min / span(min, max) * travel);
}

DragStep dragStep(const BarLayout& bar, float pointer, int min, int max)
{
    // The value comes from the pointer as it is; only the handle is held within reach.
    const double r = (pointer - bar.handle) / bar.travel();
    const double t = convert::roundHalfEven(r * span(min, max));
    const double unclamped = bar.vertical ? max - t : min + t;
    const int value = unclamped > max ? max : unclamped >= min ? int(unclamped) : min;

    const float nearBound = float(bar.handle / 2 + bar.firstCap - 1);
    // At width 200 the pointer is held within 19.5..176.5.
    const float farBound = float(bar.length - (bar.handle / 2 + bar.secondCap));
    if (pointer < nearBound)
        pointer = nearBound;
    if (pointer > farBound)
        pointer = farBound;

    const float handlePos = bar.vertical ? float(bar.length - pointer + bar.handle / 2 - 4)
                                         : float(pointer - bar.handle / 2);
    return {value, pointer, handlePos};
}

int16_t RedOf(quint32 colour) { return int16_t(colour & 0xFF); }
int16_t GreenOf(quint32 colour) { return int16_t((colour >> 8) & 0xFF); }
int16_t BlueOf(quint32 colour) { return int16_t((colour >> 16) & 0xFF); }

ColourComponents componentsOf(quint32 colour)
{
    return {float(RedOf(colour)), float(GreenOf(colour)), float(BlueOf(colour))};
}

quint32 bandColourFromValue(const ColourComponents& first, const ColourComponents& second, int value,
                            int min, int max)
{
    // The two weights sum to 1: Value 0 in -100..100 blends the default colours to red 200, green
    // 100, blue 0.
    const double towardsFirst = (double(max) - value) / span(min, max);
    const double towardsSecond = (double(value) - min) / span(min, max);
    return colourNumber(float(towardsFirst * first.red + towardsSecond * second.red),
                        float(towardsFirst * first.green + towardsSecond * second.green),
                        float(towardsFirst * first.blue + towardsSecond * second.blue));
}

quint32 bandColourFromHandle(const ColourComponents& first, const ColourComponents& second,
                             const BarLayout& bar, float handlePos)
{
    // The divisor includes the handle, unlike travel(): width 200 and handlePos 90.5 give f = 90.5
    // / 175, about 0.52.
    const float f = float(handlePos / (bar.length - bar.firstCap - bar.secondCap));
    const float g = 1 - f;
    return colourNumber(f * second.red + g * first.red, f * second.green + g * first.green,
                        f * second.blue + g * first.blue);
}

} // namespace controls
