/*
 * Checks that the message box calls raise g_bMessageBoxOpen only while the box is up, and that the
 * string table gives its texts by number. The fixture's m_messages stands in for the real box: it
 * hands out queued answers and logs each request along with the state of the mark at that moment.
 */
#include "pet/message_box.h"

#include <gtest/gtest.h>

#include "game_folder_fixture.h"
#include "pet/string_table.h"

namespace {

class MessageBoxTest : public GameFolderTest {};

TEST_F(MessageBoxTest, TheOpenMarkIsUpExactlyWhileABoxIsShown) {
  // Answers are used up in the order queued; the third box finds none left and gets OK.
  m_messages.QueueAnswer(platform::kAnswerCancel);
  m_messages.QueueAnswer(platform::kAnswerYes);
  EXPECT_EQ(MessageBoxId(2197, platform::kButtonsOkCancel), platform::kAnswerCancel);
  EXPECT_FALSE(g_bMessageBoxOpen);
  EXPECT_EQ(MessageBoxStr("formatted", platform::kButtonsYesNo), platform::kAnswerYes);
  EXPECT_FALSE(g_bMessageBoxOpen);
  EXPECT_EQ(MessageBoxText("plain", platform::kButtonsOk), platform::kAnswerOk);
  EXPECT_FALSE(g_bMessageBoxOpen);

  const auto& log = m_messages.Log();
  ASSERT_EQ(log.size(), 3u);
  // The mark is already down after each call, so its state must come from the log.
  for (const auto& shown : log) EXPECT_TRUE(shown.markWasUp);
  EXPECT_EQ(log[0].request.stringId, 2197);
  EXPECT_EQ(log[0].request.text, "將要結束Pelliwink。OK？");
  EXPECT_EQ(log[0].request.style, platform::kButtonsOkCancel);
  EXPECT_EQ(log[1].request.text, "formatted");
  EXPECT_EQ(log[2].request.text, "plain");
}

TEST(StringTable, TextsStandAsTheGameShowsThem) {
  EXPECT_EQ(StringTableText(2182),
            "黃金鼠視窗已無空間。請按下送人的按鈕、把黃金鼠送人。按下\nOLD的按鈕的話、就會表示出在黃金鼠視窗上的大人黃金鼠。\n");
  EXPECT_EQ(StringTableText(2203), "abcdefghijklmnoprstuvwxyz");
  EXPECT_EQ(StringTableText(2216), " %s file open error!!!");
  EXPECT_EQ(StringTableText(2281), "螢幕沒有正確的設定。顏色請設定為HighColor（16位元）以上。");
  EXPECT_EQ(StringTableText(1), "");
}

TEST(StringTable, FormatWithPathReplacesTheFirstPlaceholder) {
  EXPECT_EQ(FormatWithPath(" %s file open error!!!", ".\\dat\\a.qd"), " .\\dat\\a.qd file open error!!!");
  EXPECT_EQ(FormatWithPath("no placeholder", "x"), "no placeholder");
  // The inserted path is itself %s, yet it is not replaced again, and the second placeholder
  // stays.
  EXPECT_EQ(FormatWithPath("%s and %s", "%s"), "%s and %s");
}

}  // namespace
