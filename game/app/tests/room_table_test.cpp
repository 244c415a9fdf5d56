/*
 * Checks CRoomTable both directly and through the program-wide functions that reach it, such as
 * ProgramCageSanitation and HamsterFoldersInUse. A table takes its place behind these hooks when
 * it is constructed and gives it up when it is destroyed, so the tests need no set-up call. Panels
 * and holders are attached by plain pointer and stay owned by the test.
 */
#include "game/app/room_table.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "pet/cage_sanitation.h"
#include "pet/hamster_figure.h"
#include "pet/life_hooks.h"
#include "pet/ui_hooks.h"

namespace {

// Keeps the cages it is told about, in order, so a call that should not arrive shows as an extra
// entry.
struct PanelRecorder : MenuPanelHook {
  void SetPetState(int, int) override {}
  void UpdateButtons(int, int) override {}
  void SetCage(int cage) override { cages.push_back(cage); }
  void UpdatePetNames() override {}
  std::vector<int> cages;
};

struct WaitingRow : HamsterHolder {
  std::vector<std::string> HeldFolders() const override { return folders; }
  std::vector<std::string> folders;
};

// Exists in memory only; no record is written under rooms/.
std::unique_ptr<CHamsterFigure> Hamster(const std::string& folder, int cage) {
  auto hamster = std::make_unique<CHamsterFigure>();
  hamster->GetRecord().SetFolder(folder);
  hamster->GetRecord().SetCage(cage);
  return hamster;
}

class RoomTableTest : public AppFolderTest {};

TEST_F(RoomTableTest, StandsBehindEveryHookWhileItLives) {
  {
    CRoomTable rooms;
    EXPECT_EQ(ProgramCageSanitation(), &rooms);
    PanelRecorder panel;
    rooms.AttachMenuPanel(&panel);
    SetMenuPanelCage(3);
    EXPECT_EQ(panel.cages, std::vector<int>{3});
    // The panel is destroyed before the table, being declared after it, so the pointer must be
    // taken back first.
    rooms.AttachMenuPanel(nullptr);
    SetMenuPanelCage(4);
    EXPECT_EQ(panel.cages, std::vector<int>{3});
    // Without a main window nobody can answer, so a later fault may ask again.
    RequestMainWindowClose();
    EXPECT_FALSE(IsCloseRequestPending());
  }
  EXPECT_EQ(ProgramCageSanitation(), nullptr);
  EXPECT_TRUE(HamsterFoldersInUse().empty());
  SetMenuPanelCage(5);  // no table, no panel: nothing happens
}

TEST_F(RoomTableTest, SanitationReachesEachCageAndNothingOutside) {
  CRoomTable rooms;
  ProgramCageSanitation()->SetSanitation(2, 7);
  EXPECT_EQ(rooms.GetRoom(2)->GetSanitation(), 7);
  EXPECT_EQ(ProgramCageSanitation()->GetSanitation(2), 7);
  // Cages run from 0 to 7, so 8 is the first outside: the write is dropped and the read gives 0,
  // not 3.
  ProgramCageSanitation()->SetSanitation(8, 3);
  EXPECT_EQ(ProgramCageSanitation()->GetSanitation(8), 0);
  EXPECT_EQ(rooms.GetRoom(8), nullptr);
  EXPECT_EQ(rooms.GetRoom(-1), nullptr);
}

TEST_F(RoomTableTest, CountsAndFoldersTakeInTheWalkingHamsterAndTheWaitingRow) {
  CRoomTable rooms;
  auto a = Hamster("a", 0);
  auto b = Hamster("b", 7);
  ASSERT_TRUE(rooms.GetRoom(0)->AddHamster(a, -1));
  // Slot 1 is asked for while slot 0 is empty, and the hamster must stay in slot 1.
  ASSERT_TRUE(rooms.GetRoom(7)->AddHamster(b, 1));
  g_pWalkingHamster = Hamster("c", 3);
  WaitingRow row;
  row.folders = {"d"};
  rooms.AddHolder(&row);
  // Three here against four folders below: a folder can be in use by a hamster that the count
  // leaves out.
  EXPECT_EQ(rooms.CountHamsters(), 3);
  EXPECT_EQ(rooms.GetRoomHamster(7, 1)->GetRecord().GetFolder(), "b");
  EXPECT_EQ(rooms.GetRoomHamster(7, 0), nullptr);
  EXPECT_EQ(rooms.GetRoomHamster(7, 2), nullptr);
  EXPECT_EQ(HamsterFoldersInUse(), (std::vector<std::string>{"a", "b", "c", "d"}));
  rooms.RemoveHolder(&row);
  EXPECT_EQ(HamsterFoldersInUse(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoomTableTest, ANewHamsterWithoutANamingDialogIsDropped) {
  CRoomTable rooms;
  AddPendingHamster(Hamster("e", 1));
  EXPECT_EQ(GetPendingHamsterCount(), 0);
}

}  // namespace
