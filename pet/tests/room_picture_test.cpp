/*
 * Checks how a cage background is read from a BMP and how room pictures are combined with it.
 * Bitmaps are built in memory, then patched or cut to make odd and broken files; the fixture
 * writes them to a temporary file and loads them into one picture, whose pixels are compared as
 * 15-bit colours. The later tests need no file: they fill pictures by hand and check composing by
 * area, the half-size copy and the fixed-point stretch.
 */
#include "pet/room_picture.h"

#include <gtest/gtest.h>

#include <utility>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Overwrites two bytes in little-endian order, so the string must already reach to at + 2. The
// value 1078 (0x436) becomes 36 04.
void PutU16(std::string& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::size_t at, std::uint32_t v) {
  PutU16(out, at, v & 0xFFFF);
  PutU16(out, at + 2, v >> 16);
}

struct Rgb {
  std::uint8_t r, g, b;
};

// A cage-sized BMP whose pixel (x, y) as seen is colour(x, y); 8-bit files map
// the colour through a grey palette of index = red.
std::string BackgroundBmp(int bits, const std::function<Rgb(int, int)>& colour, int width = kRoomWidth,
                          int height = kRoomHeight, bool bottomUp = true) {
  const std::size_t palette = bits == 8 ? 1024 : 0;
  // BMP rows take whole groups of 4 bytes: 470 pixels at 24 bits need 1410 bytes and take 1412, at
  // 8 bits 470 and 472.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * (bits == 8 ? 1 : 3) + 3) / 4 * 4;
  std::string out(54 + palette, '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 10, static_cast<std::uint32_t>(54 + palette));
  PutU32(out, 14, 40);
  PutU32(out, 18, static_cast<std::uint32_t>(width));
  // A negative height marks rows stored from the top down; -476 is written as 0xFFFFFE24.
  PutU32(out, 22, static_cast<std::uint32_t>(bottomUp ? height : -height));
  PutU16(out, 26, 1);
  PutU16(out, 28, static_cast<std::uint32_t>(bits));
  for (std::size_t i = 0; i < palette / 4; ++i) {
    out[54 + 4 * i] = static_cast<char>(i / 2);  // blue: half the grey, so the table is seen
    out[54 + 4 * i + 1] = static_cast<char>(i);
    out[54 + 4 * i + 2] = static_cast<char>(i);
  }
  for (int row = 0; row < height; ++row) {
    // The first row stored in a bottom-up file is the lowest one seen: of 476 rows, row 0 holds y
    // = 475.
    const int y = bottomUp ? height - 1 - row : row;
    // Padding is 0xCC and not zero, so a reader that took it for pixels would not pass by finding
    // black.
    std::string bytes(rowBytes, '\xCC');
    for (int x = 0; x < width; ++x) {
      const Rgb c = colour(x, y);
      if (bits == 8) {
        bytes[static_cast<std::size_t>(x)] = static_cast<char>(c.r);
      } else if (bits == 24) {
        bytes[3 * static_cast<std::size_t>(x)] = static_cast<char>(c.b);
        bytes[3 * static_cast<std::size_t>(x) + 1] = static_cast<char>(c.g);
        bytes[3 * static_cast<std::size_t>(x) + 2] = static_cast<char>(c.r);
      }
    }
    out += bytes;
  }
  return out;
}

// Keeps the top 5 bits of each channel, red highest: (200, 40, 40) becomes 25, 5, 5, which packs
// to 0x64A5.
std::uint16_t Rgb555(int r, int g, int b) { return static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); }

// Both axes change the colour, so a row or column read from the wrong place shows. Values wrap at
// 256: (469, 475) gives (213, 219, 176).
Rgb Gradient(int x, int y) {
  return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), static_cast<std::uint8_t>((x + y) % 256)};
}

class RoomPictureTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(m_path); }

  bool Load(const std::string& bytes) {
    // The temporary stream closes the file at the end of this statement, before the loader opens
    // it, and opening truncates what an earlier load wrote.
    std::ofstream(m_path, std::ios::binary) << bytes;
    return LoadBackgroundBmp(m_back, m_path);
  }

  std::string m_path = (std::filesystem::temp_directory_path() /
                        ("room_picture_" + std::to_string(::getpid()) + ".bmp")).string();
  platform::Picture16 m_back;
};

TEST_F(RoomPictureTest, TwentyFourBitRowsComeBottomUpAndWhiteBecomesTheKey) {
  // The odd pixel is not pure white: 250, 252 and 249 all shift down to 31, the same 5 bits as
  // 255, so it also has to become the key.
  ASSERT_TRUE(Load(BackgroundBmp(24, [](int x, int y) {
    return x == 5 && y == 7 ? Rgb{250, 252, 249} : Gradient(x, y);
  })));
  ASSERT_EQ(m_back.Width(), kRoomWidth);
  ASSERT_EQ(m_back.Height(), kRoomHeight);
  EXPECT_EQ(m_back.At(0, 0), Rgb555(0, 0, 0));
  EXPECT_EQ(m_back.At(469, 475), Rgb555(469 % 256, 475 % 256, (469 + 475) % 256));
  EXPECT_EQ(m_back.At(100, 3), Rgb555(100, 3, 103));
  EXPECT_EQ(m_back.At(5, 7), kRoomKeyColour);
}

TEST_F(RoomPictureTest, TopDownRowsAreReadInTheirOrder) {
  ASSERT_TRUE(Load(BackgroundBmp(24, Gradient, kRoomWidth, kRoomHeight, false)));
  EXPECT_EQ(m_back.At(100, 3), Rgb555(100, 3, 103));
  EXPECT_EQ(m_back.At(3, 300), Rgb555(3, 300 % 256, 303 % 256));
}

TEST_F(RoomPictureTest, EightBitPixelsGoThroughThePalette) {
  ASSERT_TRUE(Load(BackgroundBmp(8, [](int x, int) { return Rgb{static_cast<std::uint8_t>(x % 256), 0, 0}; })));
  // The table turns index 200 into (200, 200, 100); a loader that took the index itself as grey
  // would give blue 200.
  EXPECT_EQ(m_back.At(200, 10), Rgb555(200, 200, 100));
  EXPECT_EQ(m_back.At(0, 475), 0);
}

TEST_F(RoomPictureTest, OtherDepthsGiveABlackBackground) {
  // A 4-bit file: the header is sound, its pixels are no format of ours.
  std::string bytes = BackgroundBmp(24, Gradient);
  // Only the depth changes and the 24-bit pixels stay in the file. Read as such, (100, 100) would
  // be (100, 100, 200), so black shows they were left alone.
  PutU16(bytes, 28, 4);
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(m_back.At(100, 100), 0);
  EXPECT_EQ(m_back.At(469, 475), 0);
}

// An 8-bit cage picture header with the grey palette and the given
// run-length codes as its pixels.
std::string RunLengthBmp(const std::string& codes, int height = kRoomHeight) {
  // Keeps the headers and palette only. With a negative height the row loop of BackgroundBmp does
  // not run at all, and the header then marks a top-down picture.
  std::string out = BackgroundBmp(8, Gradient, kRoomWidth, height).substr(0, 54 + 1024);
  PutU32(out, 30, 1);
  return out + codes;
}

// Takes int because a braced list of char would refuse values above 127, such as 255, as narrowing
// where char is signed.
std::string Codes(std::initializer_list<int> bytes) {
  std::string out;
  for (const int b : bytes) out += static_cast<char>(b);
  return out;
}

