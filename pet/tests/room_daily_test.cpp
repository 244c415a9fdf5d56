#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "life_fixture.h"
#include "pet/days_passed.h"

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// 2023-11-14 00:00 in a time zone nine hours ahead of UTC (15:00 UTC the day
// before), so local and UTC days differ for most of the local day.
constexpr std::int64_t kLocalMidnight = 1'699'887'600;
constexpr int kNineHours = 9 * 3600;

class DaysPassedTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    m_clock.SetUtcOffset(kNineHours);
  }
  int DaysBetween(std::int64_t lastExit, std::int64_t now) {
    WriteLastExit(lastExit);
    m_clock.SetNow(now);
    return DaysPassed();
  }
};

TEST_F(DaysPassedTest, CountsTheLocalCalendarDaysPassed) {
  struct DaysCase {
    std::int64_t lastExit;
    std::int64_t now;
    int days;
  };
  const std::int64_t t = kLocalMidnight;
  const DaysCase cases[] = {
      {t + 23 * kHour, t + 25 * kHour, 1},           // 23:00 to 01:00 the next day
      {t + 1 * kHour, t + 23 * kHour, 0},            // 01:00 to 23:00 the same day
      {t + 10 * kHour, t + 10 * kHour + 2 * kDay, 2},  // exactly 48 hours
      {t + 10 * kHour, t + 10 * kHour + 2 * kDay - 1, 2},  // two midnights, a second short of 48 hours
      {t + 22 * kHour, t + 3 * kDay + 9 * kHour, 3},      // asleep from 22:00 to 09:00 three days on
      {t + 10 * kHour, t + 10 * kHour + 3 * kDay, 3},
      {t + 10 * kHour, t + 10 * kHour - 3 * kDay, 1},  // clock set back days: a new day, not a negative count
      {t + 10 * kHour, t + 8 * kHour, 0},            // set back a few hours on the same day
      {1, t, kMostDaysCounted},                      // years away: no longer than anyone lives
      {t, t + 9000 * kDay, kMostDaysCounted},
  };
  for (const DaysCase& c : cases) {
    EXPECT_EQ(DaysBetween(c.lastExit, c.now), c.days) << c.lastExit << " -> " << c.now;
  }
}

TEST_F(DaysPassedTest, AMissingEmptyOrZeroTimeCountsNothing) {
  m_clock.SetNow(kLocalMidnight + 5 * kDay);
  EXPECT_EQ(DaysPassed(), 0);  // no settings file
  for (const char* text : {"[STATUS]\r\n", "[STATUS]\r\nlt=\r\n", "[STATUS]\r\nlt=0\r\n", "[STATUS]\r\nlt=soon\r\n",
                           "[OTHER]\r\nlt=1699887600\r\n"}) {
    WriteBytes("rooms/Carivo.ini", text);
    EXPECT_EQ(DaysPassed(), 0) << text;
  }
}

class DailyTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    WriteLastExit(m_clock.Now());
  }
  void PassDays(int days) { m_clock.SetNow(m_clock.Now() + days * kDay); }
  CRoom m_room{1};
};

TEST_F(DailyTest, DriftMovesEveryParameterByTheDaysPassed) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  m_room.SetSanitation(60);
  PassDays(2);
  m_room.DailyDrift(DaysPassed());
  // pra: intimacy -2, hunger -20, sanitation -8, motion -4, stress +5, 400 0.
  EXPECT_EQ(a.GetIntimacy(), 46);
  EXPECT_EQ(a.GetHunger(), 10);
  EXPECT_EQ(m_room.GetSanitation(), 44);
  EXPECT_EQ(a.GetMotion(), 42);
  EXPECT_EQ(a.GetStress(), 60);
  EXPECT_EQ(a.GetParam400(), 50);
  EXPECT_EQ(a.GetVitality(), 100);
}

