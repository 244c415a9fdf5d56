/*
 * Checks how a hamster decides what to do next. BuildSituation turns the room, the partner and the
 * hamster's record into numbered slots; Think multiplies those slots by the weights of each row
 * listed for the current action, picks a row by score and applies its changes to the record.
 * ApplyMotionName then turns the chosen name into a new cell and facing, or refuses the move. The
 * last tests cover where a hamster is first put down. Random choices are checked by repeating them
 * and comparing the outcomes seen.
 */
#include "pet/hamster_brain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "brain_fixture.h"
#include "pet/room_navigator.h"

namespace {

// The slots of a situation that are set (value not 0), parameters aside.
std::set<int> SetFlags(const CHamsterBrain& brain) {
  std::set<int> set;
  for (int i = 0; i < kSituationSlots; ++i) {
    // These slots carry numbers from the record, not flags, and would blur comparisons of the
    // whole set.
    if (i == slot::kCharacter || (i >= slot::kFirstParam && i < slot::kFirstParam + kParamCount)) continue;
    if (brain.Situation()[i] != 0) set.insert(i);
  }
  return set;
}

using SituationTest = BrainTest;

TEST_F(SituationTest, EdgeAheadOnTheCageFloor) {
  m_first.record.SetSex(1);
  // Facing 1 looks toward y + 1, 2 toward x + 1, 3 toward y - 1 and 4 toward x - 1. So the cell
  // ahead is (-1, 1, 0), outside the cage.
  Place(m_a, {0, 1, 0}, 4);
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex1, slot::kOutsideAhead, slot::kNothingUnder}));
}

TEST_F(SituationTest, NothingAheadAndTheFlagsOfTheHamster) {
  m_first.record.SetSex(2);
  m_first.record.SetCharacter(6);
  m_a.SetSelectFlag();
  m_a.SetWindowClickFlag();
  m_a.SetMeetFlag(1);
  Place(m_a, {0, 1, 0}, 2);
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSelected, slot::kWindowClicked, slot::kSex2, slot::kMeeting,
                                          slot::kNothingAhead, slot::kNothingUnder}));
  EXPECT_EQ(m_a.Situation()[slot::kCharacter], 6);
}

// The way down ends at the ladder's foot, past the ladder's own cell: the
// partner is ahead when it stands there, or climbs the ladder.
TEST_F(SituationTest, LadderLeadingDownWithThePartnerOnTheWay) {
  Pair();
  // The hamster stands on a plate at (1, 0, 1) looking at the open cell (1, 1, 1). The ladder
  // below that cell leads on to its foot at (1, 2, 0), so the partner is looked for in all three
  // cells.
  PutFloor(1, 0, 1);
  Put(301, 1, 1, 0, 3);  // faces back toward a hamster facing 1
  Place(m_a, {1, 0, 1}, 1);
  struct Case {
    const char* where;
    GridPos partner;
    int ahead;
  };
  for (const Case& c : {Case{"at the foot", {1, 2, 0}, 1}, Case{"climbing the ladder", {1, 1, 0}, 1},
                        Case{"at the ladder's top", {1, 1, 1}, 1}, Case{"beside the foot", {0, 2, 0}, 0},
                        Case{"elsewhere", {0, 0, 0}, 0}}) {
    SCOPED_TRACE(c.where);
    Place(m_b, c.partner, 2);
    m_a.BuildSituation();
    EXPECT_EQ(SetFlags(m_a).count(slot::kWayDownAhead), 1u);
    EXPECT_EQ(m_a.Situation()[slot::kPartnerAhead], c.ahead);
  }
}

TEST_F(SituationTest, LadderThatFacesAwayGivesNoFooting) {
  PutFloor(1, 1, 1);
  // The ladder is under the cell ahead, but it faces 1 like the hamster instead of back toward it
  // with 3, so it offers no way down.
  Put(301, 1, 2, 0, 1);
  Place(m_a, {1, 1, 1}, 1);
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, slot::kNoFootingAhead, slot::kNothingUnder}));
}

TEST_F(SituationTest, PartnerOnTheCellAhead) {
  Pair();
  Place(m_a, {1, 1, 0}, 1);
  Place(m_b, {1, 2, 0}, 3);
  m_a.BuildSituation();
  EXPECT_EQ(m_a.Situation()[slot::kPartnerAhead], 1);
  // This slot is about things only; a partner in the cell does not clear it.
  EXPECT_EQ(m_a.Situation()[slot::kNothingAhead], 1);
}

