#pragma once

#include <cstdint>
#include <span>

inline constexpr int kNoPick = -1;

// Index of a candidate drawn in proportion to its weight: only positive
// weights take part and every draw is equally likely. When no weight is
// positive, the first greatest weight; kNoPick when there is no candidate.
int PickWeighted(std::span<const int> weights);

// A number in [0, total) drawn evenly from the program's 15-bit generator
// (total above 0 and at most 2^60).
std::int64_t RandomBelow(std::int64_t total);