// pra's third row: the value each drift settles at, reached from either side
// at the day's rate and never passed; an empty cell drifts on to the limit.
TEST_F(DailyTest, ADriftWithASettlingValueStopsThere) {
  WriteTable("pra", {"intimacy,hunger,sanitation,motion,stress,param400", "-2,-20,-8,-4,5,0", "45,,,60,70,"});
  struct Case {
    int days;
    int start;  // intimacy, motion and stress of the hamster
    int intimacy, motion, stress, sanitation;
  } const cases[] = {
      {1, 50, 48, 54, 55, 52},   // toward 45, 60 and 70 by a day's step
      {2, 50, 46, 58, 60, 44},
      {3, 50, 45, 60, 65, 36},   // intimacy and motion have settled
      {10, 50, 45, 60, 70, 0},   // every settling value reached, sanitation at its limit
      {1, 45, 45, 49, 50, 52},   // at its settling value intimacy stays
      {2, 80, 76, 72, 70, 44},   // from above, each moves down toward its value
      {5, 10, 20, 30, 35, 20},   // and from below, up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " days from " << c.start);
    CRoom room(2);
    CHamsterRecord& a = AddHamster(room, 1, "s");
    a.SetIntimacy(c.start);
    a.SetMotion(c.start);
    a.SetStress(c.start);
    a.SetHunger(100);
    room.SetSanitation(60);
    room.DailyDrift(c.days);
    EXPECT_EQ(a.GetIntimacy(), c.intimacy);
    EXPECT_EQ(a.GetMotion(), c.motion);
    EXPECT_EQ(a.GetStress(), c.stress);
    EXPECT_EQ(room.GetSanitation(), c.sanitation);
    EXPECT_EQ(a.GetHunger(), std::max(0, 100 - 20 * c.days)) << "no settling value: on to the limit";
    EXPECT_EQ(a.GetParam400(), 50);
    room.TakeHamster(0);
  }
}

TEST_F(DailyTest, EachHamsterDirtiesTheCageAndAnEmptyCageStaysAsItIs) {
  AddHamster(m_room, 1, "a");
  AddHamster(m_room, 0, "b");
  m_room.SetSanitation(60);
  CRoom empty(2);
  empty.SetSanitation(60);
  PassDays(1);
  m_room.DailyDrift(DaysPassed());
  empty.DailyDrift(DaysPassed());
  EXPECT_EQ(m_room.GetSanitation(), 44);
  EXPECT_EQ(empty.GetSanitation(), 60);
  // Values are clamped into their limits.
  m_room.GetHamster(1)->GetRecord().SetIntimacy(1);
  PassDays(1);
  WriteLastExit(m_clock.Now() - kDay);
  m_room.DailyDrift(DaysPassed());
  EXPECT_EQ(m_room.GetHamster(1)->GetRecord().GetIntimacy(), 0);
}

TEST_F(DailyTest, NothingDriftsOnTheSameDay) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  m_clock.SetNow(m_clock.Now() + kHour);
  EXPECT_FALSE(m_room.LiveDays(DaysPassed()));
  EXPECT_EQ(a.GetIntimacy(), 50);
  EXPECT_EQ(a.GetHealth(), 50);
  EXPECT_EQ(a.GetVitality(), 100);
}

TEST_F(DailyTest, AStarvingHamsterWithoutFoodKeepsItsDriftedHungerAndLosesVitality) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  a.SetHunger(30);
  CRoomObject* tray = Place(m_room, kFoodTrayType, 0, 0);  // empty
  PassDays(2);
  m_room.DailyDrift(DaysPassed());
  // 30 - 40 = -10 set aside; no food: clamped to the minimum 0, and -10 is
  // below the minimum, so vitality falls by 2 x 2 days.
  EXPECT_EQ(a.GetHunger(), 0);
  EXPECT_EQ(a.GetVitality(), 96);
  EXPECT_EQ(tray->m_nFood, 0);
}

TEST_F(DailyTest, OneFullTrayFeedsOneStarvingHamsterForADay) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  a.SetHunger(15);
  CRoomObject* tray = Place(m_room, kFoodTrayType, 0, 0, 0, kFullTrayFood);
  CRoomObject* other = Place(m_room, kFoodTrayType, 2, 2, 0, kFullTrayFood);
  PassDays(1);
  m_room.DailyDrift(DaysPassed());
  EXPECT_EQ(a.GetHunger(), 15);
  EXPECT_EQ(a.GetVitality(), 100);
  EXPECT_EQ(tray->m_nFood + other->m_nFood, kFullTrayFood) << "one tray emptied";
}

TEST_F(DailyTest, TwoStarvingHamstersShareOneTray) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  CHamsterRecord& b = AddHamster(m_room, 0, "b");
  a.SetHunger(5);   // -15 aside, + 20 x 1 / 2 = -5: below the minimum
  b.SetHunger(21);  // 1 aside, + 10 = 11
  CRoomObject* tray = Place(m_room, kFoodTrayType, 1, 1, 0, kFullTrayFood);
  PassDays(1);
  m_room.DailyDrift(DaysPassed());
  EXPECT_EQ(tray->m_nFood, 0);
  EXPECT_EQ(a.GetHunger(), 0);
  EXPECT_EQ(a.GetVitality(), 99);  // + 2 x 1 / 2 - 2
  EXPECT_EQ(b.GetHunger(), 11);
  EXPECT_EQ(b.GetVitality(), 100);
}

