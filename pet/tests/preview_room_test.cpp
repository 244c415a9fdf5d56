/*
 * Checks the preview picture in two stages. ComposePreview scales the room picture to the size of
 * the background and lets the background show wherever the key colour stands; this is tested on
 * pictures made by hand. CPreviewRoom then draws a real hamster from the game folder: Step draws
 * and moves the motion on, and Compose applies the same scaling to the result. A figure must be
 * loaded before its motion, and a Step must run before the picture is read.
 */
#include "pet/preview_room.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "engine/motion.h"
#include "pet/figure.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"
#include "platform/core/game_path.h"

namespace {

const std::string kHamsterModel = ".\\3d\\hamster\\hamster.bac";
const std::string kHamsterCoat = ".\\3d\\hamster\\a1.qd";
const std::string kHamsterMotion = ".\\3d\\hamster\\hamster.tra";
constexpr std::uint16_t kBackColour = 0x1234;
constexpr std::uint16_t kBlack = 0x0000;

platform::Picture16 Background(int w, int h) {
  platform::Picture16 back;
  // One flat colour, so a pixel that differs from it must come from the room picture.
  back.Create(w, h, kBackColour);
  return back;
}

TEST(ComposePreview, HalfSizeTakesEverySecondPixelAndKeysShowTheBackground) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour));
  // A figure pixel on an even place, one on an odd place (never picked at
  // half size), and a black texel.
  picture.Row(10)[20] = 0x7C00;
  picture.Row(11)[21] = 0x03E0;
  picture.Row(100)[200] = kBlack;
  const platform::Picture16 back = Background(kRoomHalfWidth, kRoomHalfHeight);
  platform::Picture16 out;
  ComposePreview(picture, back, out);
  ASSERT_EQ(out.Width(), kRoomHalfWidth);
  ASSERT_EQ(out.Height(), kRoomHalfHeight);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      const std::uint16_t source = picture.At(2 * x, 2 * y);
      const std::uint16_t expected = source == kRoomKeyColour ? kBackColour : source;
      ASSERT_EQ(out.At(x, y), expected) << x << "," << y;
    }
  }
  // Column 20 and row 10 halve to 10 and 5. The black pixel also comes through, since only the key
  // colour is see-through.
  EXPECT_EQ(out.At(10, 5), 0x7C00);
  EXPECT_EQ(out.At(100, 50), kBlack);
}

TEST(ComposePreview, AScaledControlTakesTheFixedPointColumnAndRow) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour));
  for (int y = 0; y < kRoomHeight; ++y) {
    // Neighbouring columns differ by 1 and rows by 3, so a pick that is off by one place gives
    // another value.
    for (int x = 0; x < kRoomWidth; ++x) picture.Row(y)[x] = static_cast<std::uint16_t>((x + 3 * y) & 0x7FFF);
  }
  const platform::Picture16 back = Background(210, 190);
  platform::Picture16 out;
  ComposePreview(picture, back, out);
  // The step is the size ratio with 16 fraction bits, rounded down. The last column 209 times the
  // step therefore stays below the room's width.
  const std::int32_t stepX = (kRoomWidth << 16) / 210;
  const std::int32_t stepY = (kRoomHeight << 16) / 190;
  for (const auto& [x, y] : {std::pair{0, 0}, {209, 189}, {105, 95}, {1, 188}}) {
    EXPECT_EQ(out.At(x, y), picture.At((x * stepX) >> 16, (y * stepY) >> 16)) << x << "," << y;
  }
}

class PreviewRoomContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
    ASSERT_TRUE(std::filesystem::exists(platform::GamePath::Resolve(kHamsterModel)))
        << "the game folder's content is not built: " << COZUMO_GAME_DIR;
    // The speed is global and one test sets it to 3, so it is put back both here and in TearDown.
    g_nSpeed = 1;
    ASSERT_TRUE(m_preview.Init());
  }
  void TearDown() override { g_nSpeed = 1; }

  // The order matters: LoadMotion returns false while no figure is loaded.
  void LoadHamster() {
    ASSERT_TRUE(m_preview.LoadFigure(kHamsterModel, kHamsterCoat));
    ASSERT_TRUE(m_preview.LoadMotion(kHamsterMotion));
    m_preview.SetScale(0.8f);
    m_preview.SetPosition(0, -50, -200);
  }

  CPreviewRoom m_preview;
};

TEST_F(PreviewRoomContentTest, BeforeAFigureOnlyTheBackgroundShows) {
  m_preview.Step();
  const platform::Picture16 back = Background(210, 190);
  platform::Picture16 out;
  m_preview.Compose(back, out);
  ASSERT_EQ(out.Width(), 210);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) ASSERT_EQ(out.At(x, y), kBackColour);
  }
}

