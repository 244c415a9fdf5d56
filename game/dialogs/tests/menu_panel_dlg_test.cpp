#include <gtest/gtest.h>

#include "dialogs_fixture.h"
#include "game/app/hamster_app.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "pet/string_table.h"

namespace {

struct CloseRecorder : MainWindowHook {
  void OnCloseRequested() override { ++requests; }
  int requests = 0;
};

struct FakeWaitingRow : HamsterHolder {
  std::vector<std::string> HeldFolders() const override { return folders; }
  std::vector<std::string> folders;
};

class MenuPanelTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    TabPictures();
    AddHamster(Room(3), 0, "b");
    AddHamster(Room(3), 1, "c");
    m_pPanel = std::make_unique<CMenuPanelDlg>(m_table, nullptr);
    ASSERT_TRUE(m_pPanel->Create());
    m_pPanel->SetCage(3);
    SetMainWindowHook(&m_main);
    theApp.m_pWaitingRow = &m_waiting;
  }
  void TearDown() override {
    theApp.m_pWaitingRow = nullptr;
    SetMainWindowHook(nullptr);
    m_pPanel.reset();
    DialogsTest::TearDown();
  }

  CMenuPanelDlg& Panel() { return *m_pPanel; }
  bool Shown(int id) { return !Panel().Button(id)->isHidden(); }
  bool Enabled(int id) { return Panel().Button(id)->isEnabled(); }

  std::unique_ptr<CMenuPanelDlg> m_pPanel;
  CloseRecorder m_main;
  FakeWaitingRow m_waiting;
};

TEST_F(MenuPanelTest, TheCagesPetsChooseTabPictureNamesAndButtonSet) {
  EXPECT_EQ(Panel().TabPicturePath(1), ".\\2d\\m_s_mo.qd");
  EXPECT_EQ(Panel().TabPicturePath(2), ".\\2d\\m_s_om.qd");
  EXPECT_EQ(Panel().TabPicture().size(), QSize(137, 225));
  EXPECT_EQ(Panel().PetName(0), QString::fromStdString("ハムb"));
  EXPECT_EQ(Panel().PetName(1), QString::fromStdString("ハムc"));
  // Tab 1's female uses the second set.
  EXPECT_TRUE(Shown(kButtonWalk2) && Shown(kButtonSend2) && Shown(kButtonData2));
  EXPECT_FALSE(Shown(kButtonWalk1) || Shown(kButtonSend1) || Shown(kButtonReturn1) || Shown(kButtonReturn2));
  EXPECT_TRUE(ShownTexts().empty());

  // A click on tab 2 shows its male with the first set.
  Click(Panel(), QPoint(100, 30));
  EXPECT_EQ(Panel().SelectedTab(), 2);
  EXPECT_TRUE(Shown(kButtonWalk1) && Shown(kButtonSend1));
  EXPECT_FALSE(Shown(kButtonWalk2));

  // An empty cage keeps the tab and names nobody.
  Panel().SetCage(5);
  EXPECT_EQ(Panel().SelectedTab(), 2);
  EXPECT_EQ(Panel().TabPicturePath(2), ".\\2d\\m_s_r_in.qd");
  EXPECT_TRUE(Panel().PetName(0).isEmpty());
  EXPECT_TRUE(Shown(kButtonWalk2));
}

TEST_F(MenuPanelTest, EveryCommandOfACageWithHamstersIsEnabled) {
  for (int id : {kButtonFeed, kButtonRefill, kButtonClean, kButtonShop, kButtonLayout, kButtonOption, kButtonExit,
                 kButtonWalk2, kButtonSend2, kButtonData2}) {
    EXPECT_TRUE(Enabled(id)) << id;
  }
}