TEST_F(DailyTest, HealthComesFromCareAndTheCageAndIsSetNotAdded) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  a.SetHunger(90);
  a.SetMotion(55);
  a.SetStress(35);
  m_room.SetSanitation(77);
  PassDays(1);
  // trunc(23.1) + trunc(27) + trunc(11) + trunc(-10.5) = 23 + 27 + 11 - 10;
  // without bottle, wood and rock: -15 - 5 - 5.
  m_room.DailyHealth();
  EXPECT_EQ(a.GetHealth(), 51 - 25);
  m_room.DailyHealth();
  EXPECT_EQ(a.GetHealth(), 26);

  Place(m_room, kBottleType, 0, 0);
  Place(m_room, kWoodType, 1, 0);
  Place(m_room, kRockType, 2, 0);
  m_room.DailyHealth();
  EXPECT_EQ(a.GetHealth(), 51 + 20);
  // A dirty cage and a hungry hamster: clamped at the minimum.
  m_room.SetSanitation(0);
  a.SetHunger(0);
  a.SetMotion(0);
  a.SetStress(100);
  m_room.DailyHealth();
  EXPECT_EQ(a.GetHealth(), 0);
}

TEST_F(DailyTest, AFarOffLastExitDoesNotOverflow) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  WriteLastExit(1);
  m_room.DailyDrift(DaysPassed());
  EXPECT_EQ(a.GetIntimacy(), 0);
  EXPECT_EQ(a.GetStress(), 100);
  EXPECT_LT(a.GetVitality(), 0);
}

TEST_F(DailyTest, AnEatingMotionTakesOneUnitFromAFullTrayOnly) {
  CRoomObject* lastUnit = Place(m_room, kFoodTrayType, 0, 0, 0, 1);
  CRoomObject* empty = Place(m_room, kFoodTrayType, 1, 0, 0, 0);
  CRoomObject* house = Place(m_room, kHouseType, 2, 0, 0);
  m_room.ApplyEating("T-EAT3", {0, 0, 0});
  EXPECT_TRUE(lastUnit->IsEmpty());
  m_room.ApplyEating("t-eat1", {1, 0, 0});
  EXPECT_EQ(empty->m_nFood, 0);
  m_room.ApplyEating("t-eat1", {2, 0, 0});
  m_room.ApplyEating("t-eat1", {2, 2, 0});
  EXPECT_EQ(house->m_nFood, 0);
  CRoomObject* full = Place(m_room, kFoodTrayType, 1, 1, 0, kFullTrayFood);
  m_room.ApplyEating("t-ea", {1, 1, 0});
  m_room.ApplyEating("stand-1", {1, 1, 0});
  EXPECT_EQ(full->m_nFood, kFullTrayFood);
  m_room.ApplyEating("t-eating", {1, 1, 0});
  EXPECT_EQ(full->m_nFood, kFullTrayFood - 1);
}

TEST_F(DailyTest, AgesGrowBothHamstersByTheirAgeRow) {
  CHamsterRecord& young = AddHamster(m_room, 1, "a");
  CHamsterRecord& old = AddHamster(m_room, 0, "b");
  young.SetBirth(m_clock.Now() - 3 * kDay);    // (0,9): +5..+8
  old.SetBirth(m_clock.Now() - 120 * kDay);    // (100,99999): -8..-5
  m_room.UpdateAges();
  EXPECT_GE(young.GetVitality(), 105);
  EXPECT_LE(young.GetVitality(), 108);
  EXPECT_GE(old.GetVitality(), 92);
  EXPECT_LE(old.GetVitality(), 95);
}

TEST_F(DailyTest, ASickHamsterLosesVitalityByHowFarItsHealthIsBelowTheLine) {
  // heal: weak below 30, 0.2 a point; without bottle, wood and rock -25.
  struct Case {
    int sanitation;
    int hunger;
    int health;
    int vitality;
  } const cases[] = {
      {0, 0, 0, 94},        // 0 + 0 + 10 - 15 - 25, clamped to 0: trunc(30 x 0.2) lost
      {60, 50, 3, 95},      // 18 + 15 + 10 - 15 - 25: trunc(27 x 0.2)
      {100, 80, 24, 99},    // trunc(6 x 0.2)
      {100, 100, 30, 100},  // at the line: nothing lost
  };
  for (const Case& c : cases) {
    CRoom room(3);
    CHamsterRecord& a = AddHamster(room, 1, "a");
    a.SetHunger(c.hunger);
    room.SetSanitation(c.sanitation);
    room.DailyHealth();
    EXPECT_EQ(a.GetHealth(), c.health) << c.sanitation << "," << c.hunger;
    EXPECT_EQ(a.GetVitality(), c.vitality) << c.sanitation << "," << c.hunger;
    room.TakeHamster(0);
  }
}

