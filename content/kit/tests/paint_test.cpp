// The painting helpers: what keeps painted texels clear of the transparent key,
// deterministic noise, and shapes that cover what they should.
#include <gtest/gtest.h>

#include "content/kit/paint.h"

namespace {

TEST(Paint, OpaqueKeepsColoursClearOfTheKey)
{
    const struct {
        Rgb in, out;
    } cases[] = {
        {{255, 255, 255}, {247, 247, 247}},
        {{248, 250, 249}, {247, 247, 247}},  // the loaders key every channel >= 248
        {{247, 255, 255}, {247, 255, 255}},  // one channel below is drawn already
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Opaque(c.in), c.out);
}

TEST(Paint, MixAndShadeClampToTheChannelRange)
{
    EXPECT_EQ(Mix({0, 100, 200}, {100, 200, 0}, 0.5), (Rgb{50, 150, 100}));
    EXPECT_EQ(Shade({200, 100, 10}, 2.0), (Rgb{255, 200, 20}));
    EXPECT_EQ(Shade({200, 100, 10}, -1.0), (Rgb{0, 0, 0}));
}

TEST(Paint, NoiseIsRepeatableAndInRange)
{
    const SoftNoise a(7, 16.0), b(7, 16.0), other(8, 16.0);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const double x = i * 3.7 - 200.0, y = i * 1.3 - 50.0;
        EXPECT_EQ(a.At(x, y), b.At(x, y));
        EXPECT_GE(a.At(x, y), 0.0);
        EXPECT_LE(a.At(x, y), 1.0);
        differs = differs || a.At(x, y) != other.At(x, y);
    }
    EXPECT_TRUE(differs) << "the seed picks the pattern";
}

TEST(Paint, ShapesCoverTheirInsideAndBlendTheirEdges)
{
    RgbPicture picture(20, 20, {0, 0, 0});
    Painter paint(picture);
    paint.Rect(2, 2, 8.5, 8, {200, 0, 0});
    EXPECT_EQ(picture.At(5, 5), (Rgb{200, 0, 0}));
    EXPECT_EQ(picture.At(8, 5), (Rgb{100, 0, 0}));  // half covered
    EXPECT_EQ(picture.At(9, 5), (Rgb{0, 0, 0}));
    paint.Ellipse(14, 14, 4, 4, {0, 0, 240}, 0.5);
    EXPECT_EQ(picture.At(14, 14), (Rgb{0, 0, 120}));
    EXPECT_EQ(picture.At(19, 19), (Rgb{0, 0, 0}));
    // Shapes reaching past the picture are clipped, not refused.
    paint.Line({-5, -5}, {30, 30}, 3, {0, 90, 0});
    EXPECT_EQ(picture.At(0, 0).g, 90);
}

}  // namespace
