// The character's picture and mask, built without a screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

#include "desktop/runtime/character_frame.h"
#include "desktop/runtime/mask_region.h"
#include "loaded_character.h"

namespace {

class CharacterFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_loaded.Load("#main 1 10\nacST\n\t[tra]\n\t\tslide\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1\n"
                                  "\t[texture]\n\t\t0 figure\n\t[nextstate]\n\t\tacST\n"));
        m_frame.SetScale(2.0, m_loaded.controller.HeaderValue());
    }

    FrameRect Build(double heading, double frame, const PlacedTip& eventTip = {}, const PlacedTip& permanent = {})
    {
        CMotionController& controller = m_loaded.controller;
        controller.SetHeading(heading);
        controller.ForceMotion("acST", frame);
        controller.ApplyHeading();
        return m_frame.Build(controller.Body(), m_loaded.character.texture, eventTip, permanent, controller.X(),
                             controller.Y());
    }

    // Checks that the mask is opaque exactly where the picture was drawn (the
    // texture has no transparent texel, so a drawn pixel is never 0) and
    // returns the number of such pixels.
    int CheckMaskMatchesPicture(const FrameRect& rect) const
    {
        int opaque = 0;
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const std::uint16_t pixel = m_frame.Picture().At(x, y);
                const std::uint8_t mask = m_frame.Mask()[static_cast<std::size_t>(y * m_frame.FrameWidth() + x)];
                EXPECT_EQ(mask == CharacterFrame::kMaskOpaque, pixel != 0) << x << "," << y;
                opaque += mask == CharacterFrame::kMaskOpaque;
            }
        }
        return opaque;
    }

    LoadedCharacter m_loaded;
    CharacterFrame m_frame;
};

TEST_F(CharacterFrameTest, MaskCoversExactlyTheDrawnPixels)
{
    ASSERT_NE(m_loaded.character.texture, nullptr);
    const double x = m_loaded.controller.X(), y = m_loaded.controller.Y();
    const FrameRect side = Build(std::numbers::pi / 2, 0);
    const FrameRect back = Build(0, 0);
    const FrameRect moved = Build(std::numbers::pi / 2, 40);
    for (const FrameRect* rect : {&side, &back, &moved}) {
        ASSERT_FALSE(rect->IsEmpty());
        EXPECT_LE(rect->width, m_frame.FrameWidth());
        EXPECT_LE(rect->height, m_frame.FrameHeight());
    }
    // The box is 600 units wide and 300 deep: turned, its silhouette narrows.
    EXPECT_GT(back.width, side.width + 20);
    // The motion slides the box 400 units along the model's x, which lies
    // along the line of sight when the character faces right: it comes
    // nearer or goes farther, and its picture grows or shrinks.
    EXPECT_GT(std::abs(moved.width - side.width), 5);
    // The box stands on the ground, below the camera's axis: below the
    // character's point, which the picture's offset lowers further.
    EXPECT_GT(side.top, static_cast<int>(y) + m_frame.OffsetY());
    EXPECT_LT(side.left, static_cast<int>(x));
    EXPECT_GT(side.left + side.width, static_cast<int>(x));

    for (double heading : {0.0, 1.0, std::numbers::pi / 2, 2.5}) {
        SCOPED_TRACE(heading);
        const FrameRect rect = Build(heading, 20);
        const int opaque = CheckMaskMatchesPicture(rect);
        EXPECT_GT(opaque, rect.width * rect.height / 4);
        // The window's shape: banded rectangles covering exactly the opaque pixels.
        const std::vector<MaskRect> rects = OpaqueRects(m_frame, rect);
        std::vector<int> cover(static_cast<std::size_t>(rect.width * rect.height), 0);
        int previousBottom = 0;
        for (const MaskRect& r : rects) {
            EXPECT_GE(r.y, previousBottom - r.height);
            previousBottom = r.y + r.height;
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) ++cover[static_cast<std::size_t>(y * rect.width + x)];
        }
        int covered = 0;
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const int count = cover[static_cast<std::size_t>(y * rect.width + x)];
                EXPECT_LE(count, 1);
                const bool opaquePixel =
                    m_frame.Mask()[static_cast<std::size_t>(y * m_frame.FrameWidth() + x)] == CharacterFrame::kMaskOpaque;
                EXPECT_EQ(count == 1, opaquePixel) << x << "," << y;
                covered += count;
            }
        }
        EXPECT_EQ(covered, opaque);
        EXPECT_LT(rects.size(), static_cast<std::size_t>(rect.height));  // the box's rows share bands
    }
}

