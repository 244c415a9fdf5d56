/*
 * Applies care events to a hamster and its cage and checks the exact values that result, first
 * with the fixture's table, then with a garbled one and with none. A true last argument of
 * ApplyEvent keeps the event from changing the cage's sanitation.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules_fixture.h"

namespace {

using ButtonEventTest = RulesTest;

// Hunger, motion and stress start at 50, so the expected values show what the walk adds: -10, +20
// and -15.
TEST_F(ButtonEventTest, EachRowChangesItsParameterAndTheLastTheCage) {
  CHamsterRecord& record = AddHamster(Room(2), 1, "a");
  Room(2).SetSanitation(50);
  m_events.ApplyEvent(CareEvent::Walk, record, Room(2), false);
  EXPECT_EQ(record.GetIntimacy(), 53);
  EXPECT_EQ(record.GetHunger(), 40);
  EXPECT_EQ(record.GetMotion(), 70);
  EXPECT_EQ(record.GetStress(), 35);
  EXPECT_EQ(record.GetHealth(), 52);
  EXPECT_EQ(record.GetParam400(), 50);
  EXPECT_EQ(Room(2).GetSanitation(), 50);

  // The refill adds 30 to the hunger of 40 the walk left, and takes 3 from the cage.
  m_events.ApplyEvent(CareEvent::FoodRefill, record, Room(2), false);
  EXPECT_EQ(record.GetHunger(), 70);
  EXPECT_EQ(Room(2).GetSanitation(), 47);
  m_events.ApplyEvent(CareEvent::FoodRefill, record, Room(2), true);
  EXPECT_EQ(Room(2).GetSanitation(), 47);
}

TEST_F(ButtonEventTest, ParametersAndSanitationStayWithinTheirLimits) {
  CHamsterRecord& record = AddHamster(Room(0), 0, "a");
  Room(0).SetSanitation(90);
  for (int i = 0; i < 5; ++i) m_events.ApplyEvent(CareEvent::Clean, record, Room(0), false);
  EXPECT_EQ(Room(0).GetSanitation(), 100);
  EXPECT_EQ(record.GetHealth(), 65);
  // Six walks ask for 60 less hunger and 120 more motion, so both must stop at their limits.
  for (int i = 0; i < 6; ++i) m_events.ApplyEvent(CareEvent::Walk, record, Room(0), false);
  EXPECT_EQ(record.GetMotion(), 100);
  EXPECT_EQ(record.GetHunger(), 0);
  EXPECT_EQ(record.GetStress(), 0);
}

TEST_F(ButtonEventTest, MissingOrGarbledCellsAddNothingAndNeverOverflow) {
  // The two extreme numbers would overflow an int if added before limiting. The other rows cover a
  // cell that is no number, empty cells and a row without cells; FoodRefill has no column.
  WriteTable("button", {"param,walk,clean", "intimacy,2147483647,x", "hunger,-2147483648", "motion,,", "stress"});
  ASSERT_TRUE(m_events.Load());
  CHamsterRecord& record = AddHamster(Room(1), 0, "a");
  Room(1).SetSanitation(30);
  m_events.ApplyEvent(CareEvent::Walk, record, Room(1), false);
  EXPECT_EQ(record.GetIntimacy(), 100);
  EXPECT_EQ(record.GetHunger(), 0);
  EXPECT_EQ(record.GetMotion(), 50);
  EXPECT_EQ(record.GetStress(), 50);
  EXPECT_EQ(Room(1).GetSanitation(), 30);
  m_events.ApplyEvent(CareEvent::Clean, record, Room(1), false);
  m_events.ApplyEvent(CareEvent::FoodRefill, record, Room(1), false);
  EXPECT_EQ(record.GetIntimacy(), 100);
  EXPECT_EQ(Room(1).GetSanitation(), 30);
}

TEST_F(ButtonEventTest, AMissingTableChangesNothing) {
  std::filesystem::remove(Path("dat/button.qd"));
  // A fresh table is needed because m_events already holds the fixture's rows.
  ButtonEventTable missing;
  EXPECT_FALSE(missing.Load());
  CHamsterRecord& record = AddHamster(Room(1), 0, "a");
  missing.ApplyEvent(CareEvent::Snack, record, Room(1), false);
  EXPECT_EQ(record.GetHunger(), 50);
  EXPECT_EQ(Room(1).GetSanitation(), kStartSanitation);
}

}  // namespace
