/*
 * Draws small triangles and quads with CRasterizer and compares the resulting pixels with
 * hand-worked values or with a second, unclipped drawing. Most tests build a TestCanvas, take from
 * it a rasterizer already aimed at and clipped to that canvas, set a texture if the fill needs
 * one, draw, and read the canvas back by screen coordinates. Coordinate textures hold a distinct
 * value per texel, so a pixel's value tells which texel was sampled. Tests of 8-bit fills and mode
 * choice use a raw buffer, and must set mode, target and clip themselves before drawing.
 */
#include "engine/rasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "test_canvas.h"

namespace {

using Rows = std::vector<std::string>;

// One shape and the picture it must leave. The xy array has room for four x, y corners; a triangle
// fills six values, the other two become zero, and count keeps them from being read as a corner.
// The number of expected rows also sets the canvas height.
struct CoverageCase {
    const char* name;
    std::array<int, 8> xy;
    int count;
    Rows expected;
};

// Spans and rows are half-open: the left pixel and top row are drawn, the right pixel and bottom
// row are not. Edges start at the corner plus one half and are cut down to whole pixels. In "both
// halves", row 1 runs from 2.5 - 0.33 = 2.17 to 2.5 + 1.33 = 3.83, so only pixel 2 is filled; row
// 0 has both edges at 2.5 and stays empty. The quad is drawn as corners 0, 1, 2 and then 1, 2, 3,
// whose shared diagonal leaves no gap.
TEST(RasterizerTest, FlatCoverageFollowsTheFillRule) {
    const std::vector<CoverageCase> cases = {
        {"right angle", {0, 0, 4, 0, 0, 4}, 3, {"####....", "###.....", "##......", "#.......", "........"}},
        {"same, other corner order", {4, 0, 0, 0, 0, 4}, 3,
         {"####....", "###.....", "##......", "#.......", "........"}},
        {"both halves", {2, 0, 6, 3, 0, 6}, 3,
         {"........", "..#.....", ".####...", ".#####..", ".###....", "##......", "........"}},
        {"corners on one row", {0, 2, 5, 2, 3, 2}, 3, {"........", "........", "........", "........"}},
        {"middle corner on the long edge", {0, 0, 2, 2, 4, 4}, 3,
         {"........", "........", "........", "........", "........"}},
        {"quad splits on the stored diagonal", {0, 0, 4, 0, 0, 4, 4, 4}, 4,
         {"####....", "####....", "####....", "####....", "........"}},
    };
    for (const CoverageCase& c : cases) {
        TestCanvas canvas(8, static_cast<int>(c.expected.size()));
        CRasterizer r = canvas.Rasterizer();
        // The colour must differ from the canvas sentinel, or Coverage would show drawn pixels as
        // untouched.
        r.DrawFlat(c.count, c.xy.data(), 0x7FFF);
        EXPECT_EQ(canvas.Coverage(), c.expected) << c.name;
    }
}

// Eight texels spread over four pixels give a step of 2 in u and in v. Sampling starts half a
// texel in, so pixel (3, 0) reads u = 0.5 + 3 * 2 = 6.5, which is texel 6. Row y is 4 - y pixels
// wide, hence the shrinking inner loop.
TEST(RasterizerTest, AffineMappingSamplesEachCornersOwnTexel) {
    CTexture texture;
    FillCoordinateTexture(texture, 16, 16);
    TestCanvas canvas(8, 8);
    CRasterizer r = canvas.Rasterizer();
    r.SetTexture(texture.m_pPixels, 16, 16);
    const int xy[] = {0, 0, 4, 0, 0, 4};
    const int uv[] = {0, 0, 8, 0, 0, 8};
    r.DrawTextured(3, xy, uv);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4 - y; ++x) {
            EXPECT_EQ(canvas.At(x, y), CoordinateTexel(2 * x, 2 * y)) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.At(4, 0), TestCanvas::kUntouched);
}

