/*
 * Pins down how three parsers read a number at the start of a text, skipping white space before it
 * and ignoring what follows. ParseLeadingInt has to return some number, so it gives 0 when there
 * is none and clamps on overflow; the other two give no value in both cases.
 */
#include "platform/core/leading_number.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ParseLeadingInt, ReadsLikeAtolWithinThirtyTwoBits)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // 2147483648 is one too large and comes back as 2147483647. In "+-3" no digit follows the
    // first sign, so the result is 0.
    const Case cases[] = {
        {"  42abc", 42},          {"-17", -17},   {"+8", 8},      {"\t\n 5", 5},
        {"x1", 0},                {"", 0},        {"-", 0},       {"+-3", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483648}, {"2147483648", 2147483647},
        {"3.9", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
}

TEST(ParseLeadingInt64, ReadsSixtyFourBitsAndNothingBeyond)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // One step past either end of the range gives no value, not the nearest limit.
    const Case cases[] = {
        {"1766102400", 1766102400},  {" +42x", 42}, {"-7", -7}, {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", {}}, {"-9223372036854775809", {}}, {"", {}}, {"x1", {}}, {"+-1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLeadingInt64(c.text), c.value) << c.text;
}

TEST(ParseLeadingReal, ReadsLikeAtofAndRefusesWhatIsNoNumber)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The words inf and nan are refused although atof accepts them, and so is 1e999, which
    // overflows a double.
    const Case cases[] = {
        {"2.8", 2.8},    {" 0.3", 0.3}, {"-2.5x", -2.5}, {"+7", 7.0},    {"1e2z", 100.0},
        {".5", 0.5},     {"3.", 3.0},   {"inf", {}},     {"nan", {}},    {"1e999", {}},
        {"", {}},        {"abc", {}},   {"+-1", {}},     {"--1", {}},    {"+", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLeadingReal(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace platform
