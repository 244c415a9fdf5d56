#pragma once

#include <cstdint>

// 32-bit integer arithmetic that wraps instead of overflowing, for the fixed-point
// scan conversion and the screen-space tests: the results equal plain int32
// arithmetic wherever that does not overflow, and stay defined where it would.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Division truncating toward zero; the one overflowing case (INT32_MIN / -1)
// wraps. b must not be 0.
inline std::int32_t WrapDiv(std::int32_t a, std::int32_t b) {
    if (b == -1) {
        return WrapSub(0, a);
    }
    return a / b;
}
