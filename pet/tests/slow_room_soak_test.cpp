// Two cages, each with a male and a female, left to live on their own with
// the game folder's own content, the shown cage switching now and then: the
// furnished sample cage with shelves up to the top level, and close quarters
// where a hungry pair is now and then set face to face. The long run is
// tools/cage_soak.

#include <gtest/gtest.h>

#include <filesystem>

#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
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
constexpr int kCloseQuarters = 1;
constexpr int kLookEvery = 20;
constexpr int kFaceToFaceEvery = 500;
constexpr int kHungry = 30;

// Both hamsters of close quarters stand at the ends of their row, facing the
// free cell between them, and start afresh as when a cage comes into view:
// their next decision is a joint one that sees the meeting, which a hamster
// seldom lets pass. Whatever the seed and the tables' weights, a few of these
// bring a meeting about. Done only in the middle of both motions, so that the
// fresh start is seen as one.
void SetFaceToFace(CRoom& room) {
  const GridPos ends[] = {{0, 1, 0}, {2, 1, 0}};
  const int facings[] = {2, 4};
  for (int n = 1; n <= 2; ++n) {
    if (room.GetHamster(n)->m_nFrame <= 2 * g_nSpeed) return;
  }
  for (int n = 1; n <= 2; ++n) {
    CHamsterBrain& brain = *room.GetHamster(n)->GetBrain();
    brain.m_pos = ends[n - 1];
    brain.m_nFacing = facings[n - 1];
    brain.m_szAction = IdleActionForFacing(brain.m_nFacing);
  }
  room.m_bRedraw = true;
}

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
  AddUpperShelves(cages.Room(0));
  CRoom& quarters = cages.Room(kCloseQuarters);
  FurnishCloseQuarters(quarters);
  // A hungry pair there eats from its tray; a full one would not.
  for (int n = 1; n <= 2; ++n) quarters.GetHamster(n)->GetRecord().SetHunger(kHungry);
  bool metInQuarters = false;
  const SoakFigures figures = SoakSampleCages(cages, 30'000, 5'000, kLookEvery, [&](std::int64_t tick) {
    if (!quarters.HasScene()) return;
    metInQuarters = metInQuarters || quarters.m_bPairBusy;
    if (!metInQuarters && tick % kFaceToFaceEvery == 0) SetFaceToFace(quarters);
  });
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
  EXPECT_TRUE(metInQuarters) << "the pair set face to face never met";
  EXPECT_TRUE(figures.played) << "nobody played";

  platform::SetProgramClock(nullptr);
}

}  // namespace
