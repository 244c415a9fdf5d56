/*
 * Tests the dialog in which newly grown hamsters get their names before they move on to the
 * waiting row. The fixture builds it over a cage board and the shared test table. Each test calls
 * the dialog's handlers directly, such as OnPrev or OnCage, and then reads the shown hamster, the
 * logged messages and the count of hand-overs. An edit writes straight into the hamster's record,
 * so the tests look at the record as well as the edit field.
 */
#include "game/dialogs/naming_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "dialogs_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/rules/hamster_name.h"
#include "pet/hamster_figure.h"
#include "pet/life_hooks.h"

namespace {

class NamingDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Picture("193", 314, 432);
    for (const char* caption : {"N_CAGE", "N_L", "N_R", "N_OKURU", "N_NEW", "N_OLD", "N_CANSEL"}) {
      ButtonPictures(caption, 60, 26);
    }
    for (const char* id : {"311", "312"}) Picture(id, 22, 22);
    // The callback only counts, so a test can tell a completed hand-over from a refused one.
    m_pDialog = std::make_unique<CNamingDlg>(m_table, &m_board, [this] { ++m_handedOver; }, nullptr);
  }
  void TearDown() override {
    // The hook may point to the dialog, so it is cleared before the dialog is destroyed.
    SetNamingHook(nullptr);
    m_pDialog.reset();
    // Some tests end with the dialog still open, which would leave the flag set for the next test.
    g_bModalOpen = false;
    DialogsTest::TearDown();
  }

  // A new hamster with its folder and record on disk, as a grown baby is.
  void AddNew(const std::string& folder, const std::string& name) {
    CHamsterRecord& caged = AddHamster(Room(7), 1, folder);
    caged.SetName(name);
    // Cage 7 is only a stopover: TakeHamster empties the place again, so AddNew can be called
    // repeatedly.
    Dialog().AddPending(Room(7).TakeHamster(caged.GetSlot()));
  }
  void Type(const std::string& text) {
    Dialog().NameEdit()->setText(QString::fromStdString(text));
    // QLineEdit::setText does not emit textEdited, which Qt reserves for the user's own typing, so
    // the handler is called by hand.
    Dialog().OnNameEdited(Dialog().NameEdit()->text());
  }
  // The numbered messages (the preview's missing model is told in free text).
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& shown : m_messages.Log()) {
      if (shown.request.stringId != 0) ids.push_back(shown.request.stringId);
    }
    return ids;
  }
  std::string ShownName() const { return Dialog().Shown() ? Dialog().Shown()->GetRecord().GetName() : "(none)"; }

  CNamingDlg& Dialog() const { return *m_pDialog; }

  CageBoard m_board{m_table};
  std::unique_ptr<CNamingDlg> m_pDialog;
  int m_handedOver = 0;
};

TEST_F(NamingDlgTest, AGrownBabyReachesTheDialogsList) {
  SetNamingHook(m_pDialog.get());
  AddHamster(Room(2), 2, "a");
  // The birth time lies 100 hours back, 360000 seconds, which is old enough for GrowBabies to turn
  // the baby into a new hamster.
  Room(2).AddBaby(m_clock.Now() - 100 * 3600, 0);
  Room(2).GrowBabies();
  ASSERT_EQ(Dialog().GetPendingCount(), 1);
  EXPECT_EQ(GetPendingHamsterCount(), 1);
  // Its letter is held while it waits.
  EXPECT_EQ(Dialog().HeldFolders().size(), 1u);
  Dialog().Open();
  EXPECT_TRUE(g_bModalOpen);
  EXPECT_EQ(Dialog().Shown(), Dialog().List().GetPending(0));
}

TEST_F(NamingDlgTest, TheDialogOpensInTheMiddleOfTheScreen) {
  const std::unique_ptr<QWidget> frame = CornerParent();
  CNamingDlg dialog(m_table, &m_board, [] {}, frame.get());
  dialog.Open();
  EXPECT_EQ(Place(dialog), ScreenCentre(dialog));
  dialog.hide();
}

TEST_F(NamingDlgTest, AnEmptyListShowsNothingAndBrowsingKeepsTheIndex) {
  Dialog().Open();
  EXPECT_EQ(Dialog().Shown(), nullptr);
  Dialog().OnPrev();
  Dialog().OnNext();
  EXPECT_EQ(Dialog().PendingIndex(), 0);
  EXPECT_EQ(Dialog().Shown(), nullptr);
}

