/*
 * Checks the line scrambler as a byte substitution: EncodeLine maps each byte by itself up to the
 * first CR or LF, and DecodeLine undoes it when given kind 1300. Because NUL, CR and LF map to
 * themselves and nothing else maps to them, a stored line keeps its length and its end. With
 * another kind the result is an empty line.
 */
#include "pet/line_scrambler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(LineScrambler, SubstitutionIsABijectionKeepingNulCrLf) {
  std::set<unsigned char> images;
  for (unsigned value = 0; value < 256; ++value) {
    const std::string one(1, static_cast<char>(value));
    const unsigned char image = static_cast<unsigned char>(EncodeLine(one)[0]);
    images.insert(image);
    if (value == 0 || value == '\r' || value == '\n') {
      EXPECT_EQ(image, value);
    } else {
      EXPECT_NE(image, 0u) << value;
      EXPECT_NE(image, '\r') << value;
      EXPECT_NE(image, '\n') << value;
    }
  }
  // 256 inputs with 256 different images means no two bytes collide, so decoding has one answer.
  EXPECT_EQ(images.size(), 256u);
}

TEST(LineScrambler, ScramblesSomethingAtAll) {
  EXPECT_NE(EncodeLine("food,1,tray"), "food,1,tray");
}

TEST(LineScrambler, RoundTripKeepsLengthAndLineEnd) {
  std::string all;
  for (unsigned value = 1; value < 256; ++value) {
    if (value != '\r' && value != '\n') all.push_back(static_cast<char>(value));
  }
  const std::string cases[] = {"", "\r", "\n", "a,b,(1,2)\r", "名前,ハム\r\n", all, all + "\r"};
  for (const std::string& plain : cases) {
    const std::string stored = EncodeLine(plain);
    EXPECT_EQ(stored.size(), plain.size());
    EXPECT_EQ(DecodeLine(stored, 1300), plain);
  }
}

TEST(LineScrambler, OnlyBytesBeforeTheFirstLineEndChange) {
  const std::string stored = EncodeLine("ab\rcd\nef");
  // Only a and b are scrambled; from index 2 on, even the second line is left as it was.
  EXPECT_EQ(stored.substr(2), "\rcd\nef");
  EXPECT_EQ(DecodeLine("x\ny", 1300).substr(1), "\ny");
}

TEST(LineScrambler, OtherKindsGiveAnEmptyLine) {
  EXPECT_EQ(DecodeLine(EncodeLine("abc"), 1100), "");
  EXPECT_EQ(DecodeLine(EncodeLine("abc"), 0), "");
}
