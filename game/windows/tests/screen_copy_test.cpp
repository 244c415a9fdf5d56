#include "game/windows/screen_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Spans = std::vector<QRect>;

TEST(ScreenCopyTest, EveryPixelValueShowsAsQtShowsTheSixteenBitPicture) {
  // All 32768 colours plus a set top bit, which RGB555 ignores.
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(256, 129));
  for (int i = 0; i < 256 * 129; ++i) picture.Pixels()[i] = static_cast<std::uint16_t>(i < 32768 ? i : 0x8000 | i);
  ScreenCopy screen;
  EXPECT_EQ(screen.Update(picture), Spans{QRect(0, 0, 256, 129)});
  const QImage wrapped(reinterpret_cast<const uchar*>(picture.Pixels()), 256, 129, 256 * 2, QImage::Format_RGB555);
  EXPECT_EQ(screen.Image(), wrapped.convertToFormat(QImage::Format_RGB32));
}

// Each changed row from its first to its last changed pixel: rows between
// that did not change, and the ends of a row beyond its changes, are not
// sent to the screen again.
TEST(ScreenCopyTest, OnlyTheChangedSpanOfEachRowIsAnswered) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(40, 30, 0x1234));
  ScreenCopy screen;
  ASSERT_EQ(screen.Update(picture), Spans{QRect(0, 0, 40, 30)});
  EXPECT_TRUE(screen.Update(picture).empty()) << "nothing changed";

  picture.Row(5)[30] = 0x7fff;
  picture.Row(12)[3] = 0;
  picture.Row(12)[39] = 0;
  picture.Row(13)[7] = 0;
  picture.Row(13)[8] = 0;
  EXPECT_EQ(screen.Update(picture), (Spans{QRect(30, 5, 1, 1), QRect(3, 12, 37, 1), QRect(7, 13, 2, 1)}));
  EXPECT_EQ(screen.Image().pixel(4, 12), screen.Image().pixel(20, 20)) << "between the changes";
  EXPECT_EQ(screen.Image().pixel(30, 5), qRgb(255, 255, 255));
  EXPECT_EQ(screen.Image().pixel(3, 12), qRgb(0, 0, 0));

  picture.Row(0)[0] = 0x7c00;
  EXPECT_EQ(screen.Update(picture), Spans{QRect(0, 0, 1, 1)}) << "a corner";
  EXPECT_EQ(screen.Image().pixel(0, 0), qRgb(255, 0, 0));

  // A picture of another size is copied whole, even where it matches.
  platform::Picture16 half;
  ASSERT_TRUE(half.Create(20, 15, 0x1234));
  EXPECT_EQ(screen.Update(half), Spans{QRect(0, 0, 20, 15)});
  EXPECT_EQ(screen.Image().size(), QSize(20, 15));
}

// The room tells where its step changed the picture: only there is it
// compared and copied, and a change at that area's edges still shows.
TEST(ScreenCopyTest, AGivenAreaIsAllThatIsComparedAndCopied) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(40, 30, 0x1234));
  ScreenCopy screen;
  ASSERT_EQ(screen.Update(picture, QRect(10, 10, 5, 5)), Spans{QRect(0, 0, 40, 30)}) << "a first copy is whole";
  picture.Row(10)[10] = 0;
  picture.Row(14)[14] = 0;
  picture.Row(20)[30] = 0;
  EXPECT_EQ(screen.Update(picture, QRect(10, 10, 5, 5)), (Spans{QRect(10, 10, 1, 1), QRect(14, 14, 1, 1)}));
  EXPECT_EQ(screen.Image().pixel(14, 14), qRgb(0, 0, 0));
  EXPECT_NE(screen.Image().pixel(30, 20), qRgb(0, 0, 0)) << "outside the area";
  EXPECT_EQ(screen.Update(picture, QRect(25, 15, 100, 100)), Spans{QRect(30, 20, 1, 1)})
      << "an area past the picture";
  EXPECT_TRUE(screen.Update(picture, QRect()).empty());
}

TEST(ScreenCopyTest, NoPictureLeavesNoImage) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(4, 4));
  ScreenCopy screen;
  screen.Update(picture);
  EXPECT_TRUE(screen.Update(platform::Picture16()).empty());
  EXPECT_TRUE(screen.Image().isNull());
}

}  // namespace