TEST_F(RoomPictureTest, RunLengthPicturesAreDecoded) {
  // ImageMagick's own choice for a palette BMP: a red cage, a green block
  // (100..299, 50..149 as seen), two blue points and a white corner.
  std::ifstream in(std::string(COZUMO_TEST_DATA) + "/background_rle8.bmp", std::ios::binary);
  ASSERT_TRUE(Load(std::string(std::istreambuf_iterator<char>(in), {})));
  const std::uint16_t red = Rgb555(200, 40, 40);
  const std::uint16_t green = Rgb555(40, 200, 40);
  EXPECT_EQ(m_back.At(0, 0), red);
  EXPECT_EQ(m_back.At(469, 475 - 6), red);
  EXPECT_EQ(m_back.At(100, 50), green);
  EXPECT_EQ(m_back.At(299, 149), green);
  EXPECT_EQ(m_back.At(300, 149), red);
  EXPECT_EQ(m_back.At(99, 100), red);
  EXPECT_EQ(m_back.At(5, 5), Rgb555(10, 20, 240));
  EXPECT_EQ(m_back.At(6, 5), red);
  EXPECT_EQ(m_back.At(7, 5), Rgb555(10, 20, 240));
  EXPECT_EQ(m_back.At(0, 475), kRoomKeyColour);
  EXPECT_EQ(m_back.At(9, 470), kRoomKeyColour);
  EXPECT_EQ(m_back.At(10, 470), red);
}

TEST_F(RoomPictureTest, EveryRunLengthCodeLandsWhereItSays) {
  // Grey palette: index i is (i, i, i / 2). Bottom row: 3 x index 10, a literal
  // run of 3 (padded), then a move of 2 right and 1 up; there 2 x index 40,
  // end of row; the next row 470 x index 50; end of picture.
  const std::string codes = Codes({3, 10, 0, 3, 20, 21, 22, 0, 0, 2, 2, 1, 2, 40, 0, 0}) +
                            Codes({255, 50, 215, 50, 0, 1});
  ASSERT_TRUE(Load(RunLengthBmp(codes)));
  const auto grey = [](int i) { return Rgb555(i, i, i / 2); };
  const int bottom = kRoomHeight - 1;
  EXPECT_EQ(m_back.At(0, bottom), grey(10));
  EXPECT_EQ(m_back.At(2, bottom), grey(10));
  EXPECT_EQ(m_back.At(3, bottom), grey(20));
  EXPECT_EQ(m_back.At(5, bottom), grey(22));
  EXPECT_EQ(m_back.At(6, bottom), 0) << "skipped by the move: black";
  EXPECT_EQ(m_back.At(7, bottom - 1), 0);
  EXPECT_EQ(m_back.At(8, bottom - 1), grey(40));
  EXPECT_EQ(m_back.At(9, bottom - 1), grey(40));
  EXPECT_EQ(m_back.At(10, bottom - 1), 0);
  EXPECT_EQ(m_back.At(0, bottom - 2), grey(50));
  EXPECT_EQ(m_back.At(469, bottom - 2), grey(50));
  EXPECT_EQ(m_back.At(0, 0), 0) << "rows the codes never reach stay black";
}

TEST_F(RoomPictureTest, RunLengthPixelsOutsideThePictureAreDroppedAndCutCodesRefused) {
  // Runs over the row's end (writers code the row's padding), a move right
  // and a run above the top: nothing wraps into another row.
  const std::string outside = Codes({255, 60, 255, 60, 0, 0, 200, 70, 0, 3, 71, 72, 73, 0, 0, 2, 255, 0, 5, 80, 0, 0}) +
                              Codes({0, 2, 0, 255, 0, 2, 0, 255, 3, 90, 0, 1});
  ASSERT_TRUE(Load(RunLengthBmp(outside)));
  const auto grey = [](int i) { return Rgb555(i, i, i / 2); };
  const int bottom = kRoomHeight - 1;
  EXPECT_EQ(m_back.At(469, bottom), grey(60));
  EXPECT_EQ(m_back.At(0, bottom - 1), grey(70));
  EXPECT_EQ(m_back.At(200, bottom - 1), grey(71));
  EXPECT_EQ(m_back.At(202, bottom - 1), grey(73));
  EXPECT_EQ(m_back.At(203, bottom - 1), 0) << "the literal's padding is no pixel";
  EXPECT_EQ(m_back.At(458, bottom - 1), grey(80)) << "after a move of 255";
  EXPECT_EQ(m_back.At(462, bottom - 1), grey(80));
  EXPECT_EQ(m_back.At(463, bottom - 1), 0);
  for (int y = 0; y < bottom - 1; ++y) ASSERT_EQ(m_back.At(0, y), 0) << "the run above the top wrote nothing";

  std::string everyRowEnded;
  for (int y = 0; y < kRoomHeight; ++y) everyRowEnded += Codes({0, 0});
  ASSERT_TRUE(Load(RunLengthBmp(everyRowEnded))) << "no end mark, but every row ended";
  // A load succeeded just before, so the loop also shows that a refused file leaves no old picture
  // behind. The first code promises 9 literal bytes and 2 follow; the fourth ends one row and
  // gives neither the end mark nor the other rows.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"literal past the data", Codes({0, 9, 1, 2})},
      {"cut in a move", Codes({0, 2, 1})},
      {"cut in a code", Codes({4, 1, 0})},
      {"no end", Codes({4, 1, 0, 0})},
      {"nothing", ""},
  };
  for (const auto& [name, codes] : cases) {
    EXPECT_FALSE(Load(RunLengthBmp(codes))) << name;
    EXPECT_FALSE(m_back.IsCreated()) << name;
  }
}

