#include "pet/weighted_pick.h"

#include <algorithm>

#include "platform/core/random.h"

std::int64_t RandomBelow(std::int64_t total) {
  // Enough 15-bit draws to cover the total; draws past the last whole multiple
  // of it are thrown away so that no value comes more often than another.
  int draws = 1;
  std::uint64_t range = 32768;
  while (range < static_cast<std::uint64_t>(total) && draws < 4) {
    range <<= 15;
    ++draws;
  }
  const std::uint64_t span = static_cast<std::uint64_t>(total);
  const std::uint64_t limit = range - range % span;
  for (;;) {
    std::uint64_t value = 0;
    for (int i = 0; i < draws; ++i) value = (value << 15) | static_cast<std::uint64_t>(platform::Rand());
    if (value < limit) return static_cast<std::int64_t>(value % span);
  }
}

int PickWeighted(std::span<const int> weights) {
  if (weights.empty()) return kNoPick;
  std::int64_t total = 0;
  for (const int weight : weights) total += std::max(weight, 0);
  if (total == 0) {
    return static_cast<int>(std::max_element(weights.begin(), weights.end()) - weights.begin());
  }
  const std::int64_t draw = RandomBelow(total);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    sum += weights[i];
    if (sum > draw) return static_cast<int>(i);
  }
  return kNoPick;  // not reached: the sum ends at the total
}
