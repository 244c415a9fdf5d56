#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero like a C cast, but saturates at the int32 range and maps
// NaN to 0 instead of invoking undefined behaviour.
inline std::int32_t TruncToInt32(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}
