// The idle pacing and the target point.

#include <gtest/gtest.h>

#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/idle_pacing.h"
#include "platform/core/random.h"

namespace {

// Checks the idle sleep against a table and drives TargetPoint through the shared Desktop() state,
// which supplies its flags, scale and area and receives the target.
TEST(IdlePacing, SleepShrinksWithTheTickTime)
{
    // The sleep is 60 less three quarters of the elapsed time, cut to a whole number: 10 gives
    // 52.5, so 52. From 80 on it stays 0, and the largest unsigned value must not wrap into a long
    // sleep.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 60}, {1, 59}, {10, 52}, {40, 30}, {79, 0},
                                                             {80, 0}, {200, 0}, {0xFFFFFFFFu, 0}};
    for (const auto& [elapsed, sleep] : cases) EXPECT_EQ(IdleSleepMilliseconds(elapsed), sleep) << elapsed;
}

class TargetPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Desktop() = DesktopState{};
        Desktop().scale = 2.0;
        Desktop().areaWidth = 1000;
        Desktop().areaHeight = 800;
    }
    TargetPoint m_target;
};

TEST_F(TargetPointTest, FollowsTheCursorOnlyWhileActive)
{
    Desktop().followFlag = 1;
    Desktop().activeFlag = 1;
    m_target.Update(300, 200, 0, 0);
    EXPECT_EQ(Desktop().targetX, 300);
    EXPECT_EQ(Desktop().targetY, 200);
    // Within the margins of 10 s and 5 s.
    m_target.Update(-50, 900, 0, 0);
    EXPECT_EQ(Desktop().targetX, 20);
    EXPECT_EQ(Desktop().targetY, 790);

    // Inactive, the point wanders: a new random one once the count runs out.
    Desktop().activeFlag = 0;
    platform::SeedRand(3);
    for (int i = 0; i < 200; ++i) m_target.Update(300, 200, 0, 0);
    EXPECT_EQ(Desktop().targetX, 20);
    m_target.Update(300, 200, 0, 0);
    EXPECT_NE(Desktop().targetX, 20);
    EXPECT_GE(Desktop().targetX, 20);
    EXPECT_LE(Desktop().targetX, 980);
}

TEST_F(TargetPointTest, LastClampWinsOnANarrowArea)
{
    Desktop().areaWidth = 30;
    Desktop().followFlag = Desktop().activeFlag = 1;
    m_target.Update(0, 100, 0, 0);
    // At scale 2 the limits cross: the left margin raises 0 to 20, then the right one cuts it to
    // 30 - 20 = 10.
    EXPECT_EQ(Desktop().targetX, 10);
}

}  // namespace