// Texture gradients are divided by a span width of at least 4, so a two-pixel
// wide triangle steps u by a quarter of its corners' difference per pixel.
TEST(RasterizerTest, NarrowTriangleRaisesTheGradientDivisor) {
    CTexture texture;
    FillCoordinateTexture(texture, 16, 4);
    TestCanvas canvas(4, 4);
    CRasterizer r = canvas.Rasterizer();
    r.SetTexture(texture.m_pPixels, 16, 4);
    const int xy[] = {0, 0, 2, 0, 0, 2};
    const int uv[] = {0, 0, 8, 0, 0, 0};
    r.DrawTextured(3, xy, uv);
    // w = 2 -> divisor 4: dU/dx = 8 * 65536 / 4 = 2 texels.
    EXPECT_EQ(canvas.At(0, 0), CoordinateTexel(0, 0));
    // Dividing by the real width of 2 would step four texels and show texel 4 here.
    EXPECT_EQ(canvas.At(1, 0), CoordinateTexel(2, 0));
    EXPECT_EQ(canvas.At(0, 1), CoordinateTexel(0, 0));
    EXPECT_EQ(canvas.At(1, 1), TestCanvas::kUntouched);
}

// Two lower corners on one row: with the top corner last, the tie makes corner 1
// the bottom, so the long edge runs to it and u is walked down the short edge.
// The other choice truncates differently and samples texel 6 at (20, 33).
TEST(RasterizerTest, CornerTieDecidesTheLongEdge) {
    CTexture texture;
    FillCoordinateTexture(texture, 64, 64);
    TestCanvas canvas(32, 40);
    CRasterizer r = canvas.Rasterizer();
    r.SetTexture(texture.m_pPixels, 64, 64);
    const int xy[] = {10, 36, 24, 36, 30, 12};
    const int uv[] = {8, 38, 5, 22, 0, 24};
    r.DrawTextured(3, xy, uv);
    EXPECT_EQ(canvas.At(13, 33), CoordinateTexel(7, 36));
    EXPECT_EQ(canvas.At(19, 33), CoordinateTexel(6, 29));
    // The pixel that tells the two choices apart. The short edge reaches row 33 after 21 steps of
    // 21845, giving u = 32768 + 458745 = 491513 at x = 13. Seven steps of -14044 bring it to
    // 393205, just under the 393216 where texel 6 begins, so texel 5 is read. Exact arithmetic
    // would land on 6.0; the lost fractions decide the result.
    EXPECT_EQ(canvas.At(20, 33), CoordinateTexel(5, 28));
    EXPECT_EQ(canvas.At(24, 33), CoordinateTexel(5, 24));
    EXPECT_EQ(canvas.At(12, 33), TestCanvas::kUntouched);
    EXPECT_EQ(canvas.At(25, 33), TestCanvas::kUntouched);
}

// A triangle cut by a clip rectangle must give, inside the rectangle, exactly the
// pixels it gives unclipped, and nothing outside it.
TEST(RasterizerTest, TightClipEqualsLargeClipInsideIt) {
    CTexture texture;
    FillCoordinateTexture(texture, 32, 32);
    // The corners of each triangle lie within the 72 x 72 canvas below, so the unclipped drawing
    // used for comparison is complete.
    const std::vector<std::array<int, 12>> triangles = {
        // x, y pairs, then u, v pairs
        {-10, 5, 20, 5, 5, 30, 0, 0, 30, 0, 15, 25},  // crosses the left side
        {2, -9, 30, 12, 8, 25, 1, 1, 29, 10, 4, 30},  // crosses the top
        {5, 3, 44, 14, 12, 20, 0, 31, 31, 0, 10, 10},  // crosses the right side
        {6, 10, 26, 40, -4, 44, 3, 2, 28, 30, 0, 31},  // crosses the bottom and the left
        {-14, -12, 46, 8, 10, 46, 0, 0, 31, 4, 12, 31},  // crosses every side
        {15, 12, 3, 17, 11, 6, 20, 20, 2, 28, 9, 1},   // inside
    };
    struct Clip {
        int top, bottom, left, right;
    };
    const std::vector<Clip> clips = {{0, 24, 0, 24}, {3, 9, 4, 19}, {10, 40, -5, 7}, {-8, 2, 20, 44}};
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const int* xy = triangles[i].data();
        const int* uv = triangles[i].data() + 6;
        // The canvas starts at (-16, -16) and ends before 56, which leaves room to see pixels
        // written to the left of or above screen position 0.
        TestCanvas full(72, 72, -16, -16);
        CRasterizer wide = full.Rasterizer();
        wide.SetTexture(texture.m_pPixels, 32, 32);
        wide.DrawTextured(3, xy, uv);
        for (const Clip& clip : clips) {
            TestCanvas cut(72, 72, -16, -16);
            CRasterizer tight = cut.Rasterizer();
            tight.SetTexture(texture.m_pPixels, 32, 32);
            tight.SetClip(clip.top, clip.bottom, clip.left, clip.right);
            tight.DrawTextured(3, xy, uv);
            int drawn = 0;
            for (int y = -16; y < 56; ++y) {
                for (int x = -16; x < 56; ++x) {
                    // Top and left belong to the clip rectangle, bottom and right do not. A clip
                    // that the triangle misses simply expects the sentinel everywhere.
                    const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const std::uint16_t expected = inside ? full.At(x, y) : TestCanvas::kUntouched;
                    // An assertion that ends the test at the first wrong pixel, since one bad
                    // gradient would otherwise report thousands.
                    ASSERT_EQ(cut.At(x, y), expected) << "triangle " << i << " clip " << clip.left << ","
                                                      << clip.top << " pixel " << x << "," << y;
                    drawn += cut.At(x, y) != TestCanvas::kUntouched;
                }
            }
            if (i == 0 && clip.left == 0 && clip.top == 0) {
                // Row 5 starts at the clip edge, with u advanced by ten steps of the gradient.
                EXPECT_GT(drawn, 0);
                // The span begins at x = -10 and u moves one texel per pixel, so the first visible
                // pixel reads u = 0.5 + 10 = 10.5, texel 10. Moving the span start to the clip
                // edge without advancing u would show texel 0.
                EXPECT_EQ(cut.At(0, 5), full.At(0, 5));
                EXPECT_EQ(cut.At(-1, 5), TestCanvas::kUntouched);
            }
        }
    }
}

