/*
 * Checks weighted picking and the even draw beneath it, partly by exact prediction and partly by
 * frequency. The exact test replays the generator beside the picker; the others count picks over
 * many draws or use weights whose answer is certain. Seeding comes first wherever counts are
 * compared, so those runs repeat.
 */
#include "pet/weighted_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/random.h"

namespace {

TEST(PickWeighted, EachDrawGoesToTheCandidateWhoseShareHoldsIt) {
  // Weights (0, 5, 0, 3): draws 0..4 give index 1, draws 5..7 index 3.
  const std::array<int, 4> weights{0, 5, 0, 3};
  platform::SeedRand(12345);
  // The total of 8 divides 32768, so no draw is rejected and each pick uses one draw, which keeps
  // the mirror in step.
  platform::Random mirror(12345);
  std::array<int, 4> counts{};
  for (int i = 0; i < 8000; ++i) {
    const int draw = mirror.Next() % 8;
    const int picked = PickWeighted(weights);
    EXPECT_EQ(picked, draw < 5 ? 1 : 3) << "draw " << draw;
    ++counts[static_cast<std::size_t>(picked)];
  }
  EXPECT_EQ(counts[0] + counts[2], 0);
  EXPECT_NEAR(counts[1] / 8000.0, 5.0 / 8.0, 0.02);
}

TEST(PickWeighted, OnlyPositiveWeightsTakePart) {
  const std::array<int, 2> weights{-2, 4};
  for (int i = 0; i < 100; ++i) EXPECT_EQ(PickWeighted(weights), 1);
}

TEST(PickWeighted, WithoutAPositiveWeightTheFirstGreatestWins) {
  EXPECT_EQ(PickWeighted(std::array<int, 3>{0, -1, 0}), 0);
  EXPECT_EQ(PickWeighted(std::array<int, 3>{-5, -1, -1}), 1);
  EXPECT_EQ(PickWeighted(std::span<const int>{}), kNoPick);
}

TEST(PickWeighted, LargeTotalsStillReachEveryCandidateInProportion) {
  // The total is above one 15-bit draw; a short draw would never reach the last.
  const std::array<int, 3> weights{30000, 30000, 6000};
  platform::SeedRand(3);
  std::array<int, 3> counts{};
  const int draws = 66000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(PickWeighted(weights))];
  EXPECT_NEAR(counts[0] / double(draws), 30000.0 / 66000, 0.01);
  EXPECT_NEAR(counts[2] / double(draws), 6000.0 / 66000, 0.01);
}

TEST(RandomBelow, CoversTheWholeRangeEvenly) {
  platform::SeedRand(8);
  std::vector<int> counts(7);
  // 32768 = 7 * 4681 + 1, so only the draw 32767 is thrown away and repeated.
  for (int i = 0; i < 70000; ++i) ++counts[static_cast<std::size_t>(RandomBelow(7))];
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
}

}  // namespace