TEST_F(CharacterFrameTest, NothingWithoutATexture)
{
    CMotionController& controller = m_loaded.controller;
    controller.ApplyHeading();
    EXPECT_TRUE(m_frame.Build(controller.Body(), nullptr, {}, {}, controller.X(), controller.Y()).IsEmpty());
}

TEST_F(CharacterFrameTest, TipsOverAndBehindTheCharacter)
{
    const CMaskedImage* tip = m_loaded.library.Tip("bubble");
    ASSERT_EQ(tip, nullptr);  // only pictures a tip section names are prepared
    CMaskedImage bubble;
    ASSERT_TRUE(bubble.SetImage(m_loaded.library.Picture("bubble")));
    ASSERT_TRUE(bubble.Convert(kTipKeyWhite));
    const FrameRect plain = Build(std::numbers::pi / 2, 0);

    // A tip far above the character widens the picture up to it; its opaque
    // row (row 3) shows, the white rest stays transparent.
    const int tipY = -200;
    const FrameRect withTip = Build(std::numbers::pi / 2, 0, {}, {&bubble, 0, tipY, true});
    EXPECT_EQ(withTip.top, tipY + static_cast<int>(m_loaded.controller.Y()));
    EXPECT_GT(withTip.height, plain.height + 100);
    const int tipLeft = 0 - (withTip.left - static_cast<int>(m_loaded.controller.X()));
    auto maskAt = [&](int x, int y) { return m_frame.Mask()[static_cast<std::size_t>(y * m_frame.FrameWidth() + x)]; };
    EXPECT_EQ(maskAt(tipLeft + 4, 3), CharacterFrame::kMaskOpaque);
    EXPECT_EQ(m_frame.Picture().At(tipLeft + 4, 3), bubble.PixelAt(4, 3));
    EXPECT_EQ(maskAt(tipLeft + 4, 2), CharacterFrame::kMaskTransparent);
    EXPECT_EQ(maskAt(tipLeft + 1, 3), CharacterFrame::kMaskTransparent);

    // Over the body: in front it covers the body, behind it does not.
    const int overX = plain.left - static_cast<int>(m_loaded.controller.X()) + plain.width / 2 - 6;
    const int overY = plain.top - static_cast<int>(m_loaded.controller.Y()) + plain.height / 2 - 3;
    const FrameRect front = Build(std::numbers::pi / 2, 0, {&bubble, overX, overY, true});
    ASSERT_EQ(front.left, plain.left);
    ASSERT_EQ(front.top, plain.top);
    const int cx = plain.width / 2 - 6 + 4, cy = plain.height / 2;
    EXPECT_EQ(m_frame.Picture().At(cx, cy), bubble.PixelAt(4, 3));
    Build(std::numbers::pi / 2, 0, {&bubble, overX, overY, false});
    EXPECT_NE(m_frame.Picture().At(cx, cy), bubble.PixelAt(4, 3));
    EXPECT_EQ(maskAt(cx, cy), CharacterFrame::kMaskOpaque);
}

TEST(CharacterFrameSizes, FollowTheScale)
{
    struct Case {
        double scale;
        int width, height, screenWidth;
    };
    for (const Case& c : {Case{2.0, 640, 400, 1400}, Case{2.8, 896, 560, 1959}, Case{3.5, 1120, 700, 2450}}) {
        CharacterFrame frame;
        frame.SetScale(c.scale, 10);
        EXPECT_EQ(frame.FrameWidth(), c.width) << c.scale;
        EXPECT_EQ(frame.FrameHeight(), c.height) << c.scale;
        EXPECT_EQ(frame.Camera().GetScreenWidth(), static_cast<float>(c.screenWidth)) << c.scale;
        EXPECT_EQ(frame.OffsetY(), static_cast<int>(10 * c.scale));
    }
    // A scale not above 0 keeps what was there.
    CharacterFrame frame;
    frame.SetScale(2.0, 0);
    frame.SetScale(-1.0, 0);
    EXPECT_EQ(frame.FrameWidth(), 640);
}

}  // namespace