// Rooms that live a week in one start and in seven daily starts, from the
// same values and random draws, end alike: each day's age, food, health and
// breeding try counts once.
TEST_F(DailyTest, AWeekLivedAtOnceEndsAsSevenDaysLivedOneByOne) {
  struct Case {
    const char* what;
    int ageDays;    // at the start of the week
    int vitality;
    int hunger;
    int fullTrays;
    bool house;
  } const cases[] = {
      {"crossing an age row", 7, 100, 90, 0, false},
      {"starving, two trays for a week", 80, 100, 12, 2, false},
      {"a pair that may breed", 40, 200, 90, 0, true},
      {"sick and weakening to death", 120, 30, 0, 0, false},
  };
  const std::int64_t start = m_clock.Now();
  for (const Case& c : cases) {
    struct End {
      int vitality[2];
      int hunger[2];
      int health[2];
      int hamsters;
      int babies;
      std::int64_t firstBirth;
      int trays;
    } ends[2] = {};
    for (const bool atOnce : {true, false}) {
      m_clock.SetNow(start);
      WriteLastExit(start);
      platform::SeedRand(7);
      CRoom room(4);
      if (c.house) Place(room, kHouseType, 0, 0);
      for (int t = 0; t < c.fullTrays; ++t) Place(room, kFoodTrayType, t, 2, 0, kFullTrayFood);
      for (const int sex : {1, 0}) {
        CHamsterRecord& r = AddHamster(room, sex, sex == 1 ? "a" : "b");
        r.SetBirth(start - std::int64_t{c.ageDays} * kDay - kHour);
        r.SetVitality(c.vitality);
        r.SetHunger(c.hunger);
      }
      room.SetSanitation(100);
      if (atOnce) {
        PassDays(7);
        room.LiveDays(DaysPassed());
      } else {
        for (int day = 0; day < 7; ++day) {
          PassDays(1);
          room.LiveDays(DaysPassed());
          WriteLastExit(m_clock.Now());
        }
      }
      End& end = ends[atOnce ? 0 : 1];
      end.hamsters = room.GetHamsterCount();
      end.babies = room.GetBabyCount();
      end.firstBirth = end.babies > 0 ? room.GetBaby(0)->birth : 0;
      end.trays = room.CountFullTrays();
      for (int n = 1; n <= 2; ++n) {
        if (const CHamsterFigure* h = room.GetHamster(n)) {
          end.vitality[n - 1] = h->GetRecord().GetVitality();
          end.hunger[n - 1] = h->GetRecord().GetHunger();
          end.health[n - 1] = h->GetRecord().GetHealth();
        }
      }
      while (room.GetHamsterCount() > 0) room.RemoveHamster(room.GetHamster(1) ? 0 : 1);
    }
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(ends[0].vitality[i], ends[1].vitality[i]) << c.what;
      EXPECT_EQ(ends[0].hunger[i], ends[1].hunger[i]) << c.what;
      EXPECT_EQ(ends[0].health[i], ends[1].health[i]) << c.what;
    }
    if (c.house) {
      EXPECT_GT(ends[1].babies, 0) << "the pair bred in the week";
    }
    EXPECT_EQ(ends[0].hamsters, ends[1].hamsters) << c.what;
    EXPECT_EQ(ends[0].babies, ends[1].babies) << c.what;
    EXPECT_EQ(ends[0].firstBirth, ends[1].firstBirth) << c.what << ": babies are born on the day they were born";
    EXPECT_EQ(ends[0].trays, ends[1].trays) << c.what;
  }
}

// Babies born in days lived at start-up carry the day they were born on, so
// those born early in a long absence have grown up when it ends.
TEST_F(DailyTest, BabiesBornInAnAbsenceAreAsOldAsTheDayTheyWereBornOn) {
  Place(m_room, kHouseType, 0, 0);
  AddHamster(m_room, 1, "a").SetVitality(1000);
  AddHamster(m_room, 0, "b").SetVitality(1000);
  PassDays(5);
  EXPECT_TRUE(m_room.LiveDays(DaysPassed()));
  ASSERT_GT(m_room.GetBabyCount(), 0);
  for (int i = 0; i < m_room.GetBabyCount(); ++i) {
    EXPECT_EQ(m_room.GetBaby(i)->birth, m_clock.Now() - 4 * kDay) << "born on the first day of the five";
  }
  const int babies = m_room.GetBabyCount();
  m_room.GrowBabies();
  EXPECT_EQ(m_room.GetBabyCount(), 0) << "four days old: grown up";
  ASSERT_EQ(static_cast<int>(m_ui.pending.size()), babies);
  EXPECT_EQ(m_ui.pending[0]->GetRecord().GetBirth(), m_clock.Now() - 4 * kDay);
}