// Each triangle has all three corners beyond the same side of the canvas. The nearest corners sit
// right at the limit: x = 8 is already outside an 8-pixel canvas because the right bound is
// exclusive, while on the left the first outside column is -1.
TEST(RasterizerTest, TriangleWhollyOutsideOneSideDrawsNothing) {
    const std::vector<std::array<int, 6>> outside = {
        {8, 0, 12, 3, 9, 7},     // right: every x >= right
        {-5, 0, -1, 3, -9, 7},   // left
        {0, -9, 7, -3, 3, -1},   // above
        {0, 8, 7, 12, 3, 30},    // below: every y >= bottom
    };
    for (const auto& xy : outside) {
        TestCanvas canvas(8, 8);
        CRasterizer r = canvas.Rasterizer();
        r.DrawFlat(3, xy.data(), 0x001F);
        EXPECT_EQ(canvas.Coverage(), Rows(8, "........")) << xy[0] << "," << xy[1];
    }
}

TEST(RasterizerTest, KeyedFillSkipsOnlyTheKeyTexel) {
    CTexture texture;
    texture.Create(2, 2, 1);
    const std::uint16_t texels[] = {0x0000, 0xFFFF, 0x1234, 0x7FFF};
    std::copy(std::begin(texels), std::end(texels), texture.Texels16());
    const int xy[] = {0, 0, 2, 0, 0, 2, 2, 2};
    // The two-pixel width is raised to a divisor of 4, so u advances only half a texel per pixel:
    // pixel (1, 0) reads 0.5 + 0.5 = 1.0, exactly the start of texel 1. Pixel (1, 1) comes from
    // the second triangle, so the four pixels show the four texels in order.
    const int uv[] = {0, 0, 2, 0, 0, 2, 2, 2};

    struct Case {
        std::uint16_t key;
        std::array<std::uint16_t, 4> expected;
    };
    const std::uint16_t u = TestCanvas::kUntouched;
    // The second case shows that texel 0 is drawn like any other value once the key is something
    // else.
    for (const Case& c : {Case{0x0000, {u, 0xFFFF, 0x1234, 0x7FFF}}, Case{0xFFFF, {0x0000, u, 0x1234, 0x7FFF}}}) {
        TestCanvas canvas(2, 2);
        CRasterizer r = canvas.Rasterizer();
        r.SetTexture(texture.m_pPixels, 2, 2);
        r.SetKeyTexel(c.key);
        r.DrawKeyed(4, xy, uv);
        EXPECT_EQ(canvas.At(0, 0), c.expected[0]) << "key " << c.key;
        EXPECT_EQ(canvas.At(1, 0), c.expected[1]) << "key " << c.key;
        EXPECT_EQ(canvas.At(0, 1), c.expected[2]) << "key " << c.key;
        EXPECT_EQ(canvas.At(1, 1), c.expected[3]) << "key " << c.key;
    }
}

