/*
 * Checks RandomInRange against a second generator with the same seed, which shows both the values
 * and how many draws were used.
 */
#include "pet/random_range.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/core/random.h"

namespace {

TEST(RandomInRange, EqualEndsDrawNothing) {
  platform::SeedRand(77);
  EXPECT_EQ(RandomInRange(3, 3), 3);
  platform::Random fresh(77);
  // Had the call drawn a number, Rand would now give the second one.
  EXPECT_EQ(platform::Rand(), fresh.Next());
}

TEST(RandomInRange, FollowsTheTwoDrawFormula) {
  platform::SeedRand(5);
  platform::Random mirror(5);
  for (int i = 0; i < 200; ++i) {
    const int r1 = mirror.Next();
    const int r2 = mirror.Next();
    // With draws 100 and 205, v is 100 + 5 * 32767 = 163935, and the result is 163935 % 1011 - 10
    // = 143.
    const int v = r1 + (r2 % 100) * 32767;
    EXPECT_EQ(RandomInRange(-10, 1000), v % 1011 - 10);
  }
}

TEST(RandomInRange, EveryValueComesAndReversedEndsGiveTheHighOne) {
  platform::SeedRand(9);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomInRange(1, 2));
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomInRange(5, 1), 1);
}

}  // namespace