// A hamster out on the desktop lives its cage's days as they pass (each
// once): it ages and drifts, but it neither dirties the cage nor eats from
// its trays, its health waits for the cage, and it dies, if it must, at home.
TEST_F(DailyTest, TheHamsterOutWalkingLivesItsCagesDays) {
  struct WalkCase {
    const char* what;
    int cage;        // the walker's cage; m_room is cage 1
    bool homeMate;   // a hamster stays home in cage 1
    bool lives;      // the walker lives cage 1's days
  } const cases[] = {
      {"beside a hamster at home", 1, true, true},
      {"from a cage it left empty", 1, false, true},
      {"from another cage", 2, true, false},
  };
  for (const WalkCase& c : cases) {
    CRoom room(1);
    CRoom walkFrom(c.cage);
    CRoom& from = c.cage == 1 ? room : walkFrom;
    CHamsterRecord& walker = AddHamster(from, 0, "w");
    walker.SetBirth(m_clock.Now() - 3 * kDay - kHour);  // (0,9): +5..+8 a day
    walker.SetHunger(90);
    walker.SetVitality(-100);
    walker.SetHealth(0);
    g_pWalkingHamster = from.TakeHamster(0);
    g_nWalkingCage = c.cage;
    g_nWalkingSlot = 0;
    Place(room, kFoodTrayType, 2, 2, 0, kFullTrayFood);
    if (c.homeMate) AddHamster(room, 1, "h").SetHunger(90);
    room.SetSanitation(60);
    WriteLastExit(m_clock.Now());
    PassDays(3);
    room.LiveDays(DaysPassed());
    const CHamsterRecord& out = g_pWalkingHamster->GetRecord();
    // pra: intimacy -2, hunger -20, motion -4, stress +5 a day.
    EXPECT_EQ(out.GetIntimacy(), c.lives ? 44 : 50) << c.what;
    EXPECT_EQ(out.GetHunger(), c.lives ? 30 : 90) << c.what;
    EXPECT_EQ(out.GetMotion(), c.lives ? 38 : 50) << c.what;
    EXPECT_EQ(out.GetStress(), c.lives ? 65 : 50) << c.what;
    if (c.lives) {
      EXPECT_GE(out.GetVitality(), -100 + 15) << c.what;
      EXPECT_LE(out.GetVitality(), -100 + 24) << c.what;
    } else {
      EXPECT_EQ(out.GetVitality(), -100) << c.what;
    }
    EXPECT_EQ(out.GetHealth(), 0) << c.what;
    EXPECT_EQ(room.GetSanitation(), c.homeMate ? 60 - 3 * 8 : 60) << c.what;
    EXPECT_EQ(room.CountFullTrays(), 1) << c.what;
    EXPECT_TRUE(g_pWalkingHamster) << c.what << ": nobody dies on the desktop";

    // Home again, the next day's death test is its own.
    ASSERT_TRUE(from.AddHamster(g_pWalkingHamster, -1)) << c.what;
    g_nWalkingCage = -1;
    from.CheckDeath();
    for (int n = 1; n <= 2; ++n) {
      const CHamsterFigure* left = from.GetHamster(n);
      EXPECT_TRUE(left == nullptr || left->GetRecord().GetFolder() != "w") << c.what;
    }
    while (room.GetHamsterCount() > 0) room.RemoveHamster(room.GetHamster(1) ? 0 : 1);
  }
}

TEST_F(DailyTest, YearsAwayAreLivedUntilNobodyIsLeft) {
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  a.SetVitality(std::numeric_limits<int>::max());
  AddHamster(m_room, 0, "b");
  WriteLastExit(1);
  m_room.LiveDays(DaysPassed());
  EXPECT_EQ(m_room.GetHamsterCount(), 1) << "a's vitality outlasts the days counted";
  EXPECT_GT(a.GetVitality(), 0);
  EXPECT_EQ(m_ui.Count("scene 2000 death.wav death"), 1);
}

TEST_F(DailyTest, SanitationStaysWithinItsLimits) {
  EXPECT_EQ(m_room.SetSanitation(150), 100);
  EXPECT_EQ(m_room.SetSanitation(-3), 0);
  EXPECT_EQ(m_room.GetSanitation(), 0);
}

}  // namespace
