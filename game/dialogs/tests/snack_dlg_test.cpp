/*
 * Checks that pressing a stocked snack takes one from stock and feeds the hamster, while pressing
 * one that has run out only shows a message. The fixture fills the global g_ObjectTypes and builds
 * the menu panel for cage 0, which the dialog needs; results are read back from the catalogue, the
 * hamster's record and the recorded scenes and texts.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <memory>

#include "dialogs_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "game/dialogs/snack_dlg.h"
#include "pet/hamster_figure.h"
#include "pet/object_catalogue.h"

namespace {

class SnackDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Picture("352", 300, 236);
    for (const char* caption : {"F_OYA_HI", "F_OYA_KY", "F_OYA_PE", "F_OYA_NI", "F_OYA_IC"}) {
      ButtonPictures(caption, 165, 31);
    }
    ButtonPictures("F_OYA_R", 68, 34);
    g_ObjectTypes = {};
    // Stock equals the loop index, so the first snack type starts with none and the next with one:
    // 101 holds 0, 102 holds 1.
    for (int i = 0; i < kSnackCount; ++i) {
      ObjectTypeEntry& food = g_ObjectTypes[static_cast<std::size_t>(i)];
      food.m_nClass = kFoodClass;
      food.m_nType = kFirstSnackType + i;
      food.m_nStock = i;
      food.m_strFolder = ".\\3d\\object\\food\\";
    }
    m_panel = std::make_unique<CMenuPanelDlg>(m_table, nullptr);
    ASSERT_TRUE(m_panel->Create());
    m_panel->SetCage(0);
  }
  void TearDown() override {
    m_panel.reset();
    // The catalogue is global, so it is emptied here to keep these stocks out of later tests.
    g_ObjectTypes = {};
    DialogsTest::TearDown();
  }
  std::unique_ptr<CMenuPanelDlg> m_panel;
};

TEST_F(SnackDlgTest, EachPressFeedsTheHamsterAndCountsDown) {
  CHamsterRecord& record = AddHamster(Room(0), 1, "a");
  CHamsterFigure& hamster = *Room(0).GetHamster(1);
  CSnackDlg snack(hamster, *m_panel, nullptr);
  snack.show();
  for (int type = kFirstSnackType; type < kFirstSnackType + kSnackCount; ++type) {
    EXPECT_EQ(snack.CountText(type), QString::number(type - kFirstSnackType)) << type;
  }
  const int hunger = record.GetHunger();
  const std::size_t shown = ShownTexts().size();
  snack.ItemButton(102)->click();
  EXPECT_EQ(snack.CountText(102), QStringLiteral("0"));
  EXPECT_EQ(GetObjectStock(102), 0);
  EXPECT_EQ(record.GetHunger(), hunger + 10);
  EXPECT_EQ(m_ui.Count("scene 2000 f_2.wav food2"), 1);
  // With no stock left, the press adds exactly one text and leaves hunger at the value the first
  // press gave.
  snack.ItemButton(101)->click();
  ASSERT_EQ(ShownTexts().size(), shown + 1);
  EXPECT_EQ(ShownTexts().back(), "沒有點心了，請到商店購買。");
  EXPECT_EQ(record.GetHunger(), hunger + 10);

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&snack, &enter);
  EXPECT_TRUE(snack.isVisible()) << "Enter closes nothing";
  snack.ReturnButton()->click();
  EXPECT_FALSE(snack.isVisible());
}

}  // namespace
