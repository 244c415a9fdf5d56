/*
 * Checks how new hamsters pass from a pending list into the waiting row of a cage board, and how
 * hamsters given away can be brought back until then. The list and the board work on the same room
 * table, so a gift from a cage shows in the room at once. A gift stays in the undo list with its
 * folder on disk; RestoreFromUndo puts it back, while a successful HandOver deletes its folder for
 * good.
 */
#include "game/rules/naming_list.h"

#include <gtest/gtest.h>

#include "pet/hamster_figure.h"
#include "pet/room_globals.h"
#include "rules_fixture.h"

namespace {

class NamingListTest : public RulesTest {
 protected:
  // A new hamster with its folder and record on disk, as a grown baby is.
  std::unique_ptr<CHamsterFigure> NewHamster(const std::string& folder, const std::string& name = "") {
    // Room 7 is only a stopover: the hamster is caged there to get its folder and record, then
    // taken out again, so the caller owns it and the slot is free for the next call.
    CHamsterRecord& caged = AddHamster(Room(7), 0, folder);
    caged.SetName(name);
    const int slot = caged.GetSlot();
    return Room(7).TakeHamster(slot);
  }

  bool FolderExists(const std::string& folder) const { return std::filesystem::exists(Path("rooms/" + folder)); }

  // Both can use the room table here because the RulesTest constructor fills it before the members
  // of a derived class are built.
  NamingList m_list{m_table};
  CageBoard m_board{m_table};
};

// Two limits apply: caged, waiting and pending together may be at most 16, waiting and pending
// together at most 7. So 14 + 0 + 3 = 17 is refused by the first, and 5 + 3 = 8 by the second
// although the game is nearly empty.
TEST_F(NamingListTest, TheHandOverNeedsRoomInTheGameAndInTheWaitingRow) {
  struct Case {
    const char* what;
    int caged;
    int waiting;
    int pending;
    int verdict;
  };
  const Case cases[] = {
      {"3 new with 13 in the game", 13, 0, 3, kNamingOk},
      {"3 new with 14 in the game", 14, 0, 3, kStrNoRoomForNew},
      {"7 new with an empty row", 0, 0, 7, kNamingOk},
      {"8 new do not fit the row", 0, 0, 8, kStrNoRoomForNew},
      {"the waiting ones count in the row", 0, 5, 3, kStrNoRoomForNew},
      {"and in the game", 10, 3, 3, kNamingOk},
      {"one too many with the waiting", 10, 4, 3, kStrNoRoomForNew},
      {"nothing pending", 16, 0, 0, kNamingOk},
  };
  // One folder letter per hamster, taken in order; the largest cases use 17 of the 25.
  const std::string letters = "abcdefghijklmnoprstuvwxyz";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share one fixture, so cages and folders are emptied first; the hamsters taken out are
    // dropped.
    for (auto& room : m_rooms) {
      for (int slot = 0; slot < kRoomSlots; ++slot) room->TakeHamster(slot);
    }
    std::filesystem::remove_all(Path("rooms"));
    // A new list and board for each case, as the fixture's own would carry hamsters over to the
    // next one.
    NamingList list(m_table);
    CageBoard board(m_table);
    std::size_t next = 0;
    // Two hamsters to a cage: 14 fill cages 0 to 6, 16 fill all eight.
    for (int i = 0; i < c.caged; ++i) AddHamster(Room(i / 2), 1, std::string(1, letters[next++]));
    for (int i = 0; i < c.waiting; ++i) {
      auto hamster = std::make_unique<CHamsterFigure>();
      hamster->GetRecord().SetFolder(std::string(1, letters[next++]));
      ASSERT_TRUE(board.AddWaiting(hamster));
    }
    for (int i = 0; i < c.pending; ++i) {
      auto hamster = std::make_unique<CHamsterFigure>();
      hamster->GetRecord().SetFolder(std::string(1, letters[next++]));
      // Without a name the verdict could be kStrNameMissing instead of the one about room.
      hamster->GetRecord().SetName("n");
      list.AddPending(std::move(hamster));
    }
    EXPECT_EQ(list.CheckHandOver(board, false), c.verdict);
    EXPECT_EQ(list.HandOver(board, false), c.verdict == kNamingOk);
    // A refused hand-over loses nobody.
    EXPECT_EQ(list.GetPendingCount() + board.GetWaitingCount(), c.pending + c.waiting);
    EXPECT_EQ(list.GetPendingCount(), c.verdict == kNamingOk ? 0 : c.pending);
  }
}

TEST_F(NamingListTest, AMissingNameStopsTheHandOver) {
  m_list.AddPending(NewHamster("b", "ハム"));
  m_list.AddPending(NewHamster("c", ""));
  EXPECT_EQ(m_list.CheckHandOver(m_board, false), kStrNameMissing);
  m_list.GetPending(1)->GetRecord().SetName("チビ");
  // Both records have names by now, so this refusal comes from the second argument alone.
  EXPECT_EQ(m_list.CheckHandOver(m_board, true), kStrNameMissing);
  ASSERT_TRUE(m_list.HandOver(m_board, false));
  ASSERT_EQ(m_board.GetWaitingCount(), 2);
  // The waiting row keeps the order of the pending list.
  EXPECT_EQ(m_board.HamsterAt(kFirstWaitingIndex)->GetRecord().GetFolder(), "b");
  EXPECT_EQ(m_board.HamsterAt(kFirstWaitingIndex + 1)->GetRecord().GetFolder(), "c");
}

