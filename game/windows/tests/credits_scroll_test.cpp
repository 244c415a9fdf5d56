#include "game/windows/credits_scroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The rows the strip moves to, tick by tick; -1 for a tick without a step.
std::vector<int> Ticks(CreditsScroll& scroll, int count) {
  std::vector<int> rows;
  for (int i = 0; i < count; ++i) rows.push_back(scroll.Tick().value_or(-1));
  return rows;
}

std::vector<int> Pause(int ticks) { return std::vector<int>(static_cast<std::size_t>(ticks), -1); }

std::vector<int> operator+(std::vector<int> first, const std::vector<int>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST(CreditsScroll, TallStripPausesThenScrollsFromBelowTheBoxAndWrapsWithAPause) {
  CreditsScroll scroll(300, 200);
  // The first tick starts the 3 s pause; it moves the strip when it ends.
  std::vector<int> expected = Pause(kCreditsPauseTicks);
  for (int row = 202; row < 300; row += 2) expected.push_back(row);
  EXPECT_EQ(Ticks(scroll, kCreditsPauseTicks + 49), expected);
  // At the strip's end: back to its top after another pause.
  EXPECT_EQ(Ticks(scroll, kCreditsPauseTicks), Pause(kCreditsPauseTicks));
  EXPECT_EQ(Ticks(scroll, 3), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(scroll.Position(), 4);
}

TEST(CreditsScroll, OddHeightsWrapAtTheNextEvenRow) {
  CreditsScroll scroll(9, 4);
  Ticks(scroll, kCreditsPauseTicks);
  EXPECT_EQ(Ticks(scroll, 2), (std::vector<int>{6, 8}));
  EXPECT_EQ(Ticks(scroll, kCreditsPauseTicks + 1), (Pause(kCreditsPauseTicks) + std::vector<int>{0}));
}

TEST(CreditsScroll, StripShorterThanTheBoxWrapsRightAfterTheFirstPause) {
  CreditsScroll scroll(100, 200);
  EXPECT_EQ(Ticks(scroll, 2 * kCreditsPauseTicks + 2), (Pause(2 * kCreditsPauseTicks) + std::vector<int>{0, 2}));
}

TEST(CreditsScroll, StripOfNoRowsNeverMovesNorPauses) {
  CreditsScroll scroll(0, 200);
  EXPECT_EQ(Ticks(scroll, 500), Pause(500));
  EXPECT_EQ(scroll.Position(), 0);
}

TEST(CreditsScroll, ColumnMovesUpAndTakesTheStripRowsAtItsBottom) {
  QImage strip(3, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y) strip.setPixel(0, y, qRgb(y, 0, 0));
  QImage column = FirstCreditsColumn(strip, 4);
  ASSERT_EQ(column.size(), QSize(3, 4));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(qRed(column.pixel(0, y)), y);
  ScrollCreditsColumn(column, strip, 6);
  const int expected[] = {2, 3, 6, 7};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(qRed(column.pixel(0, y)), expected[y]) << y;
  // Rows past the strip's end stay black.
  ScrollCreditsColumn(column, strip, 9);
  EXPECT_EQ(qRed(column.pixel(0, 2)), 9);
  EXPECT_EQ(column.pixel(0, 3), qRgb(0, 0, 0));
}

}  // namespace
