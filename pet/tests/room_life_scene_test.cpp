// The life cycle in the cage that is shown: hamsters that leave release their
// scene, and the cage goes on stepping without them.

#include <gtest/gtest.h>

#include "pet/hamster_brain.h"
#include "pet/life_constants.h"
#include "pet/life_hooks.h"
#include "platform/core/processes.h"
#include "room_fixture.h"

namespace {

// Keeps the kind of each call, and a scene's sound, in one list, so that the tests can check that
// the picture is drawn before a scene plays.
struct SceneRecorder : SceneHook {
  void PlayScene(int, const std::string& sound, const std::string&, const SceneHamster&) override {
    calls.push_back("scene " + sound);
  }
  void ShowNotice(const std::string&, const std::string&) override { calls.push_back("notice"); }
  void ShowRoomPicture() override { calls.push_back("picture"); }
  std::vector<std::string> calls;
};

class ShownCageLifeTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    SetSceneHook(&m_scenes);
    // A start of the desktop program ends in m_processes, whose result a test can set to failure.
    platform::SetProgramProcesses(&m_processes);
    g_fDeathFactor = 0.5;
    WriteBytes("sl/pip", "the desktop program");
    WriteBytes("sl/data/figure.t", "the default coat");
    WriteBytes("3d/hamster/figure.t", "the default coat");
    // Slot 0 stays and slot 1 leaves: Desert(1) means the second hamster, which GetHamster calls
    // 2.
    m_pStaying = AddHamster(m_room, 1);
    m_pLeaving = AddHamster(m_room, 0);
    m_pLeaving->GetRecord().SetFolder("b");
    WriteBytes("rooms/b/hamster.dat", "record");
    ASSERT_TRUE(m_room.Create());
    m_room.Step();
  }
  void TearDown() override {
    // Both pointers lead to members of the fixture, so they are cleared before those members go.
    SetSceneHook(nullptr);
    platform::SetProgramProcesses(nullptr);
    RoomTest::TearDown();
  }

  // The staying hamster still has its scene and the cage keeps stepping.
  void ExpectCageStepsOn() {
    ASSERT_NE(m_pStaying->GetBrain(), nullptr);
    // 40 steps at speed 1 outlast an idle motion of 39 frames, so the staying hamster has to pick
    // its next action with the state that the test left behind.
    for (int i = 0; i < 40; ++i) m_room.Step();
    EXPECT_GT(CountPixels(m_room.GetPicture(), kHamsterColour.As555()), 0);
  }

  SceneRecorder m_scenes;
  platform::RecordingProcesses m_processes;
  CRoom m_room{0};
  CHamsterFigure* m_pStaying = nullptr;
  CHamsterFigure* m_pLeaving = nullptr;
};

// The hamster itself lives on in g_pWalkingHamster; only its brain and model go, since they belong
// to the cage on show.
TEST_F(ShownCageLifeTest, AWalkerLeavesWithoutItsSceneAfterTheCageIsDrawnOnce) {
  ASSERT_TRUE(m_room.Desert(1));
  EXPECT_EQ(m_scenes.calls, (std::vector<std::string>{"picture", "scene desertion.wav"}));
  ASSERT_EQ(g_pWalkingHamster.get(), m_pLeaving);
  EXPECT_EQ(m_pLeaving->GetBrain(), nullptr);
  EXPECT_EQ(m_pLeaving->GetModel(), nullptr);
  ExpectCageStepsOn();
}

// The pointer is compared, not just the count: the very same hamster must be back in its slot, and
// the global must be empty again.
TEST_F(ShownCageLifeTest, AWalkerWhoseProgramFailsComesBackWithItsScene) {
  m_processes.SetResult(false);
  EXPECT_FALSE(m_room.Desert(1));
  ASSERT_EQ(m_room.GetHamster(2), m_pLeaving);
  EXPECT_NE(m_pLeaving->GetBrain(), nullptr);
  EXPECT_NE(m_pLeaving->GetModel(), nullptr);
  EXPECT_FALSE(g_pWalkingHamster);
  ExpectCageStepsOn();
}

TEST_F(ShownCageLifeTest, BothHamstersGoToTheirOwnStartCells) {
  CHamsterBrain* first = m_pStaying->GetBrain();
  CHamsterBrain* second = m_pLeaving->GetBrain();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const auto isStartCell = [](const GridPos& p) { return p.z == 0 && (p.x == 1 || p.x == 2) && p.y <= 1; };
  for (int i = 0; i < 30; ++i) {
    // Both begin in one cell that is no start cell, so a hamster left where it was, or two put in
    // the same cell, fails the checks.
    first->m_pos = GridPos{0, 2, 1};
    second->m_pos = GridPos{0, 2, 1};
    m_room.PlaceHamstersAtStart();
    EXPECT_TRUE(isStartCell(first->m_pos));
    EXPECT_TRUE(isStartCell(second->m_pos));
    EXPECT_NE(first->m_pos, second->m_pos);
  }
}

TEST_F(ShownCageLifeTest, ADeathInTheShownCageSetsTheMenuPanelAndTheCageStepsOn) {
  m_pLeaving->GetRecord().SetVitality(-100);
  m_room.CheckDeath();
  EXPECT_EQ(m_room.GetHamsterCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/b")));
  EXPECT_EQ(m_scenes.calls, (std::vector<std::string>{"notice", "scene death.wav"}));
  EXPECT_EQ(m_ui.calls, (std::vector<std::string>{"names", "cage 0", "cage 0", "panel cage 0"}));
  ExpectCageStepsOn();
}

}  // namespace