TEST_F(MenuPanelTest, PetButtonsWithoutAHamsterToActOnAreDisabled) {
  // The shown tab's walk, data and gift buttons, whichever set it uses.
  const auto petButtons = [this] {
    std::vector<std::string> seen;
    for (int id : {kButtonWalk1, kButtonWalk2, kButtonData1, kButtonData2, kButtonSend1, kButtonSend2,
                   kButtonReturn1, kButtonReturn2}) {
      if (Shown(id)) seen.push_back(std::to_string(id) + (Enabled(id) ? " on" : " off"));
    }
    return seen;
  };
  using Seen = std::vector<std::string>;
  // Cage 5 is empty: tab 1 with the first set, tab 2 with the second.
  Panel().SetCage(5);
  Click(Panel(), QPoint(40, 30));
  ASSERT_EQ(Panel().SelectedTab(), 1);
  EXPECT_EQ(petButtons(), (Seen{"1066 off", "1061 off", "1060 off"}));
  Click(Panel(), QPoint(100, 30));
  EXPECT_EQ(petButtons(), (Seen{"1069 off", "1064 off", "1063 off"}));
  // A press on a disabled button does nothing.
  Panel().Button(kButtonWalk2)->click();
  EXPECT_FALSE(g_pWalkingHamster);

  // A male alone in slot 0 of cage 6: his tab works, the empty one does not.
  AddHamster(Room(6), 1, "d");
  Panel().SetCage(6);
  EXPECT_EQ(petButtons(), (Seen{"1069 off", "1064 off", "1063 off"}));
  Click(Panel(), QPoint(40, 30));
  EXPECT_EQ(petButtons(), (Seen{"1066 on", "1061 on", "1060 on"}));

  // Out walking: the data sheet and the gift (which says why not) still
  // have him; the return button stands where the walk button was.
  Panel().Button(kButtonWalk1)->click();
  ASSERT_TRUE(g_pWalkingHamster);
  Panel().UpdateButtons(1, true);
  EXPECT_EQ(petButtons(), (Seen{"1061 on", "1060 on", "1070 on"}));

  // Back in the cage, then gone from it.
  Room(6).CompleteReturn();
  Panel().SetCage(6);
  EXPECT_EQ(petButtons(), (Seen{"1066 on", "1061 on", "1060 on"}));
  Room(6).RemoveHamster(0);
  Panel().UpdatePetNames();
  EXPECT_EQ(petButtons(), (Seen{"1066 off", "1061 off", "1060 off"}));
}

TEST_F(MenuPanelTest, CleanChangesTheCageOnceAndPlaysItsScene) {
  Room(3).SetSanitation(20);
  Panel().Button(kButtonClean)->click();
  EXPECT_EQ(Room(3).GetSanitation(), 60);
  EXPECT_EQ(m_ui.Count("scene 2000 clean.wav clean"), 1);
}

TEST_F(MenuPanelTest, AWalkShowsReturnAndTheReturnWaitsForThePartner) {
  Panel().Button(kButtonWalk2)->click();
  ASSERT_TRUE(g_pWalkingHamster);
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetFolder(), "b");
  EXPECT_EQ(Panel().PetState(1), kPetOutWalking);
  EXPECT_TRUE(Shown(kButtonReturn2));
  EXPECT_FALSE(Shown(kButtonWalk2));
  // Resting while the desktop program starts.
  EXPECT_FALSE(Enabled(kButtonReturn2));
  // The walker still has its tab and name.
  EXPECT_EQ(Panel().PetName(0), QString::fromStdString("ハムb"));

  Panel().UpdateButtons(1, true);
  Panel().Button(kButtonReturn2)->click();
  EXPECT_TRUE(Room(3).m_bReturnPending);
  EXPECT_TRUE(g_pWalkingHamster);
}

TEST_F(MenuPanelTest, AWalkWhileAnotherIsOutIsRefused) {
  AddHamster(Room(6), 1, "d");
  ASSERT_TRUE(Room(6).Desert(0));
  Panel().Button(kButtonWalk2)->click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2252)});
  EXPECT_EQ(Room(3).GetHamsterCount(), 2);
  EXPECT_TRUE(Shown(kButtonWalk2));
}

TEST_F(MenuPanelTest, ExitIsRefusedWhileHamstersWait) {
  m_waiting.folders = {"x"};
  Panel().Button(kButtonExit)->click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2208)});
  EXPECT_EQ(m_main.requests, 0);
  // So are the shop, the layout and the options: no dialog comes up.
  bool opened = false;
  for (int id : {kButtonShop, kButtonLayout, kButtonOption}) {
    WhenModal([&opened](QWidget* modal) {
      opened = true;
      modal->close();
    });
    Panel().Button(id)->click();
    QApplication::processEvents();
  }
  EXPECT_FALSE(opened);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>(4, StringTableText(2208)));
  m_waiting.folders.clear();
  Panel().Button(kButtonExit)->click();
  EXPECT_EQ(m_main.requests, 1);
  CloseRequestHandled();
}

TEST_F(MenuPanelTest, TheCloseBoxHidesThePanel) {
  Panel().show();
  Panel().close();
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_FALSE(g_bMainShow);
}

}  // namespace