// Each side loses the lowest bit of every channel and is then halved before the sum, so no channel
// can spill into its neighbour. For 0x7C00 over 0x03E0 the halves are 0x3C00 and 0x01E0, which add
// up to 0x3DE0. Equal inputs can come out darker: 0x001F over itself gives 0x000F + 0x000F =
// 0x001E.
TEST(RasterizerTest, BlendAveragesChannelsWithoutCarry) {
    struct Case {
        std::uint16_t texel, pixel, expected, keyedExpected;
    };
    const std::vector<Case> cases = {
        {0x7FFF, 0x0000, 0x3DEF, 0x3DEF},
        {0x7C00, 0x03E0, 0x3DE0, 0x3DE0},
        {0x001F, 0x001F, 0x001E, 0x001E},
        {0xFFFF, 0xFFFF, 0x7BDE, 0x7BDE},  // bit 15 never reaches the sum
        {0x0000, 0x7FFF, 0x3DEF, 0x7FFF},  // keyed blending leaves texel 0 out
    };
    const int xy[] = {0, 0, 4, 0, 0, 4};
    const int uv[] = {0, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        CTexture texture;
        texture.Create(1, 1, 1);
        texture.Texels16()[0] = c.texel;
        // The background is the case's own pixel value instead of the sentinel, because blending
        // reads what is already there.
        TestCanvas plain(4, 4, 0, 0, c.pixel);
        TestCanvas keyed(4, 4, 0, 0, c.pixel);
        CRasterizer r = plain.Rasterizer();
        r.SetTexture(texture.m_pPixels, 1, 1);
        r.DrawBlend(3, xy, uv);
        CRasterizer k = keyed.Rasterizer();
        k.SetTexture(texture.m_pPixels, 1, 1);
        k.DrawKeyedBlend(3, xy, uv);
        EXPECT_EQ(plain.At(0, 0), c.expected) << std::hex << c.texel << " over " << c.pixel;
        EXPECT_EQ(keyed.At(0, 0), c.keyedExpected) << std::hex << c.texel << " over " << c.pixel;
        // Outside the triangle, so the background must survive unblended.
        EXPECT_EQ(plain.At(3, 3), c.pixel);
    }
}

// The parity comes from screen coordinates, not from the position in the buffer. With the canvas
// origin at (1, 0), the first pixel has the odd sum 1 and stays empty; parity taken from buffer
// positions would give the inverse pattern.
TEST(RasterizerTest, CheckerWritesPixelsWithEvenCoordinateSum) {
    TestCanvas canvas(5, 5, 1, 0);
    CRasterizer r = canvas.Rasterizer();
    const int xy[] = {1, 0, 6, 0, 1, 5, 6, 5};
    r.DrawChecker(4, xy, 0x0001);
    EXPECT_EQ(canvas.Coverage(), (Rows{".#.#.", "#.#.#", ".#.#.", "#.#.#", ".#.#."}));
}

