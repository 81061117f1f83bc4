#pragma once
// Whole numbers as the drawn controls take them: the nearest whole number with halves
// going to the even neighbour, held inside the target type so that a far-out result
// saturates instead of overflowing.

#include "platform/convert/convert.h"

#include <cmath>
#include <limits>

namespace controls {

template <typename T>
T nearestWhole(double value)
{
    const double rounded = convert::roundHalfEven(value);
    if (std::isnan(rounded))
        return 0;
    if (rounded <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (rounded >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

} // namespace controls
