/*
 * Drives CTexture through Create and Free and compares its getters, pixel pointer and texel
 * contents with hand-worked values.
 */
#include "engine/texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TextureTest, LayoutKeepsSixteenGuardRowsAroundThePicture) {
    CTexture texture;
    EXPECT_EQ(texture.Format(), -1);
    EXPECT_EQ(texture.m_pPixels, nullptr);

    ASSERT_EQ(texture.Create(64, 64, 1), 1);
    // 64 texels x 2 bytes x (16 + 64 + 16) rows; row 0 follows 16 rows of 128 bytes, at byte 2048.
    EXPECT_EQ(texture.AllocationBytes(), 64u * 2 * 96);
    EXPECT_EQ(texture.FirstRowOffset(), 2048u);
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_EQ(texture.Height(), 64);
    EXPECT_EQ(texture.Format(), 1);

    ASSERT_EQ(texture.Create(64, 64, 0), 1);
    EXPECT_EQ(texture.AllocationBytes(), 64u * 96);
    EXPECT_EQ(texture.FirstRowOffset(), 1024u);
    EXPECT_EQ(texture.BytesPerTexel(), 1);
}

TEST(TextureTest, GuardRowsAndPictureStartZeroed) {
    CTexture texture;
    ASSERT_EQ(texture.Create(5, 3, 1), 1);
    // Covers the whole block, 16 + 3 + 16 = 35 rows of 5 texels, by stepping back from row 0 to
    // the upper guard rows.
    const std::uint16_t* first = texture.Texels16() - 16 * 5;
    const std::uint16_t* end = texture.Texels16() + (3 + 16) * 5;
    EXPECT_TRUE(std::all_of(first, end, [](std::uint16_t t) { return t == 0; }));
}

TEST(TextureTest, CreateReplacesTheOldPictureAndFreeIsIdempotent) {
    CTexture texture;
    ASSERT_EQ(texture.Create(8, 8, 1), 1);
    texture.Texels16()[0] = 0x1234;
    ASSERT_EQ(texture.Create(2, 3, 1), 1);
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 3);
    EXPECT_EQ(texture.Texels16()[0], 0);

    texture.Free();
    texture.Free();
    EXPECT_EQ(texture.m_pPixels, nullptr);
    EXPECT_EQ(texture.Width(), 0);
    EXPECT_EQ(texture.Height(), 0);
    EXPECT_EQ(texture.Format(), -1);
    EXPECT_EQ(texture.AllocationBytes(), 0u);
}

TEST(TextureTest, RejectsBadSizesAndLeavesTheTextureEmpty) {
    struct Case {
        int width, height;
    };
    // 32768 x 32768 passes the per-side limit and is refused only by the texel total; the last
    // case is the smallest int on both sides.
    for (const Case c : {Case{0, 4}, Case{4, 0}, Case{-1, 4}, Case{4, -8}, Case{40000, 1}, Case{1, 40000},
                         Case{32768, 32768}, Case{-2147483647 - 1, -2147483647 - 1}}) {
        CTexture texture;
        // Starts from a filled texture, so a refused size must also drop the old picture.
        ASSERT_EQ(texture.Create(4, 4, 1), 1);
        EXPECT_EQ(texture.Create(c.width, c.height, 1), 0) << c.width << " x " << c.height;
        EXPECT_EQ(texture.m_pPixels, nullptr);
        EXPECT_EQ(texture.Format(), -1);
        EXPECT_EQ(texture.Width(), 0);
    }
}

}  // namespace
