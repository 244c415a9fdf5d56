#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int kNoPick = -1;

// Index of a candidate drawn in proportion to its weight: only positive
// weights take part and every draw is equally likely. When no weight is
// positive, the first greatest weight; kNoPick when there is no candidate.
int PickWeighted(std::span<const int> weights);
// The same over `count` weights that weightOf(i) gives, without a list of them.
template <class WeightOf>
int PickWeightedBy(std::size_t count, WeightOf weightOf);

// A number in [0, total) drawn evenly from the program's 15-bit generator
// (total above 0 and at most 2^60).
std::int64_t RandomBelow(std::int64_t total);

template <class WeightOf>
int PickWeightedBy(std::size_t count, WeightOf weightOf) {
  if (count == 0) return kNoPick;
  std::int64_t total = 0;
  std::size_t greatest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int weight = weightOf(i);
    total += weight > 0 ? weight : 0;
    if (weight > weightOf(greatest)) greatest = i;
  }
  if (total == 0) return static_cast<int>(greatest);
  const std::int64_t draw = RandomBelow(total);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int weight = weightOf(i);
    if (weight <= 0) continue;
    sum += weight;
    if (sum > draw) return static_cast<int>(i);
  }
  return kNoPick;  // not reached: the sum ends at the total
}
