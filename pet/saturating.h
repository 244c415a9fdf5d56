#pragma once

// Sums of parameters and table steps are taken in 64 bits and pinned to the
// int range: a value read from a file or a far-off day count must not overflow.

#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturateToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
