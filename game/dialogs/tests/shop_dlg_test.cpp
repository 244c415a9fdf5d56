/*
 * Tests the shop dialog with a catalogue that offers one article, a floor with a stock of 97. The
 * fixture writes the pictures and the talk file and fills that entry; the tests press the dialog's
 * buttons and read its comment and face. Purchases stay inside the dialog and reach the stock when
 * the visit ends, so the stock is compared before and after closing.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "dialogs_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/shop_dlg.h"
#include "pet/object_catalogue.h"

namespace {

class ShopDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Picture("215", 300, 440);
    for (int face : kShopFaceBitmaps) Picture(std::to_string(face), 89, 112, 0x102030 * (face % 7));
    for (const char* caption : {"S_UE", "S_SITA", "S_PIPU", "S_ESA", "S_SOZAI", "S_SU", "S_HITUJYU", "S_SH_MDR",
                                "S_S_L", "S_S_R", "S_KONYU"}) {
      ButtonPictures(caption, 40, 40);
    }
    WriteTable("o_bmp", {"grade,group,-,D", "1,yuka2,1,2"});
    // A colon opens a talk by its key, & picks the face and $ ends a comment: yuka21 shows face 5
    // with "the floor", then "more".
    WriteBytes("dat/ten_com.qd",
               ":ai_1\r\n&2\r\nhello$\r\n\r\n:ai_2\r\nhello$\r\n\r\n:ai_3\r\nhello$\r\n\r\n:ai_4\r\nhello$\r\n\r\n"
               ":ai_5\r\nhello$\r\n\r\n:yuka21\r\n&5\r\nthe floor$\r\nmore$\r\n\r\n:no_2\r\n&6\r\nfull$\r\n");
    g_ObjectTypes = {};
    ObjectTypeEntry& floor = g_ObjectTypes[0];
    floor.m_nClass = TypeCodeFromName("yuka2");
    floor.m_nType = floor.m_nClass + 1;
    // With 99 as the limit, 97 leaves room for exactly two purchases.
    floor.m_nStock = 97;
    floor.m_nShopCategory = 2;
    floor.m_strFolder = ".\\3d\\object\\yuka2\\";
    floor.m_strDisplayName = "floor";
    floor.m_strTalkKey = "yuka21";
  }

  void TearDown() override {
    // The catalogue is global, so it is emptied for the tests that follow.
    g_ObjectTypes = {};
    DialogsTest::TearDown();
  }

  static void Key(QWidget& widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
  static bool Enabled(const CShopDlg& shop, int id) { return shop.Button(id)->isEnabled(); }
};

TEST_F(ShopDlgTest, BrowsingWaitsForACategoryThatOffersSomething) {
  CShopDlg shop(0, nullptr);
  // All five ai_ talks say the same, so the check holds whichever of them opens the visit.
  EXPECT_EQ(shop.CommentText(), QStringLiteral("hello")) << "an opening talk";
  for (int id : {kShopPrevious, kShopNext, kShopBuy}) EXPECT_FALSE(Enabled(shop, id)) << id;
  // The only article is in category 2, so category 4 is empty and the buttons stay disabled.
  shop.Button(kShopCategory4)->click();
  for (int id : {kShopPrevious, kShopNext, kShopBuy}) EXPECT_FALSE(Enabled(shop, id)) << "empty category " << id;
  shop.Button(kShopCategory2)->click();
  for (int id : {kShopPrevious, kShopNext, kShopBuy}) EXPECT_TRUE(Enabled(shop, id)) << id;
  EXPECT_EQ(shop.CommentText(), QStringLiteral("the floor"));
  EXPECT_EQ(shop.Face(), 5);
  shop.Button(kShopTalkDown)->click();
  shop.Button(kShopTalkDown)->click();
  EXPECT_EQ(shop.CommentText(), QStringLiteral("more")) << "stays at the last comment";
  EXPECT_EQ(shop.TalkIndex(), 1);
}

TEST_F(ShopDlgTest, TheShopStandsInTheMiddleOfTheScreen) {
  const std::unique_ptr<QWidget> panel = CornerParent();
  CShopDlg shop(0, panel.get());
  shop.show();
  EXPECT_EQ(Place(shop), ScreenCentre(shop));
}

TEST_F(ShopDlgTest, EnterKeepsTheShopAndEveryWayOutWritesTheCountsBack) {
  CShopDlg shop(0, nullptr);
  shop.show();
  shop.Button(kShopCategory2)->click();
  shop.Button(kShopBuy)->click();
  shop.Button(kShopBuy)->click();
  // Two purchases reach 99; this one is refused with the no_2 talk and its face 6.
  shop.Button(kShopBuy)->click();
  EXPECT_EQ(shop.CommentText(), QStringLiteral("full")) << "the third would pass 99";
  EXPECT_EQ(shop.Face(), 6);
  Key(shop, Qt::Key_Return);
  Key(shop, Qt::Key_Enter);
  EXPECT_TRUE(shop.isVisible());
  EXPECT_EQ(GetObjectStock(g_ObjectTypes[0].m_nType), 97) << "the stock changes when the visit ends";
  Key(shop, Qt::Key_Escape);
  EXPECT_FALSE(shop.isVisible());
  EXPECT_EQ(GetObjectStock(g_ObjectTypes[0].m_nType), 99);
}

TEST_F(ShopDlgTest, TheReturnButtonBeforeAnyCategoryChangesNothing) {
  CShopDlg shop(0, nullptr);
  shop.show();
  // No category was chosen, so there is no purchase to write back and the stock stays at 97.
  shop.Button(kShopReturn)->click();
  EXPECT_FALSE(shop.isVisible());
  EXPECT_EQ(GetObjectStock(g_ObjectTypes[0].m_nType), 97);
}

}  // namespace
