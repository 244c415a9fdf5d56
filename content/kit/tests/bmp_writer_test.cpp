// The picture writer against the layout both programs' loaders read.
#include <gtest/gtest.h>

#include <cstring>

#include "content/kit/bmp_writer.h"

namespace {

uint32_t U32At(const std::vector<uint8_t>& bytes, std::size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

TEST(BmpWriter, HeadersRowsBottomUpAndPadding)
{
    // 3 pixels wide: 9 bytes of pixels and 3 of padding a row.
    RgbPicture picture(3, 2, {1, 2, 3});
    picture.At(0, 0) = {10, 20, 30};  // top-left
    picture.At(2, 1) = {40, 50, 60};  // bottom-right
    const std::vector<uint8_t> bytes = EncodeBmp(picture);

    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32At(bytes, 2), bytes.size());
    EXPECT_EQ(U32At(bytes, 10), 54u);
    EXPECT_EQ(U32At(bytes, 14), 40u);
    EXPECT_EQ(U32At(bytes, 18), 3u);
    EXPECT_EQ(U32At(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(U32At(bytes, 30), 0u);

    // The first stored row is the picture's bottom row, blue first.
    EXPECT_EQ(bytes[54 + 6], 60);
    EXPECT_EQ(bytes[54 + 7], 50);
    EXPECT_EQ(bytes[54 + 8], 40);
    EXPECT_EQ(bytes[54 + 9], 0);  // padding
    EXPECT_EQ(bytes[54 + 12], 30);
    EXPECT_EQ(bytes[54 + 13], 20);
    EXPECT_EQ(bytes[54 + 14], 10);
    EXPECT_EQ(bytes[54 + 15], 3);
}

TEST(BmpWriter, RefusesBadSizesAndPixelsOutside)
{
    EXPECT_THROW(RgbPicture(0, 4), std::invalid_argument);
    EXPECT_THROW(RgbPicture(4, -1), std::invalid_argument);
    RgbPicture picture(4, 4);
    EXPECT_THROW(picture.At(4, 0), std::out_of_range);
    EXPECT_THROW(picture.At(0, -1), std::out_of_range);
}

}  // namespace
