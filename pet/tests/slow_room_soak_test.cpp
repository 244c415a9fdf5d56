// Two furnished cages with shelves up to the top level, each with a male and
// a female, left to live on their own with the game folder's own content, the
// shown cage switching now and then. The long run is tools/cage_soak.

#include <gtest/gtest.h>

#include <filesystem>

#include "pet/room_globals.h"
#include "pet/room_sample.h"
#include "pet/room_soak.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/random.h"

namespace {

// No action of the game's content runs this long.
constexpr int kLongestMotionTicks = 1'000;

TEST(RoomSoakTest, TwoFurnishedCagesLiveThirtyThousandTicks) {
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(COZUMO_GAME_DIR) / "dat" / "PIPBEH.qd"))
      << "build the game folder first";
  platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
  platform::TestClock clock{1'700'000'000};
  platform::SetProgramClock(&clock);
  platform::SeedRand(22);
  g_bSe = false;
  g_bBgm = false;
  g_nSpeed = 2;
  ASSERT_TRUE(LoadCageWorldTables());

  SampleCage cages(2);
  const SoakFigures figures = SoakSampleCages(cages, 30'000, 5'000);
  EXPECT_TRUE(figures.Sound()) << figures.firstProblem;
  EXPECT_EQ(figures.messages, 0);
  EXPECT_EQ(figures.closeRequests, 0);
  EXPECT_EQ(figures.failedScenes, 0);
  EXPECT_EQ(figures.outOfLimits, 0);
  EXPECT_EQ(figures.outsideGrid, 0);
  EXPECT_EQ(figures.cageSwitches, 5);
  EXPECT_EQ(figures.standstills, 0);
  EXPECT_LT(figures.longestMotion, kLongestMotionTicks) << "a hamster's motion never ended";
  EXPECT_LT(figures.longestAction, 5'000) << "a hamster stopped acting";
  EXPECT_GT(figures.eaten, 0) << "nobody ate";
  EXPECT_TRUE(figures.climbed) << "nobody climbed";
  EXPECT_TRUE(figures.reachedTop) << "nobody climbed to the top level";
  EXPECT_TRUE(figures.cameDown) << "nobody came down from the top level";
  EXPECT_TRUE(figures.met) << "they never met";
  EXPECT_TRUE(figures.played) << "nobody played";

  platform::SetProgramClock(nullptr);
}

}  // namespace
