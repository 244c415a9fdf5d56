#include "pet/weighted_pick.h"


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
  return PickWeightedBy(weights.size(), [weights](std::size_t i) { return weights[i]; });
}