TEST_F(SituationTest, TraysUnderFullAndEmpty) {
  CRoomObject* tray = Put(1001, 1, 1, 0, 2);
  Place(m_a, {1, 1, 0}, 1);
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, 42, slot::kEmptyTrayUnder, slot::kFacingUnder + 2,
                                          slot::kNothingAhead}));
  // Food clears only the empty flag; slot 42, for the tray itself, stays set.
  tray->FillFood();
  m_a.BuildSituation();
  EXPECT_EQ(m_a.Situation()[42], 1);
  EXPECT_EQ(m_a.Situation()[slot::kEmptyTrayUnder], 0);
}

TEST_F(SituationTest, ObjectClassesAheadAndUnder) {
  struct Case {
    int type;
    int ahead;
    int under;
  };
  // The under slot cannot be worked out from the ahead slot: the distance is 11 for the first five
  // types and 12 for the last three.
  const Case cases[] = {{801, 26, 37}, {401, 28, 39}, {502, 29, 40}, {901, 30, 41}, {1001, 31, 42},
                        {701, 32, 44}, {601, 33, 45}, {1101, 34, 46}};
  for (const Case& c : cases) {
    m_grid.RemoveObjectAt(1, 1, 0);
    m_grid.RemoveObjectAt(1, 2, 0);
    Put(c.type, 1, 2, 0, 4);
    Place(m_a, {1, 1, 0}, 1);
    m_a.BuildSituation();
    // The facing slot is the base plus the facing modulo 4, so the thing's facing 4 lands on the
    // base itself.
    EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, c.ahead, slot::kFacingAhead, slot::kNothingUnder}))
        << c.type;

    m_grid.RemoveObjectAt(1, 2, 0);
    // Without food the 1001 case would also set the empty tray flag.
    Put(c.type, 1, 1, 0, 1)->FillFood();
    m_a.BuildSituation();
    EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, c.under, slot::kFacingUnder + 1, slot::kNothingAhead}))
        << c.type;
  }
}

TEST_F(SituationTest, LadderAheadAndUnderAndWhileClimbing) {
  Put(301, 1, 1, 0, 2);
  Put(302, 1, 2, 0, 3);
  Place(m_a, {1, 1, 0}, 1, "walk1");
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, slot::kLadderAhead, slot::kFacingAhead + 3,
                                          slot::kLadderUnder, slot::kFacingUnder + 2}));

  // Climbing, the hamster is between floors: nothing under it.
  m_a.m_szAction = "h-up1";
  m_a.BuildSituation();
  EXPECT_EQ(SetFlags(m_a), (std::set<int>{slot::kSex0, slot::kLadderAhead, slot::kFacingAhead + 3,
                                          slot::kNothingUnder}));
}

TEST_F(SituationTest, ParametersComeFromTheRecord) {
  m_first.record.SetIntimacy(11);
  m_first.record.SetHunger(22);
  m_first.record.SetMotion(33);
  m_first.record.SetStress(44);
  m_first.record.SetHealth(55);
  m_first.record.SetParam400(66);
  Place(m_a, {1, 1, 0}, 1);
  m_a.BuildSituation();
  const auto& s = m_a.Situation();
  // Slots 55 to 61 in record order. The values all differ, so two swapped parameters would show,
  // and the seventh stays 0.
  EXPECT_EQ((std::vector<int>(s.begin() + 55, s.begin() + 62)), (std::vector<int>{11, 22, 33, 44, 55, 66, 0}));
}

class DecisionTest : public BrainTest {
 protected:
  void SetUp() override {
    BrainTest::SetUp();
    Place(m_a, {1, 1, 0}, 1, "walk1");  // nothing ahead: slot 76 is 1
  }
  // The names of `draws` decisions, each from "walk1".
  std::vector<std::string> Decide(int draws) {
    std::vector<std::string> names;
    for (int i = 0; i < draws; ++i) {
      m_a.m_szAction = "walk1";
      std::string name;
      int stay = -1;
      EXPECT_TRUE(m_a.Think(name, stay));
      names.push_back(name);
    }
    return names;
  }
  // Replaces the shared table with a single entry, which is why Decide sets the action to "walk1"
  // before each decision.
  void Rows(std::vector<BehaviorRow> rows) { g_CommonActions = OneEntryTable("walk1", std::move(rows)); }
};