TEST_F(RoomPictureTest, OtherCompressionsGiveABlackBackgroundAndATrace) {
  // Index 200 is not black, so if a top-down file were decoded, these codes would colour four
  // pixels of its first row, (0, 0) included.
  std::string topDownRunLength = RunLengthBmp(Codes({4, 200, 0, 1}), -kRoomHeight);
  std::string fourBitRunLength = RunLengthBmp(Codes({4, 0x11, 0, 1}));
  PutU16(fourBitRunLength, 28, 4);
  PutU32(fourBitRunLength, 30, 2);
  std::string bitFields = BackgroundBmp(24, Gradient);
  PutU32(bitFields, 30, 3);
  for (const std::string& bytes : {topDownRunLength, fourBitRunLength, bitFields}) {
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Load(bytes));
    const std::string trace = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find("stays black"), std::string::npos) << trace;
    EXPECT_EQ(m_back.At(0, 0), 0);
    EXPECT_EQ(m_back.At(469, 475), 0);
  }
}

TEST_F(RoomPictureTest, FilesThatAreNoCageBackgroundAreRefused) {
  const std::string good = BackgroundBmp(24, Gradient);
  std::string badSignature = good;
  badSignature[0] = 'X';
  // A 24-bit row ends in 2 bytes of padding, so the byte cut off here is no pixel, and the file
  // must be refused all the same.
  std::string shortOfRows = good.substr(0, good.size() - 1);
  std::string pixelsPastTheEnd = good;
  // This offset is so near the top of a signed 32-bit int that adding the size of the rows to it
  // would overflow one.
  PutU32(pixelsPastTheEnd, 10, 0x7FFFFFF0);
  std::string paletteOverPixels = BackgroundBmp(8, Gradient);
  PutU32(paletteOverPixels, 10, 54 + 512);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"signature", badSignature},
      {"truncated rows", shortOfRows},
      {"header only", good.substr(0, 54)},
      {"half a header", good.substr(0, 30)},
      {"pixel offset", pixelsPastTheEnd},
      {"palette overlaps pixels", paletteOverPixels},
      {"narrower", BackgroundBmp(24, Gradient, 469, kRoomHeight)},
      {"taller", BackgroundBmp(24, Gradient, kRoomWidth, 477)},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(Load(bytes)) << name;
    EXPECT_FALSE(m_back.IsCreated()) << name;
  }
  std::filesystem::remove(m_path);
  EXPECT_FALSE(LoadBackgroundBmp(m_back, m_path)) << "missing file";
}

