/*
 * Drives the cage dialog with synthetic mouse events and checks the rooms, the icons and the
 * status text afterwards. The fixture fills cages 0 and 3, and cage 0 starts as the current one,
 * the red-roofed cage whose hamsters may not move. Icons are numbered two to a cage from 0, with
 * the waiting row's own numbers starting at kFirstWaitingIndex. Clicks on cages reach a callback
 * that logs the cage and can be told to fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialogs_fixture.h"
#include "game/controls/transparent_static.h"
#include "game/app/hamster_app.h"
#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/game_dialogs.h"
#include "pet/string_table.h"
#include "platform/core/file_dialogs.h"

namespace {

// Cage 0 holds hamster a, cage 3 holds b and c with two babies. The dialog is registered as the
// view hook after Create, and must be unregistered before it is destroyed.
class CageDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    AddHamster(Room(0), 1, "a");
    AddHamster(Room(3), 0, "b");
    AddHamster(Room(3), 1, "c");
    Room(3).AddBaby(m_clock.Now(), 1);
    Room(3).AddBaby(m_clock.Now(), 2);
    // The callback stands in for the scene change: it logs the cage asked for and reports failure
    // while m_sceneFails is set.
    m_pDialog = std::make_unique<CCageDlg>(
        m_table,
        [this](int cage) {
          m_shown.push_back(cage);
          return !m_sceneFails;
        },
        nullptr);
    m_pDialog->Create();
    SetCageViewHook(m_pDialog.get());
  }
  void TearDown() override {
    // Cleared first, so that the hook never points at a destroyed dialog.
    SetCageViewHook(nullptr);
    m_pDialog.reset();
    DialogsTest::TearDown();
  }

  std::vector<int> m_shown;
  bool m_sceneFails = false;
  std::unique_ptr<CCageDlg> m_pDialog;
  CCageDlg& Dialog() { return *m_pDialog; }
};

TEST_F(CageDlgTest, IconsShowEveryCagesHamstersAndBabies) {
  EXPECT_FALSE(Dialog().HamsterIcon(0)->isHidden());
  EXPECT_EQ(Dialog().HamsterIcon(0)->ImageId(), 180);
  EXPECT_TRUE(Dialog().HamsterIcon(1)->isHidden());
  // Icon 6 is cage 3's first place, 3 * 2 + 0, and icon 7 its second. Hamster b was added with 0
  // and shows picture 179, where a, added with 1, shows 180.
  EXPECT_EQ(Dialog().HamsterIcon(6)->ImageId(), 179);
  EXPECT_EQ(Dialog().HamsterIcon(6)->MaskId(), 321);
  EXPECT_EQ(Dialog().HamsterIcon(6)->pos(), QPoint(209, 268));
  EXPECT_EQ(Dialog().HamsterIcon(7)->pos(), QPoint(247, 268));
  EXPECT_FALSE(Dialog().BabyIcon(3, 1)->isHidden());
  EXPECT_TRUE(Dialog().BabyIcon(3, 2)->isHidden());
  EXPECT_EQ(Dialog().BabyIcon(3, 1)->pos(), QPoint(215, 310));

  // Six babies are more than the row shows: none shows.
  for (int i = 0; i < 4; ++i) Room(3).AddBaby(m_clock.Now(), 1);
  // The four new babies join the two from SetUp. They went straight into the room, so the dialog
  // has to be told to look again.
  Dialog().UpdateCage(3);
  for (int k = 0; k < kMaxBabyIcons; ++k) EXPECT_TRUE(Dialog().BabyIcon(3, k)->isHidden());
}

TEST_F(CageDlgTest, AHamsterDraggedOntoAnotherCageMovesThere) {
  // Icon 7 is hamster c in cage 3. Dropped on empty cage 5 it takes the first place there, which
  // is icon 5 * 2 + 0 = 10.
  Drag(Dialog(), Dialog().HamsterIconCentre(7), Dialog().CageIconCentre(5));
  EXPECT_EQ(Room(3).GetHamsterCount(), 1);
  // GetHamster counts places from 1, while the icons count from 0.
  ASSERT_NE(Room(5).GetHamster(1), nullptr);
  EXPECT_EQ(Room(5).GetHamster(1)->GetRecord().GetFolder(), "c");
  EXPECT_TRUE(Dialog().HamsterIcon(7)->isHidden());
  EXPECT_FALSE(Dialog().HamsterIcon(10)->isHidden());
  EXPECT_EQ(Dialog().HamsterIcon(10)->pos(), QPoint(120, 109));
}

TEST_F(CageDlgTest, RefusedDragsAndDropsPutTheIconBack) {
  // Onto the red-roofed cage.
  Drag(Dialog(), Dialog().HamsterIconCentre(6), Dialog().CageIconCentre(0));
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);
  EXPECT_EQ(Dialog().HamsterIcon(6)->pos(), QPoint(209, 268));
  EXPECT_EQ(Dialog().StatusText(), "不能移動到屋頂是紅色的籠子");
  // Out of the red-roofed cage.
  Drag(Dialog(), Dialog().HamsterIconCentre(0), Dialog().CageIconCentre(5));
  EXPECT_EQ(Room(0).GetHamsterCount(), 1);
  EXPECT_EQ(Dialog().StatusText(), "屋頂是紅色的籠子裡的黃金鼠不能移動");
  // Onto nothing.
  Drag(Dialog(), Dialog().HamsterIconCentre(6), QPoint(300, 300));
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);
  EXPECT_EQ(Dialog().HamsterIcon(6)->pos(), QPoint(209, 268));
}

TEST_F(CageDlgTest, APressWithoutMovingOnlyNamesTheHamster) {
  // A press and release on one spot has no move between them, so it writes the name and moves
  // nothing.
  Click(Dialog(), Dialog().HamsterIconCentre(6));
  EXPECT_EQ(Dialog().StatusText(), "ハムb");
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);
  Click(Dialog(), Dialog().BabyIcon(3, 0)->geometry().center());
  EXPECT_EQ(Dialog().StatusText(), StringTableText(2263));
}

TEST_F(CageDlgTest, ACageClickShowsItAndAFailedSceneKeepsTheOldOne) {
  Click(Dialog(), Dialog().CageIconCentre(3));
  EXPECT_EQ(m_shown, std::vector<int>{3});
  EXPECT_EQ(g_nCurrentCage, 3);
  // Cage 3 is now the red-roofed one: its hamsters stay put.
  Drag(Dialog(), Dialog().HamsterIconCentre(6), Dialog().CageIconCentre(5));
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);

  // Emptied so that the next check sees the second click alone: clicking the cage already shown
  // must not ask for the scene again.
  m_shown.clear();
  Click(Dialog(), Dialog().CageIconCentre(3));
  EXPECT_TRUE(m_shown.empty());

  // The callback is still asked for cage 6, but because it returns false the current cage stays 3.
  m_sceneFails = true;
  Click(Dialog(), Dialog().CageIconCentre(6));
  EXPECT_EQ(m_shown, std::vector<int>{6});
  EXPECT_EQ(g_nCurrentCage, 3);
}

// An imported hamster has no cage yet. The test follows it from the file dialog into the waiting
// row, through a refused close, and into cage 6, after which the dialog may close.
TEST_F(CageDlgTest, ImportedHamstersWaitAndTheDialogStaysOpenUntilTheyHaveACage) {
  platform::ScriptedFileDialogs dialogs;
  // The scripted dialogs live on this test's stack, so the program's pointer to them is taken back
  // right after the load.
  platform::SetProgramFileDialogs(&dialogs);
  CHamsterRecord record;
  record.SetName("新入り");
  record.SetCharacter(2);
  record.SetTexture("e1");
  // Folder a already belongs to the hamster in cage 0. With a, b and c in use, the import is
  // expected to hold d instead.
  record.SetFolder("a");
  // The file lies beside the game folder, not in it, as one brought from elsewhere would.
  const std::filesystem::path outside = m_folder.parent_path() / (m_folder.filename().string() + "_new.pip");
  ASSERT_TRUE(record.SaveToFile(outside));
  dialogs.QueueAnswer(outside);
  Dialog().OnLoad();
  platform::SetProgramFileDialogs(nullptr);
  std::filesystem::remove(outside);
  ASSERT_EQ(Dialog().GetWaitingCount(), 1);
  EXPECT_FALSE(Dialog().HamsterIcon(kFirstWaitingIndex)->isHidden());
  EXPECT_EQ(Dialog().HamsterIcon(kFirstWaitingIndex)->pos(), QPoint(19, 336));
  EXPECT_EQ(Dialog().HeldFolders(), std::vector<std::string>{"d"});

  Dialog().show();
  // Set by hand, so that the last check can tell that a successful close clears it.
  g_bCageShow = true;
  Dialog().close();
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(ShownTexts().back(), StringTableText(2208));

  Drag(Dialog(), Dialog().HamsterIconCentre(kFirstWaitingIndex), Dialog().CageIconCentre(6));
  EXPECT_EQ(Dialog().GetWaitingCount(), 0);
  ASSERT_NE(Room(6).GetHamster(1), nullptr);
  EXPECT_EQ(Room(6).GetHamster(1)->GetRecord().GetName(), "新入り");
  Dialog().close();
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_FALSE(g_bCageShow);
}

TEST_F(CageDlgTest, AHamsterGoesToTheWaitingRowAndBack) {
  // Dropped on place 3 of the row, the only waiting hamster still shows at the row's first place,
  // (19, 336).
  Drag(Dialog(), Dialog().HamsterIconCentre(6), Dialog().WaitingPlaceCentre(3));
  EXPECT_EQ(Dialog().GetWaitingCount(), 1);
  EXPECT_EQ(Dialog().HamsterIcon(kFirstWaitingIndex)->pos(), QPoint(19, 336));
  Drag(Dialog(), Dialog().HamsterIconCentre(kFirstWaitingIndex), Dialog().CageIconCentre(3));
  EXPECT_EQ(Dialog().GetWaitingCount(), 0);
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);
}

TEST_F(CageDlgTest, TheCageToggleCannotHideTheDialogWhileHamstersWait) {
  // Put on the board directly, without a drag; the dialog only has to see that someone is waiting.
  auto waiting = std::make_unique<CHamsterFigure>();
  waiting->GetRecord().SetFolder("x");
  ASSERT_TRUE(Dialog().Board().AddWaiting(waiting));
  theApp.m_pCageDlg = &Dialog();
  Dialog().show();
  // The state just after the player has switched the cage dialog off. ShowGameDialogs must refuse,
  // show the message and set the flag back to true.
  g_bCageShow = false;
  ShowGameDialogs(theApp, true);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_TRUE(g_bCageShow);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2208)});
  // Hiding everything (a scene) hides it all the same.
  ShowGameDialogs(theApp, false);
  EXPECT_FALSE(Dialog().isVisible());
  // The fixture destroys the dialog in TearDown, so the global pointer must not outlive this test.
  theApp.m_pCageDlg = nullptr;
}

}  // namespace
