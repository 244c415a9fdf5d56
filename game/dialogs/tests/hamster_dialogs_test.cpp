/*
 * Checks the hamster data sheet, the panel's ways to it, and giving a hamster away, including the
 * dialogs that block while they show. Modal dialogs are answered from zero-delay timers set before
 * the blocking call: the dialog's own event loop runs the timer, which reads the dialog and closes
 * it. Message boxes are answered from a queue, and their string ids are read back from the log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialogs_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/hamster_data_dlg.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "game/dialogs/preview_control.h"
#include "game/dialogs/send_choice_dlg.h"
#include "game/rules/give_away.h"
#include "game/rules/naming_list.h"
#include "pet/hamster_figure.h"
#include "pet/room_globals.h"
#include "platform/qt/qt_translation.h"

namespace {

class HamsterDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Picture("247", 314, 432);
    ButtonPictures("D_MDR", 72, 26);
    for (const char* id : {"201", "204", "207"}) Picture(id, 25, 25);
    for (const char* id : {"311", "312"}) Picture(id, 22, 22);
    TabPictures();
    // Each gauge has six ranges, and the icons row gives the number of icons for each: a value of
    // 50 falls in (50,69), the fourth range, and shows 3.
    WriteTable("condition", {"intimacy,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)",
                             "hunger,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)",
                             "health,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)", "icons,0,1,2,3,4,5"});
  }

  // The string ids of the message boxes so far, in the order they were shown.
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& shown : m_messages.Log()) ids.push_back(shown.request.stringId);
    return ids;
  }
};

TEST_F(HamsterDialogsTest, TheSheetShowsGaugesAndTextsEvenWithoutItsFigure) {
  CHamsterRecord& record = AddHamster(Room(2), 1, "a");
  record.SetIntimacy(95);
  record.SetHunger(5);
  record.SetHealth(50);
  // 13 months old.
  record.SetBirth(m_clock.Now() - 13 * 86400);
  // No model in this game folder: the preview stays empty, the rest is shown.
  CHamsterDataDlg sheet(*Room(2).GetHamster(1), nullptr);
  sheet.OnInitDialog();
  EXPECT_FALSE(sheet.Preview()->Room().HasFigure());
  // Gauges 1, 2 and 3 are intimacy, hunger and health: 95 is in the last range and gives 5, 5 is
  // in the first and gives 0, 50 gives 3.
  EXPECT_EQ(sheet.ShownIcons(1), 5);
  EXPECT_EQ(sheet.ShownIcons(2), 0);
  EXPECT_EQ(sheet.ShownIcons(3), 3);
  EXPECT_EQ(sheet.Text(kDataName), QString::fromStdString("ハムa"));
  // Years and months are the quotient and remainder by 12, so 13 months read as 1 and 1.
  const int months = record.GetAgeMonths();
  EXPECT_EQ(sheet.Text(kDataYears), QString::number(months / 12));
  EXPECT_EQ(sheet.Text(kDataMonths), QString::number(months % 12));
  EXPECT_EQ(sheet.size(), QSize(314, 432));
}

TEST_F(HamsterDialogsTest, ThePanelOpensTheSheetOfAPetOutWalking) {
  AddHamster(Room(3), 1, "b");
  CHamsterRecord& walker = AddHamster(Room(3), 0, "c");
  walker.SetName("散步中");
  // The walk is set up by hand through the globals, without running one.
  g_pWalkingHamster = Room(3).TakeHamster(1);
  g_nWalkingCage = 3;
  g_nWalkingSlot = 1;
  CMenuPanelDlg panel(m_table, nullptr);
  ASSERT_TRUE(panel.Create());
  panel.SetCage(3);
  Click(panel, QPoint(100, 20));
  ASSERT_EQ(panel.SelectedTab(), 2);
  // In the corner, a sheet centred over the panel would stand elsewhere than one centred on the
  // screen.
  panel.move(0, 0);
  QString shown;
  QRect place, centre;
  // Must be queued before OnData, which returns only once the sheet is closed; the click at the
  // end does that.
  QTimer::singleShot(0, [&] {
    if (CHamsterDataDlg* sheet = panel.OpenDataSheet()) {
      shown = sheet->Text(kDataName);
      place = Place(*sheet);
      centre = ScreenCentre(*sheet);
      sheet->CloseButton()->click();
    }
  });
  panel.OnData();
  EXPECT_EQ(shown, QString::fromStdString("散步中"));
  EXPECT_EQ(place, centre) << "on the middle of the screen, not over the panel";
  // The panel must drop its pointer once the sheet has closed.
  EXPECT_EQ(panel.OpenDataSheet(), nullptr);
}

TEST_F(HamsterDialogsTest, AGiftToFosterParentsFromThePanelTakesThePetOutOfTheGame) {
  AddHamster(Room(3), 1, "b");
  AddHamster(Room(3), 0, "c");
  CMenuPanelDlg panel(m_table, nullptr);
  ASSERT_TRUE(panel.Create());
  panel.SetCage(3);
  // No to the confirmation offers the choice again; then Yes.
  m_messages.QueueAnswer(platform::kAnswerNo);
  m_messages.QueueAnswer(platform::kAnswerYes);
  panel.move(0, 0);
  int choices = 0;
  QRect place, centre;
  // A named std::function, because the answer has to queue itself again for the second choice.
  std::function<void(QWidget*)> accept = [&](QWidget* modal) {
    auto* choice = dynamic_cast<CSendChoiceDlg*>(modal);
    if (choice == nullptr) return;
    ++choices;
    place = Place(*choice);
    centre = ScreenCentre(*choice);
    choice->Option(0)->setChecked(true);
    // Queued before accept(), so that it is waiting when No brings the choice back. The count
    // stops it after the second round.
    if (choices < 2) WhenModal(accept);
    choice->accept();
  };
  WhenModal(accept);
  panel.OnSend();
  EXPECT_EQ(choices, 2);
  EXPECT_EQ(place, centre) << "the choice stands where the message boxes do, not over the panel";
  EXPECT_EQ(ShownIds(), (std::vector<int>{kStrConfirmFoster, kStrConfirmFoster}));
  EXPECT_EQ(Room(3).GetHamster(1), nullptr);
  // Giving the pet away also deletes its folder on disk.
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/b")));
  // The other hamster keeps place 2; it doesn't move up into the free one.
  EXPECT_NE(Room(3).GetHamster(2), nullptr);
}

// The choice keeps its own captions where Qt's stock buttons speak the
// game's language.
TEST_F(HamsterDialogsTest, TheChoicesButtonsKeepTheirOwnCaptions) {
  // Has to stay alive while the dialog is built and read, so that the translation is in force for
  // both.
  const platform::QtTranslation words(QStringLiteral("zh_TW"));
  ASSERT_TRUE(words.Installed()) << "qt6-translations-l10n missing";
  CSendChoiceDlg choice(nullptr);
  const auto* buttons = choice.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST_F(HamsterDialogsTest, AMotherIsNotGivenAwayFromThePanel) {
  AddHamster(Room(3), 2, "b");
  CMenuPanelDlg panel(m_table, nullptr);
  ASSERT_TRUE(panel.Create());
  panel.SetCage(3);
  // The refusal must come before any choice dialog opens, since no answer is queued here to close
  // one.
  panel.OnSend();
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrMotherStays});
  EXPECT_NE(Room(3).GetHamster(1), nullptr);
}

}  // namespace
