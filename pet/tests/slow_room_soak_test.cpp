// A furnished cage with a male and a female and shelves up to the top level,
// left to live on its own for 50,000 ticks with the game folder's own content.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "pet/ui_hooks.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

namespace {

constexpr int kTicks = 50'000;
// No action of the game's content runs this long.
constexpr int kLongestMotionTicks = 1'000;

struct CloseCounter : MainWindowHook {
  void OnCloseRequested() override { ++requests; }
  int requests = 0;
};

TEST(RoomSoakTest, AFurnishedCageLivesFiftyThousandTicks) {
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(COZUMO_GAME_DIR) / "dat" / "PIPBEH.qd"))
      << "build the game folder first";
  platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
  platform::RecordingMessages messages;
  platform::SetProgramMessages(&messages);
  platform::TestClock clock{1'700'000'000};
  platform::SetProgramClock(&clock);
  platform::SeedRand(20261218);
  CloseCounter window;
  SetMainWindowHook(&window);
  g_bSe = false;
  g_bBgm = false;
  g_nSpeed = 2;

  ASSERT_TRUE(LoadCageWorldTables());
  SampleCage cage;
  CRoom& room = cage.Room();
  AddUpperShelves(room);
  ASSERT_TRUE(room.Create());
  auto* tray = dynamic_cast<CRoomObject*>(room.GetGrid().GetObjectAt(1, 2, 0));
  ASSERT_NE(tray, nullptr);

  int eaten = 0;
  bool climbed = false;
  bool reachedTop = false;
  bool cameDown = false;
  bool met = false;
  bool played = false;
  int lastFrame[2] = {-1, -1};
  int lastMotionEnd[2] = {0, 0};
  for (int tick = 0; tick < kTicks; ++tick) {
    const int food = tray->m_nFood;
    room.Step();
    eaten += food - tray->m_nFood;
    // The keeper tops the tray up now and then.
    if (tray->IsEmpty() && tick % 2000 == 0) {
      tray->FillFood();
      tray->m_bEmptyModel = false;
      LoadRoomObjectAssets(*tray, false);
    }
    met = met || room.m_bPairBusy;
    for (int n = 1; n <= 2; ++n) {
      const CHamsterFigure* hamster = room.GetHamster(n);
      const CHamsterBrain* brain = hamster->GetBrain();
      ASSERT_TRUE(InGrid(brain->m_pos)) << "tick " << tick << ": " << brain->m_szAction;
      // Every hamster is drawn and stepped in every tick, and its motions end.
      const int i = n - 1;
      ASSERT_NE(hamster->m_nFrame, lastFrame[i]) << "hamster " << n << " stands still at tick " << tick << ": "
                                                 << brain->m_szAction << " on level " << brain->m_pos.z;
      if (hamster->m_nFrame < lastFrame[i]) lastMotionEnd[i] = tick;
      ASSERT_LT(tick - lastMotionEnd[i], kLongestMotionTicks) << "hamster " << n << ": " << brain->m_szAction;
      lastFrame[i] = hamster->m_nFrame;
      climbed = climbed || brain->m_pos.z > 0;
      cameDown = cameDown || (reachedTop && brain->m_pos.z < 2);
      reachedTop = reachedTop || brain->m_pos.z == 2;
      played = played || ActionStartsWith(brain->m_szAction, "p-");
    }
    ASSERT_TRUE(messages.Log().empty()) << "tick " << tick << ": " << messages.Log().front().request.text;
    ASSERT_EQ(window.requests, 0) << "tick " << tick;
  }
  EXPECT_GT(eaten, 0) << "nobody ate";
  EXPECT_TRUE(climbed) << "nobody climbed";
  EXPECT_TRUE(reachedTop) << "nobody climbed to the top level";
  EXPECT_TRUE(cameDown) << "nobody came down from the top level";
  EXPECT_TRUE(met) << "they never met";
  EXPECT_TRUE(played) << "nobody played";

  SetMainWindowHook(nullptr);
  platform::SetProgramClock(nullptr);
  platform::SetProgramMessages(nullptr);
}

}  // namespace