TEST_F(NamingListTest, APendingGiftIsUndoneOrMadeFinalAtTheHandOver) {
  m_list.AddPending(NewHamster("b", "ハム"));
  m_list.AddPending(NewHamster("c", "チビ"));
  ASSERT_TRUE(m_list.GiveAwayPending(0));
  // An index past the end is refused and leaves the list as it was.
  EXPECT_FALSE(m_list.GiveAwayPending(5));
  EXPECT_EQ(m_list.GetPendingCount(), 1);
  // Its letter stays in use until the gift is final.
  EXPECT_EQ(m_list.HeldFolders(), (std::vector<std::string>{"c", "b"}));
  EXPECT_TRUE(FolderExists("b"));

  // A restored gift goes to the end of the list: "b" was at index 0 and comes back at 1, which is
  // why the next gift uses index 1.
  m_list.RestoreFromUndo();
  ASSERT_EQ(m_list.GetPendingCount(), 2);
  EXPECT_EQ(m_list.GetPending(1)->GetRecord().GetFolder(), "b");
  EXPECT_EQ(m_list.GetUndoCount(), 0);

  ASSERT_TRUE(m_list.GiveAwayPending(1));
  ASSERT_TRUE(m_list.HandOver(m_board, false));
  EXPECT_FALSE(FolderExists("b"));
  EXPECT_TRUE(FolderExists("c"));
  EXPECT_EQ(m_board.GetWaitingCount(), 1);
  EXPECT_EQ(m_list.GetUndoCount(), 0);
}

TEST_F(NamingListTest, ACagedGiftComesBackIntoItsOwnSlot) {
  AddHamster(Room(2), 1, "a");
  CHamsterRecord& second = AddHamster(Room(2), 0, "b");
  // GetSlot and GiveAwayFromCage count slots from 0, GetHamster counts from 1: "b" has slot 1 and
  // is GetHamster(2).
  ASSERT_EQ(second.GetSlot(), 1);
  ASSERT_EQ(m_list.GiveAwayFromCage(2, 1), kNamingOk);
  EXPECT_EQ(Room(2).GetHamster(2), nullptr);
  EXPECT_EQ(Room(2).GetHamsterCount(), 1);
  EXPECT_TRUE(FolderExists("b"));

  // The first slot empties meanwhile: "b" still goes back into the second.
  ASSERT_EQ(m_list.GiveAwayFromCage(2, 0), kNamingOk);
  EXPECT_EQ(Room(2).GetHamsterCount(), 0);
  // One call brings back both gifts, not just the latest.
  m_list.RestoreFromUndo();
  ASSERT_NE(Room(2).GetHamster(1), nullptr);
  ASSERT_NE(Room(2).GetHamster(2), nullptr);
  EXPECT_EQ(Room(2).GetHamster(1)->GetRecord().GetFolder(), "a");
  EXPECT_EQ(Room(2).GetHamster(2)->GetRecord().GetFolder(), "b");
  EXPECT_EQ(Room(2).GetHamster(2)->GetRecord().GetSlot(), 1);
}

TEST_F(NamingListTest, ACagedGiftMadeFinalLeavesThroughTheRoom) {
  AddHamster(Room(3), 1, "a");
  ASSERT_EQ(m_list.GiveAwayFromCage(3, 0), kNamingOk);
  // The cage is already empty, but the letter must not be reused while the gift can be undone.
  EXPECT_EQ(m_list.HeldFolders(), std::vector<std::string>{"a"});
  ASSERT_TRUE(m_list.HandOver(m_board, false));
  EXPECT_EQ(Room(3).GetHamsterCount(), 0);
  EXPECT_FALSE(FolderExists("a"));
  EXPECT_TRUE(m_list.HeldFolders().empty());
}

TEST_F(NamingListTest, AMotherIsNotGivenAway) {
  // The 2 is the sex value of a mother.
  AddHamster(Room(1), 2, "a");
  EXPECT_EQ(m_list.GiveAwayFromCage(1, 0), kStrMotherStays);
  EXPECT_EQ(Room(1).GetHamsterCount(), 1);
  EXPECT_EQ(m_list.GetUndoCount(), 0);
  // An empty slot gives nothing away.
  EXPECT_EQ(m_list.GiveAwayFromCage(1, 1), kNamingOk);
  EXPECT_EQ(m_list.GetUndoCount(), 0);
}

TEST_F(NamingListTest, AReturnWaitingForTheRoomCompletesWhenAGiftEmptiesIt) {
  AddHamster(Room(4), 1, "a");
  CHamsterRecord& walker = AddHamster(Room(4), 0, "b");
  // Sets up by hand a hamster from the second slot of cage 4 that is out walking and waits to
  // return: the global owns the figure, and the flag marks the room as waiting for it.
  g_pWalkingHamster = Room(4).TakeHamster(walker.GetSlot());
  g_nWalkingCage = 4;
  g_nWalkingSlot = 1;
  Room(4).m_bReturnPending = true;
  // Giving away the hamster in the first slot finishes the return within the same call: the walker
  // lands in its own slot, and both the global and the flag are cleared.
  ASSERT_EQ(m_list.GiveAwayFromCage(4, 0), kNamingOk);
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_FALSE(Room(4).m_bReturnPending);
  ASSERT_NE(Room(4).GetHamster(2), nullptr);
  EXPECT_EQ(Room(4).GetHamster(2)->GetRecord().GetFolder(), "b");
  // Undone, the gift takes its own slot beside the one that came home.
  m_list.RestoreFromUndo();
  ASSERT_NE(Room(4).GetHamster(1), nullptr);
  EXPECT_EQ(Room(4).GetHamster(1)->GetRecord().GetFolder(), "a");
}

}  // namespace
