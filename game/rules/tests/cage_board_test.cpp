#include <gtest/gtest.h>

#include <map>

#include "pet/string_table.h"
#include "rules_fixture.h"

namespace {

constexpr int kCurrent = 0;
constexpr int kMotherSex = 2;

// Cage 0 is the current one with one hamster; cage 1 a mother and a male;
// cage 2 full; cage 3 one hamster; cage 4's slot 0 out walking, its slot 1
// at home; cages 5 to 7 empty; two hamsters wait.
class CageBoardTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    AddHamster(Room(0), 1, "a");
    AddHamster(Room(1), kMotherSex, "b");
    AddHamster(Room(1), 1, "c");
    AddHamster(Room(2), 1, "d");
    AddHamster(Room(2), 0, "e");
    AddHamster(Room(3), 0, "f");
    AddHamster(Room(4), 0, "g");
    AddHamster(Room(4), 1, "h");
    ASSERT_TRUE(Room(4).Desert(0));
    AddWaiting("i");
    AddWaiting("j");
  }

  void AddWaiting(const std::string& folder) {
    auto hamster = std::make_unique<CHamsterFigure>();
    hamster->GetRecord().SetFolder(folder);
    hamster->GetRecord().SetTexture("e1");
    hamster->GetRecord().SetCharacter(1);
    std::filesystem::create_directories(Path("rooms/" + folder));
    ASSERT_TRUE(hamster->GetRecord().Save());
    ASSERT_TRUE(m_board.AddWaiting(hamster));
  }

  std::string FolderAt(int index) const {
    const CHamsterFigure* hamster = m_board.HamsterAt(index);
    return hamster != nullptr ? hamster->GetRecord().GetFolder() : "";
  }

  int SavedCage(const std::string& folder) const {
    CHamsterRecord record;
    record.SetFolder(folder);
    EXPECT_TRUE(record.Load());
    return record.GetCageIndex();
  }

  CageBoard m_board{m_table};
};

struct RuleCase {
  int index;
  bool allowed;
  std::string status;
};

template <std::size_t N, typename Judge>
void ExpectVerdicts(const RuleCase (&cases)[N], Judge judge) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.index);
    const DragVerdict verdict = judge(c.index);
    EXPECT_EQ(verdict.allowed, c.allowed);
    EXPECT_EQ(verdict.status, c.status);
  }
}

TEST_F(CageBoardTest, WhichHamstersMayBeDragged) {
  const RuleCase cases[] = {
      {0, false, "屋頂是紅色的籠子裡的黃金鼠不能移動"},
      {2, false, StringTableText(2210)},
      {3, true, ""},
      {8, false, StringTableText(2261)},
      {9, true, ""},
      {11, false, ""},
      {16, true, ""},
      {17, true, ""},
      {18, false, ""},
      {-1, false, ""},
      {40, false, ""},
  };
  ExpectVerdicts(cases, [&](int index) { return m_board.CanDrag(index, kCurrent); });
}

TEST_F(CageBoardTest, WhereAHamsterMayBeDropped) {
  const RuleCase cases[] = {
      {0, false, "不能移動到屋頂是紅色的籠子"},
      {1, false, ""},
      {2, false, ""},
      {3, true, ""},
      // The walking hamster's cage keeps its slot free while anyone is home.
      {4, false, ""},
      {5, true, ""},
      {kDropWaitingRow, true, ""},
      {kNoTarget, false, ""},
      {8, false, ""},
  };
  ExpectVerdicts(cases, [&](int index) { return m_board.CanDrop(index, kCurrent); });
}

TEST_F(CageBoardTest, TheWalkingHamsterShowsInItsSlotAndCounts) {
  EXPECT_TRUE(m_board.IsWalkingSlot(8));
  EXPECT_EQ(FolderAt(8), "g");
  EXPECT_FALSE(m_board.IsWalkingSlot(9));
  EXPECT_EQ(m_board.CountHamsters(), 8);
  std::vector<std::string> folders = m_board.FoldersInUse();
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
  // The walker is no cage hamster to move.
  EXPECT_FALSE(m_board.MoveHamster(8, 5));
  EXPECT_EQ(FolderAt(8), "g");
}

TEST_F(CageBoardTest, AHamsterMovesFromCageToCageWithItsRecord) {
  ASSERT_TRUE(m_board.MoveHamster(3, 5));
  EXPECT_EQ(Room(1).GetHamsterCount(), 1);
  EXPECT_EQ(FolderAt(10), "c");
  EXPECT_EQ(Room(5).GetHamster(1)->GetRecord().GetCageIndex(), 5);
  EXPECT_EQ(SavedCage("c"), 5);
  EXPECT_EQ(m_ui.Count("cage 1"), 0);  // the dialog redraws its own icons
}