TEST_F(NamingDlgTest, BrowsingTheNewHamstersWrapsAround) {
  AddNew("b", "one");
  AddNew("c", "two");
  AddNew("d", "three");
  Dialog().Open();
  EXPECT_EQ(ShownName(), "one");
  // Back from index 0 wraps to 2, "three"; the two steps forward below go to 0 and then 1, "two".
  Dialog().OnPrev();
  EXPECT_EQ(ShownName(), "three");
  Dialog().OnNext();
  Dialog().OnNext();
  EXPECT_EQ(ShownName(), "two");
}

TEST_F(NamingDlgTest, EveryEditNamesTheShownHamsterWithinTheWidthLimit) {
  AddNew("b", "");
  Dialog().Open();
  Type("ハム");
  EXPECT_EQ(Dialog().List().GetPending(0)->GetRecord().GetName(), "ハム");
  EXPECT_TRUE(ShownIds().empty());
  // Seven characters go in and six stay, both in the record and in the field, with one message.
  Type("黃金鼠黃金鼠黃");
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrNameTooLong});
  EXPECT_EQ(Dialog().List().GetPending(0)->GetRecord().GetName(), "黃金鼠黃金鼠");
  EXPECT_EQ(Dialog().NameEdit()->text().toStdString(), "黃金鼠黃金鼠");
}

TEST_F(NamingDlgTest, AnErasedNameInOldModeBlocksEverythingButOld) {
  AddHamster(Room(1), 1, "a");
  AddHamster(Room(4), 0, "b");
  AddNew("c", "new");
  Dialog().Open();
  Dialog().OnOld();
  EXPECT_EQ(Dialog().Mode(), CNamingDlg::kModeOld);
  // Slot index 0 is empty: the previous occupied slot, wrapping, is cage 4's.
  EXPECT_EQ(ShownName(), "ハムb");
  Type("");
  EXPECT_TRUE(Dialog().IsNameEmpty());
  EXPECT_EQ(Room(4).GetHamster(1)->GetRecord().GetName(), "");
  // With the log cleared, the four messages expected below can come only from the four refused
  // calls.
  m_messages.ClearLog();
  Dialog().OnPrev();
  Dialog().OnNext();
  Dialog().OnNew();
  Dialog().OnCage();
  EXPECT_EQ(ShownIds(), (std::vector<int>(4, kStrNameMissing)));
  EXPECT_EQ(ShownName(), "");
  EXPECT_EQ(Dialog().Mode(), CNamingDlg::kModeOld);
  EXPECT_EQ(m_handedOver, 0);
  Dialog().OnOld();
  EXPECT_EQ(Dialog().Mode(), CNamingDlg::kModeOld);
  Type("チビ");
  EXPECT_FALSE(Dialog().IsNameEmpty());
  // Only cages 1 and 4 are occupied, so the step on from cage 4 wraps to cage 1.
  Dialog().OnNext();
  EXPECT_EQ(ShownName(), "ハムa");
}

TEST_F(NamingDlgTest, TheHandOverPutsTheNewHamstersIntoTheWaitingRow) {
  AddNew("b", "one");
  AddNew("c", "");
  Dialog().Open();
  // The shown hamster has its name; the hand-over is refused because the other one has none.
  Dialog().OnCage();
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrNameMissing});
  Dialog().OnNext();
  Type("two");
  Dialog().OnCage();
  EXPECT_EQ(m_handedOver, 1);
  EXPECT_FALSE(g_bModalOpen);
  EXPECT_EQ(Dialog().GetPendingCount(), 0);
  ASSERT_EQ(m_board.GetWaitingCount(), 2);
  EXPECT_EQ(m_board.HamsterAt(kFirstWaitingIndex + 1)->GetRecord().GetName(), "two");
}

TEST_F(NamingDlgTest, AHandOverWithoutRoomIsRefusedAndLosesNobody) {
  const std::string letters = "abcdefghijklmnop";
  // Cages 0 to 6 get two hamsters each and cage 7 gets one, which leaves AddNew its stopover
  // there.
  for (int i = 0; i < 15; ++i) AddHamster(Room(i / 2), 1, std::string(1, letters[static_cast<std::size_t>(i)]));
  AddNew("r", "one");
  AddNew("s", "two");
  Dialog().Open();
  Dialog().OnCage();
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrNoRoomForNew});
  EXPECT_EQ(Dialog().GetPendingCount(), 2);
  EXPECT_EQ(m_handedOver, 0);
  EXPECT_TRUE(g_bModalOpen);
}

}  // namespace
