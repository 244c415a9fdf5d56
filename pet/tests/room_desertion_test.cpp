/*
 * Checks how CRoom::Desert sends a hamster out of its cage onto the desktop. A successful call
 * moves the hamster into the global g_pWalkingHamster, notes its cage and slot, copies its coat
 * over the desktop's figure.t and starts the desktop program. The fixture lays out these files in
 * the test folder and records process starts instead of running them. The refusal and failure
 * tests then check that room, globals and coat file end as they began.
 */
#include <gtest/gtest.h>

#include "life_fixture.h"
#include "platform/core/processes.h"

namespace {

class DesertionTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    platform::SetProgramProcesses(&m_processes);
    // The contents differ so that the bytes of sl/data/figure.t tell whose coat is there.
    WriteBytes("3d/hamster/e1.qd", "the coat of e1");
    WriteBytes("3d/hamster/figure.t", "the default coat");
    WriteBytes("sl/data/figure.t", "the default coat");
    WriteBytes("sl/pip", "the desktop program");
    AddHamster(m_room, 1, "a");
    m_pWalker = &AddHamster(m_room, 0, "b");
  }
  void TearDown() override {
    // The global must let go of m_processes before the fixture that owns it is destroyed.
    platform::SetProgramProcesses(nullptr);
    LifeTest::TearDown();
  }

  // The room, the walk and the desktop's coat are as they were.
  void ExpectNothingChanged() {
    EXPECT_EQ(m_room.GetHamsterCount(), 2);
    // Comparing addresses shows that the very same record is still there, not an equal copy.
    EXPECT_EQ(&m_room.GetHamster(2)->GetRecord(), m_pWalker);
    EXPECT_EQ(m_pWalker->GetSlot(), 1);
    EXPECT_EQ(g_nWalkingCage, -1);
    EXPECT_EQ(g_nWalkingSlot, -1);
    EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the default coat");
    EXPECT_TRUE(m_processes.Log().empty());
    EXPECT_TRUE(m_ui.calls.empty());
  }

  platform::RecordingProcesses m_processes;
  CRoom m_room{4};
  CHamsterRecord* m_pWalker = nullptr;
};

TEST_F(DesertionTest, AHamsterLeavesWithItsCoatAndTheDesktopProgramStarts) {
  // Set beforehand so that the later check proves a departure clears it.
  m_room.m_bPairStarted = true;
  ASSERT_TRUE(m_room.Desert(1));
  EXPECT_EQ(m_room.GetHamsterCount(), 1);
  // Desert counts slots from 0 but GetHamster from 1, so Desert(1) empties GetHamster(2).
  EXPECT_EQ(m_room.GetHamster(2), nullptr);
  ASSERT_TRUE(g_pWalkingHamster);
  EXPECT_EQ(&g_pWalkingHamster->GetRecord(), m_pWalker);
  EXPECT_EQ(g_nWalkingCage, 4);
  EXPECT_EQ(g_nWalkingSlot, 1);
  EXPECT_FALSE(m_room.m_bPairStarted);
  EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the coat of e1");
  ASSERT_EQ(m_processes.Log().size(), 1u);
  EXPECT_EQ(m_processes.Log()[0].program, Path("sl/pip"));
  EXPECT_TRUE(m_processes.Log()[0].arguments.empty());
  EXPECT_EQ(m_processes.Log()[0].workingFolder, m_folder);
  // A cage not shown draws nothing before the scene.
  EXPECT_EQ(m_ui.calls, std::vector<std::string>{"scene 2000 desertion.wav desertion"});
  EXPECT_TRUE(ShownTexts().empty());

  // While it is out no other hamster leaves.
  m_ui.calls.clear();
  EXPECT_FALSE(m_room.Desert(0));
  EXPECT_EQ(m_room.GetHamsterCount(), 1);
  EXPECT_EQ(m_processes.Log().size(), 1u);
  EXPECT_TRUE(m_ui.calls.empty());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(DesertionTest, AnEmptySlotChangesNothing) {
  CRoom room(5);
  AddHamster(room, 1, "c");
  // Only slot 0 is filled: 1 is vacant, while 2 and -1 lie outside the cage's two slots.
  EXPECT_FALSE(room.Desert(1));
  EXPECT_FALSE(room.Desert(2));
  EXPECT_FALSE(room.Desert(-1));
  EXPECT_EQ(room.GetHamsterCount(), 1);
  EXPECT_TRUE(m_processes.Log().empty());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(DesertionTest, ABusyPairRefusesAWalkWithAMessageAndARunawaySilently) {
  m_room.m_bPairBusy = true;
  EXPECT_FALSE(m_room.Desert(1));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"這2隻正在忙。請稍候一下下"});
  EXPECT_FALSE(m_room.Desert(1, CRoom::DesertCause::Runaway));
  // Still the one text from the walk, so the runaway added none.
  EXPECT_EQ(ShownTexts().size(), 1u);
  EXPECT_TRUE(m_room.m_bPairBusy);
  ExpectNothingChanged();
}

TEST_F(DesertionTest, ACoatThatCannotBeCopiedChangesNothing) {
  std::filesystem::remove(Path("3d/hamster/e1.qd"));
  EXPECT_FALSE(m_room.Desert(1));
  ExpectNothingChanged();

  // Nor does a desktop folder that is not there.
  WriteBytes("3d/hamster/e1.qd", "the coat of e1");
  std::filesystem::remove_all(Path("sl/data"));
  EXPECT_FALSE(m_room.Desert(1));
  // ExpectNothingChanged reads figure.t, which went with the folder, so the state is checked piece
  // by piece.
  EXPECT_EQ(m_room.GetHamsterCount(), 2);
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_TRUE(m_processes.Log().empty());
}

TEST_F(DesertionTest, AMissingDesktopProgramChangesNothing) {
  std::filesystem::remove(Path("sl/pip"));
  EXPECT_FALSE(m_room.Desert(1));
  ExpectNothingChanged();
}

TEST_F(DesertionTest, AProgramThatFailsToStartPutsTheHamsterBack) {
  m_processes.SetResult(false);
  EXPECT_FALSE(m_room.Desert(1, CRoom::DesertCause::Runaway));
  // The failed start is logged too, so ExpectNothingChanged, which wants an empty log, does not
  // fit here.
  EXPECT_EQ(m_processes.Log().size(), 1u);
  EXPECT_EQ(m_room.GetHamsterCount(), 2);
  EXPECT_EQ(&m_room.GetHamster(2)->GetRecord(), m_pWalker);
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_EQ(g_nWalkingCage, -1);
  EXPECT_EQ(g_nWalkingSlot, -1);
  // The default coat must be back even though the start came to be tried.
  EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the default coat");
}

}  // namespace
