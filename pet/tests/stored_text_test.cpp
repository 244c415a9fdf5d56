/*
 * Checks that stored text comes out as UTF-8, whether its bytes were UTF-8 or Big5.
 */
#include "pet/stored_text.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredText, Utf8StaysAndBig5IsConverted) {
  EXPECT_EQ(StoredTextToUtf8("Hamu 哈姆"), "Hamu 哈姆");
  EXPECT_EQ(StoredTextToUtf8("\xB6\xC0\xAA\xF7\xB9\xAB"), "黃金鼠");
  EXPECT_EQ(StoredTextToUtf8(""), "");
}

TEST(StoredText, BytesNeitherEncodingReadsAreMarkedNotDropped) {
  // 0xFF starts no character in either encoding, and 0xB6 is a Big5 lead byte with nothing after
  // it. EF BF BD below is U+FFFD.
  const std::string text = StoredTextToUtf8("a\xFF\xB6");
  EXPECT_EQ(text.substr(0, 1), "a");
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(StoredText, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x90\xB9"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF")) << "overlong";
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")) << "surrogate";
  EXPECT_FALSE(IsValidUtf8("\xE4\xBD")) << "cut short";
}

}  // namespace
