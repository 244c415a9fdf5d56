#include "game/rules/hamster_name.h"

#include <gtest/gtest.h>

#include "pet/stored_text.h"

namespace {

TEST(HamsterName, FullWidthCountsTwoAndHalfWidthOne) {
  struct Case {
    const char* name;
    int width;
    bool fits;
  };
  const Case cases[] = {
      {"", 0, true},
      {"Hamtaro", 7, true},
      {"abcdefghijkl", 12, true},
      {"abcdefghijklm", 13, false},
      {"黃金鼠", 6, true},
      {"黃金鼠黃金鼠", 12, true},
      {"黃金鼠黃金鼠黃", 14, false},
      {"ハム太郎ちゃん", 14, false},
      {"黃金鼠ab黃金", 12, true},
      {"黃金鼠abc黃金", 13, false},
      // Half-width katakana take one column each.
      {"ﾊﾑﾀﾛｳﾊﾑﾀﾛｳﾊﾑ", 12, true},
      {"ﾊﾑﾀﾛｳﾊﾑﾀﾛｳﾊﾑﾀ", 13, false},
      // Full-width Latin is full width.
      {"ＡＢＣ", 6, true},
      // Bytes that are no UTF-8 count as full-width characters.
      {"\xB6\xC0", 4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameDisplayWidth(c.name), c.width) << c.name;
    EXPECT_EQ(NameFits(c.name), c.fits) << c.name;
  }
}

TEST(HamsterName, TheFittingHeadNeverCutsACharacter) {
  EXPECT_EQ(FittingName("abcdefghijklmn"), "abcdefghijkl");
  EXPECT_EQ(FittingName("黃金鼠黃金鼠黃"), "黃金鼠黃金鼠");
  // Eleven columns and a full-width character: it does not fit in the last one.
  EXPECT_EQ(FittingName("abcdefghijk黃"), "abcdefghijk");
  EXPECT_EQ(FittingName("黃金鼠"), "黃金鼠");
}

TEST(HamsterName, AnOldBig5NameIsMeasuredAsTheCharactersItHolds) {
  // Six Big5 characters, twelve bytes: the longest name the old edit took.
  const std::string big5 = "\xB6\xC0\xAA\xF7\xB9\xAB\xB6\xC0\xAA\xF7\xB9\xAB";
  const std::string name = StoredTextToUtf8(big5);
  EXPECT_EQ(name, "黃金鼠黃金鼠");
  EXPECT_EQ(NameDisplayWidth(name), 12);
  EXPECT_TRUE(NameFits(name));
}

}  // namespace