TEST_F(DecisionTest, WithoutAPositiveScoreTheFirstGreatestWins) {
  // A score is the sum of weight times slot value. The slot is 1 here, so the scores are -3, 0 and
  // -1; none is positive, nothing is drawn by lot and the greatest wins, the earliest on a tie.
  Rows({MakeRow("minus3", {{slot::kNothingAhead, -3}}), MakeRow("zero", {}),
        MakeRow("minus1", {{slot::kNothingAhead, -1}})});
  EXPECT_EQ(Decide(5), std::vector<std::string>(5, "zero"));

  Rows({MakeRow("minus5", {{slot::kNothingAhead, -5}}), MakeRow("first", {{slot::kNothingAhead, -2}}),
        MakeRow("second", {{slot::kNothingAhead, -2}})});
  EXPECT_EQ(Decide(5), std::vector<std::string>(5, "first"));
}

TEST_F(DecisionTest, OnlyPositiveScoresAreDrawn) {
  // "veto" scores 50 - 100 = -50, since nothing lies under the hamster either, and "never" scores
  // 0. Neither may be drawn.
  Rows({MakeRow("never", {}), MakeRow("only", {{slot::kNothingAhead, 4}}),
        MakeRow("veto", {{slot::kNothingAhead, 50}, {slot::kNothingUnder, -100}})});
  EXPECT_EQ(Decide(30), std::vector<std::string>(30, "only"));

  Rows({MakeRow("one", {{slot::kNothingAhead, 1}}), MakeRow("three", {{slot::kNothingAhead, 3}})});
  const auto names = Decide(400);
  // Weights of 1 and 3 give "three" a chance of 3/4, about 300 of 400. The bounds lie more than
  // five standard deviations away.
  const auto threes = std::count(names.begin(), names.end(), "three");
  EXPECT_GT(threes, 250);
  EXPECT_LT(threes, 350);
}

TEST_F(DecisionTest, CharacterBias) {
  // The bias is word 10 + character, so character 3 reads word 13.
  Rows({MakeRow("plain", {}), MakeRow("third", {{13, 5}}), MakeRow("fourth", {{14, 1}})});
  m_first.record.SetCharacter(3);
  EXPECT_EQ(Decide(10), std::vector<std::string>(10, "third"));
  m_first.record.SetCharacter(4);
  EXPECT_EQ(Decide(10), std::vector<std::string>(10, "fourth"));
  // An imported record may carry any character: no bias at all.
  for (const int outside : {0, 11, -3, 70, std::numeric_limits<int>::max()}) {
    // The range must be checked before 10 is added, as the largest int would overflow. With no
    // bias all rows score 0 and the first wins.
    m_first.record.SetCharacter(outside);
    EXPECT_EQ(Decide(3), std::vector<std::string>(3, "plain")) << outside;
  }
}

