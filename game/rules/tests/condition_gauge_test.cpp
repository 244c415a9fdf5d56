/*
 * Turns gauge values into icon counts from 0 to 5 and checks the results against small tables.
 * Each test writes its own condition table into the fixture's game folder, or leaves it out,
 * before it asks ConditionLevel, so the expected counts follow from the rows written just above
 * them.
 */
#include "game/rules/condition_gauge.h"

#include <gtest/gtest.h>

#include "pet/tests/game_folder_fixture.h"

namespace {

class ConditionGaugeTest : public GameFolderTest {};

TEST_F(ConditionGaugeTest, EachGaugeFindsTheFirstRangeThatHoldsTheValue) {
  // The icons row gives range n the count n, so the result names the range found. Hunger starts at
  // 5 and health leaves 21 to 29 open, which covers values below, between and past the ranges.
  WriteTable("condition", {"intimacy,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)",
                           "hunger,(5,20),(20,40),(41,60),(61,80),(81,90),(91,95)",
                           "health,(0,0),(1,10),(11,20),(30,40),(41,50),(51,60)", "icons,0,1,2,3,4,5"});
  struct Case {
    int gauge;
    int value;
    int icons;
  };
  const Case cases[] = {
      {kGaugeIntimacy, 0, 0},   {kGaugeIntimacy, 9, 0},   {kGaugeIntimacy, 10, 1},  {kGaugeIntimacy, 55, 3},
      {kGaugeIntimacy, 100, 5}, {kGaugeIntimacy, 150, 5}, {kGaugeIntimacy, -3, 0},
      // 20 ends the first range and starts the second: the first wins.
      {kGaugeHunger, 20, 0},    {kGaugeHunger, 21, 1},    {kGaugeHunger, 2, 0},     {kGaugeHunger, 99, 5},
      // Between (11,20) and (30,40): the range below.
      {kGaugeHealth, 25, 2},    {kGaugeHealth, 0, 0},     {kGaugeHealth, 60, 5},
      // No such gauge.
      {0, 50, 0},               {4, 50, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ConditionLevel(c.gauge, c.value), c.icons) << c.gauge << ":" << c.value;
}

TEST_F(ConditionGaugeTest, CountsAreKeptWithinTheFiveIcons) {
  // The first range asks for -2 icons and the last for 9, so 0 must come out as 0 and 95 as 5.
  WriteTable("condition", {"intimacy,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)", 
                           "hunger,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)",
                           "health,(0,9),(10,29),(30,49),(50,69),(70,89),(90,100)", "icons,-2,1,2,3,4,9"});
  EXPECT_EQ(ConditionLevel(kGaugeIntimacy, 0), 0);
  EXPECT_EQ(ConditionLevel(kGaugeIntimacy, 95), 5);
}

TEST_F(ConditionGaugeTest, WithoutATableNoIconShows) {
  EXPECT_EQ(ConditionLevel(kGaugeHealth, 50), 0);
  // The missing table is also reported to the player, not just counted as 0.
  EXPECT_FALSE(ShownTexts().empty());
}

}  // namespace
