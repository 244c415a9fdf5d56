/*
 * Feeds GameClockRule made-up times and checks what each Advance call reports as due. The
 * expectations rest on half-hour periods counted from the start time, not from the full hour, so a
 * start at 10:15 enters its first new period at 10:45. Calls on one rule build on each other,
 * because each answer depends on the period the call before it stored.
 */
#include "game/app/game_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// 2023-11-14 00:00 UTC, the test clock's local time.
constexpr std::int64_t kMidnight = 1'699'920'000;

// What the rule made due, minute by minute from `from` to `to`.
std::vector<std::string> Walk(GameClockRule& rule, std::int64_t from, std::int64_t to) {
  std::vector<std::string> events;
  for (std::int64_t t = from; t <= to; t += kMinute) {
    const GameClockRule::Due due = rule.Advance(t);
    const std::int64_t local = t - kMidnight;
    // Hours wrap at 24 and nothing is padded: 24 h 10 min after kMidnight gives "0:10", and five
    // past would give "0:5".
    const std::string at = std::to_string(local / kHour % 24) + ":" + std::to_string(local / kMinute % 60);
    if (due.dayEvents) events.push_back("day " + at);
    if (due.runawayCheck) events.push_back("runaway " + at);
  }
  return events;
}

TEST(GameClockRuleTest, RunawayChecksComeHalfAnHourAfterTheStartThenHourly) {
  platform::TestClock clock;
  const std::int64_t start = kMidnight + 10 * kHour + 15 * kMinute;
  GameClockRule rule(start, clock);
  EXPECT_EQ(Walk(rule, start, start + 2 * kHour + 31 * kMinute),
            (std::vector<std::string>{"runaway 10:45", "runaway 11:45", "runaway 12:45"}));
}

TEST(GameClockRuleTest, EveryNewPeriodSavesOnce) {
  platform::TestClock clock;
  GameClockRule rule(kMidnight, clock);
  int saves = 0;
  // Both ends are included, so the saves fall at minutes 30, 60, 90 and 120, the last on the final
  // step.
  for (std::int64_t t = kMidnight; t <= kMidnight + 2 * kHour; t += kMinute) saves += rule.Advance(t).save;
  EXPECT_EQ(saves, 4);
}

TEST(GameClockRuleTest, TheDayEventsRunOnceAtTheFirstPeriodOfANewDay) {
  platform::TestClock clock;
  // Midnight falls inside a period here; the next one starts at 23:40 plus 30 minutes, hence "day
  // 0:10".
  const std::int64_t start = kMidnight + 23 * kHour + 40 * kMinute;
  GameClockRule rule(start, clock);
  const auto events = Walk(rule, start, start + 2 * kHour);
  EXPECT_EQ(std::count(events.begin(), events.end(), "day 0:10"), 1);
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("day", 0) == 0; }),
            1);
}

TEST(GameClockRuleTest, AJumpOverManyPeriodsCountsAsOne) {
  platform::TestClock clock;
  GameClockRule rule(kMidnight + 10 * kHour, clock);
  // A suspend of three days, or a modal dialog open all that time.
  const GameClockRule::Due due = rule.Advance(kMidnight + 3 * kDay + 9 * kHour);
  EXPECT_TRUE(due.save);
  // The jump is 71 hours, or 142 half hours. That is an even period, while the hourly checks fall
  // on odd ones, so the check is owed for periods passed over.
  EXPECT_TRUE(due.runawayCheck);
  EXPECT_TRUE(due.dayEvents);
  const GameClockRule::Due again = rule.Advance(kMidnight + 3 * kDay + 9 * kHour + 10 * kMinute);
  EXPECT_FALSE(again.save);
  EXPECT_FALSE(again.dayEvents);
}

TEST(GameClockRuleTest, TheNewPeriodIsStoredBeforeTheAnswer) {
  platform::TestClock clock;
  GameClockRule rule(kMidnight, clock);
  const std::int64_t t = kMidnight + 31 * kMinute;
  ASSERT_TRUE(rule.Advance(t).runawayCheck);
  EXPECT_EQ(rule.LastPeriod(), 1);
  // An event that ticks the clock again at the same moment finds nothing due.
  const GameClockRule::Due inner = rule.Advance(t);
  EXPECT_FALSE(inner.save || inner.runawayCheck || inner.dayEvents);
}

TEST(GameClockRuleTest, AClockSetBackBeforeTheStartIsNoNewPeriod) {
  platform::TestClock clock;
  GameClockRule rule(kMidnight + 12 * kHour, clock);
  // One hour back is minus two half hours, so a rule that only looked for a changed number would
  // fire here.
  const GameClockRule::Due due = rule.Advance(kMidnight + 11 * kHour);
  EXPECT_FALSE(due.save || due.runawayCheck || due.dayEvents);
}

}  // namespace