TEST(RoomComposeTest, KeyPixelsShowTheBackgroundAndBlackStays) {
  platform::Picture16 picture;
  platform::Picture16 back;
  ASSERT_TRUE(picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour));
  ASSERT_TRUE(back.Create(kRoomWidth, kRoomHeight, 0x1234));
  picture.Row(10)[20] = 0x0000;
  picture.Row(11)[20] = 0x7C00;
  ComposeWithBackground(picture, back, WholePicture(picture));
  EXPECT_EQ(picture.At(20, 10), 0x0000);
  EXPECT_EQ(picture.At(20, 11), 0x7C00);
  EXPECT_EQ(picture.At(0, 0), 0x1234);
  EXPECT_EQ(picture.At(469, 475), 0x1234);
}

TEST(RoomComposeTest, OnlyTheAreaIsClearedAndComposed) {
  platform::Picture16 picture;
  platform::Picture16 back;
  ASSERT_TRUE(picture.Create(kRoomWidth, kRoomHeight, 0x0001));
  ASSERT_TRUE(back.Create(kRoomWidth, kRoomHeight, 0x1234));
  // Left and top belong to the area, right and bottom do not: (149, 259) is its last pixel, while
  // (150, 200) and (100, 260) must stay as they were.
  const PictureArea area{100, 200, 150, 260};
  FillArea(picture, area, kRoomKeyColour);
  picture.Row(210)[120] = 0x7C00;
  ComposeWithBackground(picture, back, area);
  EXPECT_EQ(picture.At(100, 200), 0x1234);
  EXPECT_EQ(picture.At(149, 259), 0x1234);
  EXPECT_EQ(picture.At(120, 210), 0x7C00);
  for (const auto& [x, y] : {std::pair{99, 200}, {150, 200}, {100, 199}, {100, 260}}) {
    EXPECT_EQ(picture.At(x, y), 0x0001) << x << "," << y;
  }
  const PictureArea joined = Union(area, PictureArea{10, 300, 20, 310});
  EXPECT_EQ(std::vector<int>({joined.left, joined.top, joined.right, joined.bottom}),
            std::vector<int>({10, 200, 150, 310}));
  EXPECT_EQ(Union(PictureArea{}, area).right, 150) << "an empty area adds nothing";
}

TEST(RoomComposeTest, HalfSizeCopyTakesEverySecondPixelOfEverySecondRow) {
  platform::Picture16 picture;
  ASSERT_TRUE(picture.Create(kRoomWidth, kRoomHeight));
  for (int y = 0; y < kRoomHeight; ++y) {
    // Numbers the pixels in reading order. The cast wraps past 65535, but neighbours across (1
    // apart) and down (470 apart) still differ, so a copy that is off by one pixel is caught.
    for (int x = 0; x < kRoomWidth; ++x) picture.Row(y)[x] = static_cast<std::uint16_t>(y * kRoomWidth + x);
  }
  platform::Picture16 half;
  MakeHalfSizeCopy(picture, half);
  ASSERT_EQ(half.Width(), kRoomHalfWidth);
  ASSERT_EQ(half.Height(), kRoomHalfHeight);
  for (int y = 0; y < kRoomHalfHeight; ++y) {
    for (int x = 0; x < kRoomHalfWidth; ++x) ASSERT_EQ(half.At(x, y), picture.At(2 * x, 2 * y)) << x << "," << y;
  }
}

TEST(RoomComposeTest, StretchSteppingFollowsTheFixedPointStartAndSteps) {
  // Source 4 x 2; start half a pixel in, 1.5 pixels per step across, one row down.
  const std::uint16_t source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::uint16_t destination[2 * 3] = {};
  // Positions are 16.16 fixed point and the whole part picks the pixel: 0x8000 is 0.5 and 0x18000
  // is 1.5, so the two columns read x 0.5 and 2.0, source pixels 0 and 2. The row step 0x10000 is
  // 1.0, giving 5 and 7 from the second row.
  StretchBlt16(source, destination, 4, 3, 0x8000, 0, 0x18000, 0x10000, 2, 2);
  EXPECT_EQ(destination[0], 1);  // x 0.5
  EXPECT_EQ(destination[1], 3);  // x 2.0
  EXPECT_EQ(destination[2], 0);  // beyond the width: untouched
  EXPECT_EQ(destination[3], 5);
  EXPECT_EQ(destination[4], 7);
}

}  // namespace