// Which filler each operation reaches in each mode: none, the 16-bit one or the
// 8-bit one.
TEST(RasterizerTest, ModeDispatch) {
    enum Op { kTextured, kKeyed, kBlend, kKeyedBlend, kFlat, kChecker };
    enum Result { kNothing, kWrote16, kWrote8 };
    struct Case {
        int mode;
        Op op;
        Result expected;
    };
    const std::vector<Case> cases = {
        {-1, kTextured, kWrote16}, {-1, kKeyed, kWrote16}, {-1, kBlend, kNothing}, {-1, kKeyedBlend, kNothing},
        {-1, kFlat, kNothing},     {-1, kChecker, kNothing}, {0, kTextured, kWrote8}, {0, kKeyed, kWrote8},
        {0, kBlend, kNothing},     {0, kKeyedBlend, kNothing}, {0, kFlat, kNothing},  {0, kChecker, kNothing},
        {1, kTextured, kWrote16},  {1, kKeyed, kWrote16},  {1, kBlend, kWrote16},     {1, kKeyedBlend, kWrote16},
        {1, kFlat, kWrote16},      {1, kChecker, kWrote16}, {2, kTextured, kWrote16}, {2, kBlend, kNothing},
        {2, kFlat, kNothing},
    };
    CTexture texture16;
    texture16.Create(1, 1, 1);
    // Nonzero, so keyed blending does not skip it. Its masked half is 0, yet a blend still shows:
    // the 0xAAAA background alone is halved to 0x1545.
    texture16.Texels16()[0] = 0x0421;
    CTexture texture8;
    texture8.Create(1, 1, 0);
    texture8.Texels8()[0] = 0x42;
    const int xy[] = {0, 0, 4, 0, 0, 4};
    const int uv[] = {0, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        // One buffer serves as the 8- and the 16-bit target: a 16-bit fill changes
        // both bytes of pixel 0, an 8-bit fill only the first byte.
        std::vector<std::uint16_t> target(16, 0xAAAA);
        // A fresh rasterizer per case, so no mode or texture carries over from the one before.
        CRasterizer r;
        r.SetMode(c.mode);
        r.SetTarget(target.data(), 4);
        r.SetClip(0, 4, 0, 4);
        // The texel width has to match the filler: mode 0 reads bytes, the other modes listed here
        // read 16-bit texels.
        r.SetTexture(c.mode == 0 ? texture8.m_pPixels : texture16.m_pPixels, 1, 1);
        switch (c.op) {
            case kTextured: r.DrawTextured(3, xy, uv); break;
            case kKeyed: r.DrawKeyed(3, xy, uv); break;
            case kBlend: r.DrawBlend(3, xy, uv); break;
            case kKeyedBlend: r.DrawKeyedBlend(3, xy, uv); break;
            case kFlat: r.DrawFlat(3, xy, 0x0421); break;
            case kChecker: r.DrawChecker(3, xy, 0x0421); break;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(target.data());
        Result got = kNothing;
        if (target[0] != 0xAAAA) {
            // Row 0 covers four pixels, so an 8-bit fill leaves 0x42 in the first four bytes. Any
            // other change to pixel 0 counts as a 16-bit write. Pixel 0 also has an even
            // coordinate sum, so the checker fill reaches it.
            got = bytes[0] == 0x42 && bytes[1] == 0x42 && bytes[2] == 0x42 && bytes[3] == 0x42 ? kWrote8 : kWrote16;
        }
        EXPECT_EQ(got, c.expected) << "mode " << c.mode << " op " << c.op;
    }
}

TEST(RasterizerTest, EightBitFillersWriteBytesAndKeyZero) {
    CTexture texture;
    texture.Create(2, 1, 0);
    texture.Texels8()[0] = 0;
    texture.Texels8()[1] = 9;
    const int xy[] = {0, 0, 2, 0, 0, 2, 2, 2};
    // v stays 0 because the texture has a single row; u runs from 0 to 2 across both rows, so each
    // row shows texel 0 and then texel 1.
    const int uv[] = {0, 0, 2, 0, 0, 0, 2, 0};
    for (const bool keyed : {false, true}) {
        std::vector<std::uint8_t> target(4, 0xEE);
        CRasterizer r;
        r.SetMode(CRasterizer::kMode8);
        r.SetTarget(target.data(), 2);
        r.SetClip(0, 2, 0, 2);
        r.SetTexture(texture.m_pPixels, 2, 1);
        if (keyed) {
            // No key is set here: the 8-bit keyed fill leaves out texel 0, and the 0xEE background
            // remains in the left column.
            r.DrawKeyed(4, xy, uv);
            EXPECT_EQ(target, (std::vector<std::uint8_t>{0xEE, 9, 0xEE, 9}));
        } else {
            r.DrawTextured(4, xy, uv);
            EXPECT_EQ(target, (std::vector<std::uint8_t>{0, 9, 0, 9}));
        }
    }
}

// The first pixel of the buffer stands for screen point (100, 200). The origin must be subtracted
// before indexing, or these corners would address memory far beyond the 16 pixels.
TEST(RasterizerTest, TargetOriginMapsScreenPointsIntoTheBuffer) {
    TestCanvas canvas(4, 4, 100, 200);
    CRasterizer r = canvas.Rasterizer();
    const int xy[] = {100, 200, 104, 200, 100, 204};
    r.DrawFlat(3, xy, 0x7FFF);
    EXPECT_EQ(canvas.Coverage(), (Rows{"####", "###.", "##..", "#..."}));
}

// Hostile texture coordinates and corners: every read stays inside the texture's
// block and every write inside the clip rectangle (ASan checks the first; the
// canvas border checks the second).
TEST(RasterizerTest, HostileInputStaysInsideTextureAndClip) {
    CTexture texture;
    FillCoordinateTexture(texture, 4, 4);
    std::set<std::uint16_t> blockTexels = {0};  // guard rows read as 0
    for (int v = 0; v < 4; ++v) {
        for (int u = 0; u < 4; ++u) {
            blockTexels.insert(CoordinateTexel(u, v));
        }
    }
    // Differences between such corners do not fit 32 bits: kMax - kMin wraps to -1. Texture
    // coordinates overflow too: going from 32767 to -32768 is -65535, and that times 65536 keeps
    // only 65536 in its low 32 bits. The test therefore asks where reads and writes land, not
    // which picture comes out.
    const int kMin = INT_MIN, kMax = INT_MAX;
    const std::vector<std::array<int, 12>> cases = {
        {0, 0, 15, 0, 0, 15, 32767, -32768, -32768, 32767, 32767, 32767},
        {0, 0, 15, 0, 0, 15, 0, 0, 3, 0, 0, 200},                 // v runs far below the picture
        {-3, 2, 15, 0, 7, 15, -32768, -32768, -32768, -32768, 0, 0},
        {kMin, kMin, kMax, 0, 0, kMax, 0, 0, 3, 0, 0, 3},
        {kMax, kMax, kMin, kMin, kMax, kMin, kMax, kMin, kMin, kMax, kMax, kMax},
        {-100000, 7, 100000, 8, 5, 100000, 0, 0, 3, 3, 0, 3},
        {3, kMin, 12, kMax, 4, 5, 1, 1, 2, 2, 3, 3},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Canvas 24 x 24 at origin (-4, -4); the clip keeps a 4-pixel border.
        TestCanvas canvas(24, 24, -4, -4);
        CRasterizer r = canvas.Rasterizer();
        // Replaces the whole-canvas clip, so a write slightly past the rectangle lands in the
        // border, where it can be seen, and not outside the pixel vector.
        r.SetClip(0, 16, 0, 16);
        r.SetTexture(texture.m_pPixels, 4, 4);
        r.DrawTextured(3, cases[i].data(), cases[i].data() + 6);
        r.DrawBlend(3, cases[i].data(), cases[i].data() + 6);
        r.DrawFlat(3, cases[i].data(), 0x0001);
        for (int y = -4; y < 20; ++y) {
            for (int x = -4; x < 20; ++x) {
                if (x < 0 || x >= 16 || y < 0 || y >= 16) {
                    ASSERT_EQ(canvas.At(x, y), TestCanvas::kUntouched) << "case " << i << " at " << x << "," << y;
                }
            }
        }
        // Only the texture pass: every written pixel is a texel of the block.
        TestCanvas sampled(16, 16);
        // A separate canvas is needed because blended and flat pixels are not texel values and
        // would fail the lookup.
        CRasterizer s = sampled.Rasterizer();
        s.SetTexture(texture.m_pPixels, 4, 4);
        s.DrawTextured(3, cases[i].data(), cases[i].data() + 6);
        for (const std::uint16_t pixel : sampled.pixels) {
            if (pixel != TestCanvas::kUntouched) {
                ASSERT_TRUE(blockTexels.count(pixel)) << "case " << i << " pixel " << std::hex << pixel;
            }
        }
    }
}

// Both draws must return before touching memory: the first has a target but no texture, the second
// a flat fill with no target. The second has no picture to compare, so returning normally is its
// whole check.
TEST(RasterizerTest, NothingDrawnWithoutTargetOrTexture) {
    TestCanvas canvas(4, 4);
    CRasterizer r = canvas.Rasterizer();
    const int xy[] = {0, 0, 4, 0, 0, 4};
    const int uv[] = {0, 0, 0, 0, 0, 0};
    r.DrawTextured(3, xy, uv);  // no texture set
    EXPECT_EQ(canvas.Coverage(), Rows(4, "...."));
    CRasterizer none;
    none.SetMode(CRasterizer::kMode16);
    none.DrawFlat(3, xy, 1);  // no target: must not crash
}

}  // namespace