TEST_F(CageBoardTest, IntoTheWalkersCageAHamsterTakesTheOtherSlot) {
  // Cage 4's own hamster goes to the waiting row; its record names a cage
  // with room, its own.
  ASSERT_TRUE(m_board.MoveHamster(9, kDropWaitingRow));
  EXPECT_EQ(m_board.GetWaitingCount(), 3);
  EXPECT_EQ(FolderAt(18), "h");
  EXPECT_EQ(SavedCage("h"), 4);
  EXPECT_TRUE(m_board.CanDrop(4, kCurrent).allowed);

  ASSERT_TRUE(m_board.MoveHamster(16, 4));
  EXPECT_EQ(Room(4).GetHamster(1), nullptr);
  EXPECT_EQ(FolderAt(9), "i");
  EXPECT_EQ(SavedCage("i"), 4);
  EXPECT_EQ(FolderAt(16), "j");
  EXPECT_EQ(FolderAt(17), "h");
  EXPECT_EQ(m_board.GetWaitingCount(), 2);
}

TEST_F(CageBoardTest, AWaitingHamsterDroppedOnTheRowMovesToItsEnd) {
  ASSERT_TRUE(m_board.MoveHamster(16, kDropWaitingRow));
  EXPECT_EQ(FolderAt(16), "j");
  EXPECT_EQ(FolderAt(17), "i");
  EXPECT_EQ(m_board.GetWaitingCount(), 2);
}

TEST_F(CageBoardTest, AFullRowRefusesEveryDropAndEveryNewHamster) {
  for (const char* folder : {"k", "l", "m", "n", "o"}) AddWaiting(folder);
  ASSERT_EQ(m_board.GetWaitingCount(), kWaitingRowSize);
  EXPECT_FALSE(m_board.CanDrop(kDropWaitingRow, kCurrent).allowed);
  EXPECT_TRUE(m_board.CanDrag(22, kCurrent).allowed);

  auto extra = std::make_unique<CHamsterFigure>();
  EXPECT_FALSE(m_board.AddWaiting(extra));
  EXPECT_TRUE(extra);
  EXPECT_EQ(m_board.GetWaitingCount(), kWaitingRowSize);

  EXPECT_FALSE(m_board.CheckImportRoom());
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2183)});
}

TEST_F(CageBoardTest, NoImportWhenTheGameHoldsSixteenHamsters) {
  EXPECT_TRUE(m_board.CheckImportRoom());
  AddHamster(Room(3), 1, "k");
  AddHamster(Room(5), 1, "l");
  AddHamster(Room(5), 1, "m");
  AddHamster(Room(6), 1, "n");
  AddHamster(Room(6), 1, "o");
  EXPECT_TRUE(m_board.CheckImportRoom());
  AddHamster(Room(7), 1, "p");
  EXPECT_FALSE(m_board.CheckImportRoom());
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2182)});
}

TEST_F(CageBoardTest, RemovingFromTheRowClosesTheGap) {
  AddWaiting("k");
  EXPECT_EQ(m_board.RemoveWaiting(1)->GetRecord().GetFolder(), "j");
  EXPECT_EQ(FolderAt(16), "i");
  EXPECT_EQ(FolderAt(17), "k");
  EXPECT_EQ(FolderAt(18), "");
  EXPECT_EQ(m_board.RemoveWaiting(5), nullptr);
  EXPECT_EQ(m_board.GetWaitingCount(), 2);
}

// The game killed while a hamster waits whose slot another took: every
// saved record names a cage with room for it, so the next start loads them
// all (a full cage would leave the last one read unloaded and out of sight).
TEST_F(CageBoardTest, AWaitingHamsterWhoseSlotWasTakenIsSavedForACageWithRoom) {
  ASSERT_TRUE(m_board.MoveHamster(4, kDropWaitingRow));  // d leaves the full cage 2
  ASSERT_TRUE(m_board.MoveHamster(6, 2));                 // f takes its slot
  std::map<int, int> named;
  for (const char* folder : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) ++named[SavedCage(folder)];
  for (const auto& [cage, records] : named) EXPECT_LE(records, kRoomSlots) << "cage " << cage;
  EXPECT_NE(SavedCage("d"), 2);
  EXPECT_EQ(SavedCage("f"), 2);
}

TEST_F(CageBoardTest, HamstersStillWaitingAtTheEndAreSavedForCagesWithRoom) {
  // Cage 0 has one free slot, cage 3 one, cage 4 none (its walker's slot
  // stays free), cages 5 to 7 two each: more room than hamsters.
  for (const char* folder : {"k", "l", "m", "n", "o"}) AddWaiting(folder);
  m_board.SettleWaitingOnDisk();
  const std::vector<int> expected = {0, 3, 5, 5, 6, 6, 7};
  const std::vector<std::string> folders = {"i", "j", "k", "l", "m", "n", "o"};
  for (std::size_t i = 0; i < folders.size(); ++i) EXPECT_EQ(SavedCage(folders[i]), expected[i]) << folders[i];
}

}  // namespace