TEST_F(DecisionTest, ScoresAddUpIn64Bits) {
  // 2 x 2,000,000,000 wraps negative in 32 bits.
  m_first.record.SetHunger(2);
  // Slot 56 is hunger, here 2, so "huge" scores 4,000,000,000; in 32 bits that would become
  // -294,967,296 and "small" would win. As it is, "small" has one chance in 4,000,000,001.
  Rows({MakeRow("small", {{slot::kNothingAhead, 1}}), MakeRow("huge", {{56, 2'000'000'000}})});
  const auto names = Decide(20);
  EXPECT_EQ(std::count(names.begin(), names.end(), "huge"), 20);
}

TEST_F(DecisionTest, ChosenRowGivesStayFlagAndDeltas) {
  m_first.record.SetHunger(10);
  m_first.record.SetStress(5);
  // Words from 62 on are added to the record in the order of the parameter slots: 62 is intimacy,
  // 63 hunger and 65 stress. Hunger goes from 10 to 13 and stress from 5 to 3.
  Rows({MakeRow("eat", {{slot::kNothingAhead, 1}, {kWordStay, 1}, {63, 3}, {65, -2}, {62, 1}})});
  std::string name;
  int stay = -1;
  ASSERT_TRUE(m_a.Think(name, stay));
  EXPECT_EQ(name, "eat");
  EXPECT_EQ(stay, 1);
  EXPECT_EQ(m_first.record.GetHunger(), 13);
  EXPECT_EQ(m_first.record.GetStress(), 3);
  EXPECT_EQ(m_first.record.GetIntimacy(), 1);
  EXPECT_EQ(m_a.m_szAction, "walk1") << "the room sets the current action when it starts the motion";
}

TEST_F(DecisionTest, TheSelectFlagCountsForOneDecision) {
  Rows({MakeRow("idle", {}), MakeRow("greet", {{slot::kSelected, 5}})});
  m_a.SetSelectFlag();
  EXPECT_EQ(Decide(1).front(), "greet");
  // The flag was used up by the decision before, so both rows score 0 and the first one wins.
  EXPECT_EQ(Decide(1).front(), "idle");
  m_a.SetWindowClickFlag();
  Rows({MakeRow("idle", {}), MakeRow("look", {{slot::kWindowClicked, 5}})});
  EXPECT_EQ(Decide(2), (std::vector<std::string>{"look", "idle"}));
}

TEST_F(DecisionTest, AnUnlistedActionFallsBackToIdleAndIsReportedOnce) {
  Rows({MakeRow("x", {{62, 9}})});
  m_a.m_nFacing = 2;
  for (int i = 0; i < 3; ++i) {
    m_a.m_szAction = "fly1";
    std::string name;
    int stay = 0;
    EXPECT_TRUE(m_a.Think(name, stay));
    EXPECT_EQ(name, "stand-4");
    EXPECT_EQ(stay, 1);
  }
  // Three decisions met the unlisted action, yet only one box is shown.
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"fly1 Entry not  found  in pipbev.csv"});
  EXPECT_EQ(m_first.record.GetIntimacy(), 0) << "no row was applied";
}

TEST_F(DecisionTest, AnEntryWithoutRowsFallsBackToIdle) {
  // The action is listed with a row count of 0, so there is no box, only the idle action for
  // facing 1.
  g_CommonActions.entries.push_back({"walk1", 0, 0});
  std::string name;
  int stay = 0;
  EXPECT_TRUE(m_a.Think(name, stay));
  EXPECT_EQ(name, "stand-3");
  EXPECT_EQ(stay, 1);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST(ScoredRowTest, Picks) {
  platform::SeedRand(3);
  const std::vector<std::int64_t> none;
  EXPECT_EQ(PickScoredRow(none), -1);
  const std::vector<std::int64_t> negative = {-3, 0, -1};
  EXPECT_EQ(PickScoredRow(negative), 1);
  // Cut to 32 bits, all three would tie at the lowest value and index 0 would win.
  const std::vector<std::int64_t> lows = {std::numeric_limits<std::int64_t>::min(), -5'000'000'000LL,
                                          -6'000'000'000LL};
  EXPECT_EQ(PickScoredRow(lows), 1) << "very low scores stay apart";
  const std::vector<std::int64_t> single = {-1, 7, 0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PickScoredRow(single), 1);
}

using MotionNameTest = BrainTest;

TEST_F(MotionNameTest, MovesAndTurnsOrRefusesTheMoveWhole) {
  PutFloor(1, 2, 1);
  Put(1101, 2, 1, 0, 3);  // a sand bath entered from (2, 2, 0)
  // With stay 1 the target cell is ignored, as "stand-3" shows. Names starting h-d or h-ht end one
  // floor lower: "H-D3" aims at (1, 2, 1) and arrives at (1, 2, 0). The digit after a known action
  // sets the facing, and letter case does not matter.
  struct Case {
    const char* name;
    GridPos from;
    GridPos target;
    int stay;
    bool applied;
    GridPos pos;
    int facing;
  };
  // Every hamster starts facing 2; a refused move does not turn it either.
  const Case cases[] = {
      {"h-d2", {1, 1, 1}, {1, 1, 1}, 1, true, {1, 1, 0}, 4},
      {"H-D3", {1, 1, 1}, {1, 2, 1}, 0, true, {1, 2, 0}, 1},
      {"walk1", {2, 0, 0}, {3, 0, 0}, 0, false, {2, 0, 0}, 2},   // off the floor
      {"walk3", {0, 0, 1}, {1, 0, 1}, 0, false, {0, 0, 1}, 2},   // no floor plate there
      {"walk4", {1, 1, 1}, {1, 2, 1}, 0, true, {1, 2, 1}, 2},    // a floor plate
      {"stand-3", {1, 1, 0}, {1, 2, 0}, 1, true, {1, 1, 0}, 1},
      {"h-ht4", {1, 1, 1}, {1, 2, 1}, 1, true, {1, 1, 0}, 2},
      {"h-ht1", {1, 1, 0}, {1, 2, 0}, 1, false, {1, 1, 0}, 2},   // no floor below the cage
      {"h-d1", {1, 1, 0}, {1, 2, 0}, 0, false, {1, 1, 0}, 2},
      {"h-d1", {1, 1, 2}, {1, 0, 2}, 1, false, {1, 1, 2}, 2},    // nothing to stand on below
      {"walkx", {1, 1, 0}, {1, 2, 0}, 0, true, {1, 2, 0}, 2},
      {"", {1, 1, 0}, {1, 2, 0}, 1, true, {1, 1, 0}, 2},
      {"", {1, 1, 0}, {0, 1, 0}, 0, true, {0, 1, 0}, 2},
      {"walk1", {2, 1, 0}, {2, 0, 0}, 0, false, {2, 1, 0}, 2},   // through the bath's hood
      {"walk3", {2, 1, 0}, {2, 2, 0}, 0, true, {2, 2, 0}, 1},    // out by its front
      {"walk2", {1, 1, 0}, {2, 1, 0}, 0, false, {1, 1, 0}, 2},   // in by its side
  };
  for (const Case& c : cases) {
    Place(m_a, c.from, 2);
    EXPECT_EQ(m_a.ApplyMotionName(c.name, c.target.x, c.target.y, c.target.z, c.stay), c.applied) << c.name;
    EXPECT_EQ(m_a.m_pos, c.pos) << c.name << " to " << c.target.x << c.target.y << c.target.z;
    EXPECT_EQ(m_a.m_nFacing, c.facing) << c.name;
  }
}

TEST(ActionNameTest, IdleNamesAndFacings) {
  // The digit is the opposite facing: 1 goes with 3 and 2 with 4. A facing of 0 falls back to
  // "stand-1".
  EXPECT_EQ(IdleActionForFacing(1), "stand-3");
  EXPECT_EQ(IdleActionForFacing(2), "stand-4");
  EXPECT_EQ(IdleActionForFacing(3), "stand-1");
  EXPECT_EQ(IdleActionForFacing(4), "stand-2");
  EXPECT_EQ(IdleActionForFacing(0), "stand-1");
  for (int facing = 1; facing <= 4; ++facing) {
    EXPECT_EQ(FacingAfterAction(IdleActionForFacing(facing)), facing) << "idle keeps the facing";
  }
  EXPECT_EQ(FacingAfterAction(""), 0);
  EXPECT_EQ(FacingAfterAction("walk5"), 0);
  EXPECT_TRUE(ActionStartsWith("T-EAT1", "t-eat"));
  EXPECT_FALSE(ActionStartsWith("h-", "h-u"));
}

using StartTest = BrainTest;

TEST_F(StartTest, StartCellsAvoidThePartner) {
  Pair();
  Place(m_b, {1, 1, 0}, 2);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string action = m_a.PlaceAtStart();
    EXPECT_FALSE(m_a.m_pos.Equals(1, 1, 0));
    EXPECT_EQ(action, IdleActionForFacing(m_a.m_nFacing));
    EXPECT_EQ(m_a.m_szAction, action);
    // A cell is keyed as 3x + y, so (2, 1, 0) is 7. The partner holds 4, which leaves 3, 6 and 7.
    seen.insert({m_a.m_pos.x * 3 + m_a.m_pos.y, m_a.m_nFacing});
  }
  // (1,0,0) faces 1 or 2, (2,1,0) 4 or 3, (2,0,0) any.
  const std::set<std::pair<int, int>> expected = {{3, 1}, {3, 2}, {7, 4}, {7, 3}, {6, 1}, {6, 2}, {6, 3}, {6, 4}};
  EXPECT_EQ(seen, expected);
}

// A hamster is never put down inside a thing the player placed.
TEST_F(StartTest, StartCellsAreFreeOfObjects) {
  Pair();
  Place(m_b, {0, 0, 0}, 2);
  struct Case {
    const char* what;
    std::vector<GridPos> furnished;
    std::set<int> cells;  // 3x + y
  };
  // The second case builds on the first, whose things stay in the grid. With cells 3, 4, 6 and 7
  // furnished the search widens to the rest of the floor: 1, 2, 5 and 8, without the partner's
  // cell 0.
  const Case cases[] = {
      {"two start cells furnished", {{1, 0, 0}, {2, 1, 0}}, {4, 6}},
      {"then the other two", {{1, 1, 0}, {2, 0, 0}}, {1, 2, 5, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const GridPos& cell : c.furnished) Put(701, cell.x, cell.y, cell.z, 1);
    std::set<int> cells;
    for (int i = 0; i < 200; ++i) {
      m_a.PlaceAtStart();
      cells.insert(m_a.m_pos.x * 3 + m_a.m_pos.y);
      EXPECT_EQ(m_a.m_pos.z, 0);
    }
    EXPECT_EQ(cells, c.cells);
  }
}

// With every floor cell furnished, or the one free cell the partner's, a
// hamster is put down on a free place of a shelf, or, with none, in or at a
// thing it stands in or at, never inside rock or wood, nor in a wheel.
TEST_F(StartTest, AFurnishedFloorPutsTheHamsterOnAShelfOrInOrAtAThing) {
  constexpr int kRock = 601, kWood = 701, kTray = 1001, kSandBath = 1101, kHouse = 401, kBottle = 901, kWheel = 801;
  constexpr int kFree = 0;
  struct Case {
    const char* what;
    std::vector<std::pair<GridPos, int>> things;  // over rock everywhere else
    std::vector<GridPos> shelves;
    std::set<std::array<int, 3>> cells;
  };
  // The wood on the second shelf leaves only (0, 2, 1) free. Without shelves, tray, sand bath,
  // house and bottle will do, but the wheel will not. In the last case the open cell is the one
  // the partner stands on.
  const Case cases[] = {
      {"a free shelf", {{{1, 2, 1}, kWood}}, {{0, 2, 1}, {1, 2, 1}}, {{0, 2, 1}}},
      {"no shelf", {{{2, 2, 0}, kTray}, {{0, 0, 0}, kSandBath}, {{1, 1, 0}, kWheel}}, {}, {{2, 2, 0}, {0, 0, 0}}},
      {"the free cell the partner's", {{{1, 2, 0}, kFree}, {{0, 1, 0}, kHouse}, {{2, 1, 0}, kBottle}}, {},
       {{0, 1, 0}, {2, 1, 0}}},
  };
  Pair();
  Place(m_b, {1, 2, 0}, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        for (int z = 0; z < kGridSide; ++z) {
          m_grid.RemoveObjectAt(x, y, z);
          m_grid.RemoveFloorAt(x, y, z);
        }
        // Rock covers the whole floor first; the things of a case then replace it cell by cell,
        // and kFree leaves the cell open.
        Put(kRock, x, y, 0, 1);
      }
    }
    for (const GridPos& shelf : c.shelves) PutFloor(shelf.x, shelf.y, shelf.z);
    for (const auto& [cell, type] : c.things) {
      m_grid.RemoveObjectAt(cell.x, cell.y, cell.z);
      if (type != kFree) Put(type, cell.x, cell.y, cell.z, 1);
    }
    std::set<std::array<int, 3>> cells;
    for (int i = 0; i < 200; ++i) {
      m_a.PlaceAtStart();
      cells.insert({m_a.m_pos.x, m_a.m_pos.y, m_a.m_pos.z});
    }
    EXPECT_EQ(cells, c.cells);
  }
}

TEST_F(StartTest, AloneAnyStartCell) {
  std::set<int> cells;
  for (int i = 0; i < 200; ++i) {
    m_a.PlaceAtStart();
    cells.insert(m_a.m_pos.x * 3 + m_a.m_pos.y);
    // The only start cell in the middle of the cage, and it allows just facings 2 and 3.
    if (m_a.m_pos.Equals(1, 1, 0)) {
      EXPECT_TRUE(m_a.m_nFacing == 2 || m_a.m_nFacing == 3);
    }
  }
  EXPECT_EQ(cells, (std::set<int>{3, 4, 6, 7}));
}

}  // namespace
