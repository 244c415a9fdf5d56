/*
 * Holds Random to a fixed sequence, so any change in its arithmetic shows, and checks that
 * SeedRand, Rand and ProgramRandom all work on one shared generator.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Random, GivesTheClassicSequence)
{
    Random random;   // seed 1, as before any seeding
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int value : expected) EXPECT_EQ(random.Next(), value);
}

TEST(Random, SeedingRestartsTheSequence)
{
    Random a(12345);
    Random b;
    b.Seed(12345);
    int lowest = Random::kMax, highest = 0;
    // So many draws reach both ends of the range, 0 and kMax; the fixed seed makes the outcome
    // repeatable.
    for (int i = 0; i < 100000; ++i) {
        int value = a.Next();
        ASSERT_EQ(value, b.Next());
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, Random::kMax);
}

TEST(ProgramRandom, IsOneGeneratorForTheProgram)
{
    SeedRand(7);
    int first = Rand();
    Random same(7);
    EXPECT_EQ(first, same.Next());
    // Continues after the number Rand took, so both sides are at their second draw.
    EXPECT_EQ(ProgramRandom().Next(), same.Next());
}

}  // namespace
}  // namespace platform
