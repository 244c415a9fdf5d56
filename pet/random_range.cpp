/*
 * Joins two draws into one wide number and takes its remainder by the span: 7 drawn for 3 to 5
 * gives 7 % 3 + 3 = 4.
 */
#include "pet/random_range.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/random.h"

int RandomInRange(int low, int high) {
  if (low == high) return low;
  const int r1 = platform::Rand();
  const int r2 = platform::Rand();
  const std::int64_t v = r1 + static_cast<std::int64_t>(r2 % 100) * 32767;
  const std::int64_t span = std::llabs(static_cast<std::int64_t>(high) - low) + 1;
  const std::int64_t result = v % span + low;
  if (result >= high) return high;
  if (result < low) return low;
  return static_cast<int>(result);
}