TEST_F(PreviewRoomContentTest, OnlyTheFigureCoversTheBackground) {
  LoadHamster();
  m_preview.Step();
  const platform::Picture16& picture = m_preview.GetPicture();
  const platform::Picture16 back = Background(kRoomHalfWidth, kRoomHalfHeight);
  platform::Picture16 out;
  m_preview.Compose(back, out);
  int figure = 0;
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      // The output is half the room's size, so each of its pixels can be traced back to one place
      // in the room picture.
      const std::uint16_t source = picture.At(2 * x, 2 * y);
      if (source == kRoomKeyColour) {
        ASSERT_EQ(out.At(x, y), kBackColour) << x << "," << y;
      } else {
        ASSERT_EQ(out.At(x, y), source) << x << "," << y;
        ++figure;
      }
    }
  }
  // A hamster fills a good part of the picture, and not all of it.
  EXPECT_GT(figure, 500);
  EXPECT_LT(figure, out.Width() * out.Height() / 2);
}

TEST_F(PreviewRoomContentTest, FramesAdvanceBySpeedAndWrapAtTheMotionsEnd) {
  // A second figure with the same motion supplies the frame count.
  CFigure reference;
  ASSERT_TRUE(reference.Load(kHamsterModel, kHamsterCoat));
  ASSERT_TRUE(reference.LoadMotion(kHamsterMotion));
  const int count = reference.GetMotion()->GetFrameCount();
  // With more than three frames the loop sees at least frames 0 and 3 before the wrap.
  ASSERT_GT(count, 3);
  LoadHamster();
  g_nSpeed = 3;
  // Shown: 0, 3, ... while below the count; then the count is taken off.
  int shown = 0;
  for (; shown < count; shown += 3) {
    ASSERT_EQ(m_preview.GetFrame(), shown);
    m_preview.Step();
  }
  m_preview.Step();
  // With 10 frames, for example, 0, 3, 6 and 9 are shown and the loop ends at 12. The next Step
  // takes off 10, shows frame 2 and moves on to 5, which is 12 - 10 + 3.
  EXPECT_EQ(m_preview.GetFrame(), shown - count + 3);
}

TEST_F(PreviewRoomContentTest, AFigureThatDoesNotLoadLeavesTheBackgroundAlone) {
  // The model exists and only the texture is missing, yet no figure remains, and so the motion is
  // refused as well.
  EXPECT_FALSE(m_preview.LoadFigure(kHamsterModel, ".\\3d\\hamster\\missing.qd"));
  EXPECT_FALSE(m_preview.HasFigure());
  EXPECT_FALSE(m_preview.LoadMotion(kHamsterMotion));
  m_preview.Step();
  const platform::Picture16 back = Background(50, 40);
  platform::Picture16 out;
  m_preview.Compose(back, out);
  EXPECT_EQ(out.At(25, 20), kBackColour);
}

// The layout dialog empties its preview after every placement and category
// change, the naming dialog when its list runs empty: the next figure shows.
TEST_F(PreviewRoomContentTest, AFigureLoadsAgainAfterTheRoomWasEmptied) {
  // Steps once and counts the pixels that are not the key colour, so 0 means an empty room.
  const auto drawnPixels = [this] {
    m_preview.Step();
    const platform::Picture16& picture = m_preview.GetPicture();
    int drawn = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) drawn += picture.At(x, y) != kRoomKeyColour;
    }
    return drawn;
  };
  const struct {
    const char* what;
    // Both ways of emptying must leave the room in the same state, so they share one sequence of
    // checks.
    std::function<void()> empty;
  } cases[] = {
      {"cleared", [this] { m_preview.ClearFigure(); }},
      {"a load that failed", [this] { EXPECT_FALSE(m_preview.LoadFigure(kHamsterModel, ".\\3d\\hamster\\missing.qd")); }},
  };
  for (const auto& c : cases) {
    LoadHamster();
    const int first = drawnPixels();
    ASSERT_GT(first, 500) << c.what;
    c.empty();
    EXPECT_FALSE(m_preview.HasFigure()) << c.what;
    // The Step after emptying must also wipe the picture, or the old hamster would still be
    // counted.
    EXPECT_EQ(drawnPixels(), 0) << c.what;
    LoadHamster();
    // The count matches only if the figure comes back at the same scale, place and motion frame as
    // after the first load.
    EXPECT_EQ(drawnPixels(), first) << c.what;
  }
}

}  // namespace
