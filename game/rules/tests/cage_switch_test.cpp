/*
 * Checks which cage SwitchShownCage settles on and which cages it asks for, with a callback that
 * fails only for cage 5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/cage_switch.h"

namespace {

TEST(CageSwitchTest, AFailedSwitchShowsThePreviousCageAgain) {
  std::vector<int> shown;
  auto show = [&](int cage) {
    shown.push_back(cage);
    return cage != 5;
  };
  EXPECT_EQ(SwitchShownCage(2, 3, show), 3);
  EXPECT_EQ(shown, std::vector<int>{3});

  shown.clear();
  EXPECT_EQ(SwitchShownCage(3, 5, show), 3);
  EXPECT_EQ(shown, (std::vector<int>{5, 3}));

  // The current cage, 8 and -1 must be turned away before the callback runs.
  shown.clear();
  EXPECT_EQ(SwitchShownCage(3, 3, show), 3);
  EXPECT_EQ(SwitchShownCage(3, 8, show), 3);
  EXPECT_EQ(SwitchShownCage(3, -1, show), 3);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
