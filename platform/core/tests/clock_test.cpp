/*
 * Checks the settable test clock, the cut to 32 bits, and swapping the program's clock. Time in
 * TestClock moves through Advance and Sleep, so the expected values are exact.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TestClock, GivesLocalTimeInItsZone)
{
    TestClock clock(1700000000);   // 2023-11-14 22:13:20 UTC, a Tuesday
    LocalTime utc = clock.LocalNow();
    EXPECT_EQ(utc.year, 2023);
    EXPECT_EQ(utc.month, 11);
    EXPECT_EQ(utc.day, 14);
    EXPECT_EQ(utc.hour, 22);
    EXPECT_EQ(utc.minute, 13);
    EXPECT_EQ(utc.weekday, 2);

    // Eight hours on from 22:13 is 06:13 the next day, so the day and weekday must move as well.
    clock.SetUtcOffset(8 * 3600);
    LocalTime taipei = clock.LocalNow();
    EXPECT_EQ(taipei.day, 15);
    EXPECT_EQ(taipei.hour, 6);
    EXPECT_EQ(taipei.weekday, 3);
}

TEST(TestClock, MovesOnlyWhenTold)
{
    TestClock clock(100);
    // 256 below 2^32, so advancing by 1500 wraps the counter to 1244 while Now goes from 100 to
    // 101.
    clock.SetMilliseconds(0xFFFFFF00u);
    clock.Advance(1500);
    EXPECT_EQ(clock.Milliseconds(), 0xFFFFFF00u + 1500u);   // wrapped past 2^32
    EXPECT_EQ(clock.Now(), 101);
    clock.Sleep(600);
    EXPECT_EQ(clock.Now(), 102);                              // the half seconds add up
    EXPECT_EQ(clock.SleptMilliseconds(), 600u);
}

TEST(Clock, KeepsTheLowBitsInFiles)
{
    EXPECT_EQ(LowBits32(1700000000), 1700000000u);
    EXPECT_EQ(LowBits32(0x1'0000'0005LL), 5u);
    EXPECT_EQ(LowBits32(-1), 0xFFFFFFFFu);
}

TEST(ProgramClock, CanBeReplacedByATestClock)
{
    TestClock clock(42);
    SetProgramClock(&clock);
    EXPECT_EQ(ProgramClock().Now(), 42);
    // Null puts the default clock back before the local one goes out of scope.
    SetProgramClock(nullptr);
    EXPECT_GT(ProgramClock().Now(), 1600000000);
}

}  // namespace
}  // namespace platform
