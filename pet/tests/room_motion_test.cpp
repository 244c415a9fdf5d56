/*
 * Checks what CRoom::NextMotion decides when a motion ends: which action follows, which cell and
 * facing the hamster takes, and whether both hamsters decide together. Most tests give the running
 * action a single candidate, pose the hamsters and call NextMotion directly; it treats the hamster
 * given as finished, while the partner joins only if its own frame is at the end. Facing 1 looks
 * to y + 1, 2 to x + 1, 3 to y - 1 and 4 to x - 1, and the digit ending a walk's name is opposite:
 * walk3 gives facing 1. RoomReturnTest adds a hamster coming back into the cage.
 */
#include <gtest/gtest.h>

#include "engine/motion.h"
#include "pet/motion_cache.h"
#include "room_fixture.h"

namespace {

int Frames(const CHamsterFigure& hamster) { return hamster.GetMotion()->GetFrameCount(); }

class RoomMotionTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    for (const char* action : {"walk1", "walk3", "h-in1", "h-in2", "h-in3", "h-in4", "h-in5", "h-in6", "t-eat1",
                               "h-u1", "p-spin1"}) {
      // 78 frames are two beats of 39, so these actions start at once, without a transition before
      // them.
      WriteMotion(action, 78);
    }
  }

  // A shown cage with one hamster, or two, posed at the cells given.
  CHamsterFigure* Alone(GridPos pos, int facing, const std::string& action) {
    // Create gives the hamster its brain and Pose writes into that brain, so the order matters.
    m_hamster = AddHamster(m_room);
    EXPECT_TRUE(m_room.Create());
    Pose(*m_hamster, pos, facing, action);
    return m_hamster;
  }
  // The hamster takes slot 0 and the partner slot 1. Pose sets both frames to 0, so the partner
  // counts as still moving until PartnerEndsToo is called after this.
  void Pair(GridPos pos, int facing, const std::string& action, GridPos partnerPos, int partnerFacing,
            const std::string& partnerAction) {
    m_hamster = AddHamster(m_room, 1);
    m_partner = AddHamster(m_room, 2);
    ASSERT_TRUE(m_room.Create());
    Pose(*m_hamster, pos, facing, action);
    Pose(*m_partner, partnerPos, partnerFacing, partnerAction);
  }
  // The partner's motion ends within this tick as well.
  void PartnerEndsToo() { m_partner->m_nFrame = Frames(*m_partner) - 1; }
  // Facing 1 from (1, 0, 0) and facing 3 from (1, 2, 0) both look at
  // (1, 1, 0), and both motions end: the partner, of character 4, leads a
  // meeting there.
  void MeetFacingEachOther() {
    AddEntry("walk1", {{"h-in3"}});
    AddEntry("walk3", {{"h-in4"}});
    Pair({1, 0, 0}, 1, "walk1", {1, 2, 0}, 3, "walk3");
    // The table of a meeting follows the character of its leader, here 4 and not the usual 1.
    m_partner->GetRecord().SetCharacter(4);
    PartnerEndsToo();
    m_room.NextMotion(m_hamster);
  }

  CHamsterBrain& Brain() { return *m_hamster->GetBrain(); }
  CHamsterBrain& PartnerBrain() { return *m_partner->GetBrain(); }

  CRoom m_room{0};
  CHamsterFigure* m_hamster = nullptr;
  CHamsterFigure* m_partner = nullptr;
};

// The length is filled up to a multiple of 39 by a transition one frame longer than the gap: 70
// lacks 8 to reach 78, so it gets 9 frames, and 50 lacks 28, so it gets 29. 78 and 39 lack
// nothing. After the 9 frames the action itself starts, while a motion of 29 frames is long enough
// to bring a new decision, here walk1.
TEST_F(RoomMotionTest, NewActionsArePaddedToWholeBeats) {
  struct Case {
    int length;
    int firstMotion;    // frames of the motion started by the decision
    bool actionPlays;   // once that has ended: the action itself, or a new decision
  };
  for (const Case& c : {Case{78, 78, true}, Case{70, 9, true}, Case{50, 29, false}, Case{39, 39, true}}) {
    SCOPED_TRACE(c.length);
    const std::string action = "len" + std::to_string(c.length);
    WriteMotion(action, c.length);
    g_CommonActions = {};
    AddEntry("stand-3", {{action}});
    AddEntry(action, {{"walk1"}});
    CRoom room(0);
    CHamsterFigure* hamster = AddHamster(room);
    ASSERT_TRUE(room.Create());
    Pose(*hamster, {1, 1, 0}, 1, "stand-3");
    room.NextMotion(hamster);
    EXPECT_EQ(hamster->GetBrain()->m_szAction, action);
    EXPECT_EQ(Frames(*hamster), c.firstMotion);
    if (c.firstMotion == c.length) continue;
    room.NextMotion(hamster);
    EXPECT_EQ(hamster->GetBrain()->m_szAction, c.actionPlays ? action : "walk1");
    EXPECT_EQ(Frames(*hamster), c.actionPlays ? c.length : 78);
  }
}

// Ten frames are too few to bring a decision, so the row for walk1 is not consulted. The flag
// proves it: a decision would have read and cleared it.
TEST_F(RoomMotionTest, AShortMotionRestartsTheCurrentActionWithoutADecision) {
  WriteMotion("short1", 10);
  AddEntry("short1", {{"walk1"}});
  Alone({1, 1, 0}, 1, "short1");
  Brain().SetSelectFlag();
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "short1");
  EXPECT_EQ(Frames(*m_hamster), 10);
  EXPECT_EQ(Brain().m_bSelectFlag, 1) << "no decision read the flag";
}

// h-in1 asks for a meeting, which takes two, so the idle action of facing 2 replaces it and the
// hamster keeps its cell.
TEST_F(RoomMotionTest, AHamsterAloneIdlesInsteadOfMeeting) {
  AddEntry("walk1", {{"h-in1"}});
  Alone({1, 1, 0}, 2, "walk1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "stand-4");
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 0}));
  EXPECT_FALSE(m_room.m_bPairBusy);
}

// The cell comes from the facing before the decision, so y goes from 1 to 2; the digit of walk3
// then sets the facing, which is 1 again.
TEST_F(RoomMotionTest, AWalkMovesIntoTheCellAheadAndTurns) {
  AddEntry("stand-3", {{"walk3", 1, 0}});
  Alone({1, 1, 0}, 1, "stand-3");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 2, 0}));
  EXPECT_EQ(Brain().m_nFacing, 1);
  EXPECT_EQ(Brain().m_szAction, "walk3");
}

TEST_F(RoomMotionTest, AMoveThatCannotBeMadeBecomesTheIdleActionAndTurnsNothing) {
  // Facing 2 from (2, 1, 0) the cell ahead is outside the grid.
  AddEntry("stand-4", {{"walk1", 1, 0}});
  // walk1 would turn the hamster to 3. As the move to x 3 cannot be made, the whole choice is
  // dropped and facing 2 stays.
  Alone({2, 1, 0}, 2, "stand-4");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{2, 1, 0}));
  EXPECT_EQ(Brain().m_nFacing, 2);
  EXPECT_EQ(Brain().m_szAction, "stand-4");
}

// Two hamsters in one cell are drawn into each other: a step into the cell
// the partner holds, or takes in the same decision, is not made.
TEST_F(RoomMotionTest, AHamsterNeverStepsIntoItsPartnersCell) {
  AddEntry("stand-3", {{"walk3", 1, 0}});
  AddEntry("walk1", {{"walk3", 1, 0}});
  struct Case {
    const char* what;
    GridPos partner;
    int partnerFacing;
    bool together;
    GridPos hamsterAfter;
    GridPos partnerAfter;
  };
  // The hamster at (1, 0, 0) faces 1, toward (1, 1, 0).
  const Case cases[] = {
      {"the partner stands there", {1, 1, 0}, 2, false, {1, 0, 0}, {1, 1, 0}},
      {"the partner stands there and decides too", {1, 1, 0}, 4, true, {1, 0, 0}, {0, 1, 0}},
      {"both step into one cell", {1, 2, 0}, 3, true, {1, 1, 0}, {1, 2, 0}},
      {"the partner is elsewhere", {2, 2, 0}, 3, true, {1, 1, 0}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRoom room(0);
    m_hamster = AddHamster(room, 1);
    m_partner = AddHamster(room, 2);
    ASSERT_TRUE(room.Create());
    Pose(*m_hamster, {1, 0, 0}, 1, "stand-3");
    Pose(*m_partner, c.partner, c.partnerFacing, "walk1");
    // The hamster is settled first. In the second case the partner leaves for (0, 1, 0) in the
    // same call, yet its old cell still counted as held; in the third the hamster takes (1, 1, 0)
    // and the partner finds it gone.
    if (c.together) PartnerEndsToo();
    room.NextMotion(m_hamster);
    EXPECT_EQ(Brain().m_pos, c.hamsterAfter);
    EXPECT_EQ(PartnerBrain().m_pos, c.partnerAfter);
    EXPECT_FALSE(Brain().m_pos == PartnerBrain().m_pos);
  }
}

// A climber's landing is taken from the ladder's foot on: the climb waits
// while the partner stands there, and the partner keeps off it meanwhile.
TEST_F(RoomMotionTest, AClimbAndItsLandingAreNotSharedWithThePartner) {
  WriteMotion("h-u3", 78);
  AddEntry("stand-3", {{"h-u3", 1, 0}});
  AddEntry("walk1", {{"walk3", 1, 0}});
  // The ladder faces 1, so from the foot at (1, 0, 0) it leads over (1, 1, 0) to the landing at
  // (1, 2, 1). The last plate gives the partner a place beside the landing.
  Place(m_room, kLadderType, 1, 1, 0, 1);
  Place(m_room, kFloorType, 1, 2, 1);
  Place(m_room, kFloorType, 0, 2, 1);
  Pair({1, 0, 0}, 1, "stand-3", {1, 2, 1}, 2, "walk1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 0, 0})) << "the partner stands on the landing";
  EXPECT_EQ(Brain().m_szAction, "stand-3");

  // From (0, 2, 1) facing 2 the partner looks straight at the landing, so its walk tries for the
  // cell the climber will need.
  Pose(*m_partner, {0, 2, 1}, 2, "walk1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 0}));
  EXPECT_EQ(Brain().m_szAction, "h-u3");
  m_room.NextMotion(m_partner);
  EXPECT_EQ(PartnerBrain().m_pos, (GridPos{0, 2, 1})) << "the landing is the climber's";
}

TEST_F(RoomMotionTest, ADescentWithNothingBelowKeepsTheTopHamsterDrawnAndDeciding) {
  WriteMotion("h-d3", 78);
  AddEntry("stand-3", {{"h-d3"}});
  Place(m_room, kFloorType, 1, 1, 1);
  Place(m_room, kFloorType, 1, 1, 2);
  Alone({1, 1, 2}, 1, "stand-3");
  m_room.m_bRedraw = false;
  int decisions = 0;
  // A frame lower than before means that a new motion began. 400 ticks hold about ten motions of
  // 39 frames or five of 78, so more than three is reached by either but not by a hamster stuck in
  // one motion.
  for (int tick = 0; tick < 400; ++tick) {
    const int frame = m_hamster->m_nFrame;
    m_room.Step();
    ASSERT_NE(m_hamster->m_nFrame, frame) << "tick " << tick << ": " << Brain().m_szAction;
    decisions += m_hamster->m_nFrame < frame;
  }
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 2}));
  EXPECT_EQ(Brain().m_szAction, "stand-3");
  EXPECT_GT(decisions, 3);
  EXPECT_GT(CountPixels(m_room.GetPicture(), kHamsterColour.As555()), 0);
}

// The ladder fills its own cell: going down ends in the cell past it, where
// the climb up begins, unless the partner stands there or climbs the ladder.
TEST_F(RoomMotionTest, ADescentEndsAtTheLaddersFootNotInsideTheLadder) {
  WriteMotion("h-d3", 78);
  AddEntry("stand-3", {{"h-d3", 1, 0}});
  Place(m_room, kFloorType, 1, 0, 1);
  Place(m_room, kLadderType, 1, 1, 0, 3);
  // Facing 1 from (1, 0, 1), the hamster has the ladder at (1, 1, 0) ahead and one level down. It
  // must end one cell further, at (1, 2, 0).
  Pair({1, 0, 1}, 1, "stand-3", {0, 0, 0}, 2, "walk1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 2, 0}));
  EXPECT_EQ(Brain().m_szAction, "h-d3");
  EXPECT_EQ(Brain().m_nFacing, 1) << "turned round to face the ladder";

  for (const GridPos barring : {GridPos{1, 2, 0}, GridPos{1, 1, 0}}) {
    SCOPED_TRACE(barring.x * 100 + barring.y * 10 + barring.z);
    Pose(*m_hamster, {1, 0, 1}, 1, "stand-3");
    Pose(*m_partner, barring, 2, "walk1");
    m_room.NextMotion(m_hamster);
    EXPECT_EQ(Brain().m_pos, (GridPos{1, 0, 1})) << "the partner bars the way";
    EXPECT_EQ(Brain().m_szAction, "stand-3");
  }
}

// A finished t-eat1 over a tray takes one unit, 3 to 2, and at 0 the count must not fall below
// zero. Pose is repeated because the first decision has already moved the hamster on to stand-3.
TEST_F(RoomMotionTest, EatingAloneTakesOneUnitFromAFullTrayOnly) {
  AddEntry("t-eat1", {{"stand-3"}});
  CRoomObject* tray = Place(m_room, kTrayType, 1, 1, 0, 1, 3);
  Alone({1, 1, 0}, 1, "t-eat1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(tray->m_nFood, 2);

  tray->m_nFood = 0;
  Pose(*m_hamster, {1, 1, 0}, 1, "t-eat1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(tray->m_nFood, 0);
}

TEST_F(RoomMotionTest, WhileThePartnerIsStillMovingTheHamsterDecidesAloneAndEatsNothing) {
  AddEntry("t-eat1", {{"walk1"}});
  AddEntry("walk1", {{"walk3"}});
  CRoomObject* tray = Place(m_room, kTrayType, 1, 1, 0, 1, 3);
  Pair({1, 1, 0}, 1, "t-eat1", {2, 0, 0}, 1, "walk1");
  // At frame 20 of 78 the partner is in mid-motion. NextMotion then leaves it untouched, and the
  // meal that ended takes no food, unlike that of a hamster alone in the cage.
  m_partner->m_nFrame = 20;
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "walk1");
  EXPECT_EQ(tray->m_nFood, 3);
  EXPECT_EQ(m_partner->m_nFrame, 20);
  EXPECT_EQ(PartnerBrain().m_szAction, "walk1");
}

TEST_F(RoomMotionTest, BothMotionsEndingTogetherMakeAJointDecisionWithEating) {
  AddEntry("t-eat1", {{"walk1"}});
  AddEntry("walk1", {{"walk3"}});
  CRoomObject* tray = Place(m_room, kTrayType, 2, 0, 0, 1, 3);
  // The tray lies in the partner's cell, so the unit goes for the partner's t-eat1 although
  // NextMotion was called for the hamster.
  Pair({1, 1, 0}, 1, "walk1", {2, 0, 0}, 1, "t-eat1");
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "walk3");
  EXPECT_EQ(PartnerBrain().m_szAction, "walk1");
  EXPECT_EQ(m_partner->m_nFrame, 0);
  EXPECT_EQ(tray->m_nFood, 2);
  EXPECT_FALSE(m_room.m_bPairBusy);
}

// The partner chose h-in4 and starts with h-in5 as the initiator; its character 4 picks table 4.
// Both brains now hold (1, 1, 0): a meeting lets the two share a cell, which an ordinary step does
// not.
TEST_F(RoomMotionTest, AMeetingStartsWhenBothTurnToTheSameCell) {
  MeetFacingEachOther();
  EXPECT_TRUE(m_room.m_bPairBusy);
  EXPECT_FALSE(m_room.m_bPairStarted);
  EXPECT_EQ(Brain().m_szAction, "h-in3");
  EXPECT_EQ(PartnerBrain().m_szAction, "h-in5");
  EXPECT_EQ(PartnerBrain().m_nPairRole, kPairRoleInitiator);
  EXPECT_EQ(Brain().m_nPairRole, kPairRolePartner);
  EXPECT_EQ(m_room.m_nPairMode, 4);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 0}));
  EXPECT_EQ(PartnerBrain().m_pos, (GridPos{1, 1, 0}));
  EXPECT_EQ(Brain().m_nFacing, 1) << "moving into the meeting turns nobody";
}

// With h-in2 on both sides neither becomes the initiator, so there is no character to choose a
// table by.
TEST_F(RoomMotionTest, AMeetingWithoutALeaderUsesTableSevenAndKeepsTheRoles) {
  AddEntry("walk1", {{"h-in2"}});
  AddEntry("walk3", {{"h-in2"}});
  Pair({1, 0, 0}, 1, "walk1", {1, 2, 0}, 3, "walk3");
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  EXPECT_TRUE(m_room.m_bPairBusy);
  EXPECT_EQ(m_room.m_nPairMode, kDefaultPairMode);
  EXPECT_EQ(Brain().m_nPairRole, kPairRoleNone);
  EXPECT_EQ(PartnerBrain().m_nPairRole, kPairRoleNone);
}

TEST_F(RoomMotionTest, TheLeaderOfAMeetingTakesTheTableOfItsCharacterOrSevenOutsideOneToTen) {
  // 10 is the last character with a table of its own; 11 and 0 lie just outside on either side.
  // Tables are indexed by their number minus 1, so a 0 let through would ask for index -1.
  for (const int character : {10, 11, 0}) {
    SCOPED_TRACE(character);
    g_CommonActions = {};
    AddEntry("walk1", {{"h-in6"}});
    AddEntry("walk3", {{"h-in2"}});
    CRoom room(0);
    CHamsterFigure* leader = AddHamster(room, 1);
    CHamsterFigure* other = AddHamster(room, 2);
    ASSERT_TRUE(room.Create());
    leader->GetRecord().SetCharacter(character);
    // The bias of character 1 makes the single rows positive; others score 0.
    Pose(*leader, {1, 0, 0}, 1, "walk1");
    Pose(*other, {1, 2, 0}, 3, "walk3");
    other->m_nFrame = Frames(*other) - 1;
    room.NextMotion(leader);
    ASSERT_TRUE(room.m_bPairBusy);
    EXPECT_EQ(leader->GetBrain()->m_nPairRole, kPairRoleInitiator);
    EXPECT_EQ(room.m_nPairMode, character == 10 ? 10 : kDefaultPairMode);
  }
}

TEST_F(RoomMotionTest, NoMeetingOnACellThatCannotBeStoodOn) {
  AddEntry("walk1", {{"h-in1"}});
  AddEntry("walk3", {{"h-in1"}});
  // Both on the shelf, facing the gap between their floor plates.
  Place(m_room, kFloorType, 1, 0, 1);
  Place(m_room, kFloorType, 1, 2, 1);
  Pair({1, 0, 1}, 1, "walk1", {1, 2, 1}, 3, "walk3");
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  // Refused, both fall back to idling where they stand: facing 1 gives stand-3 and facing 3 gives
  // stand-1.
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_EQ(Brain().m_szAction, "stand-3");
  EXPECT_EQ(PartnerBrain().m_szAction, "stand-1");
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 0, 1}));
  EXPECT_EQ(PartnerBrain().m_pos, (GridPos{1, 2, 1}));
}

// MeetFacingEachOther shows that this cell works as a meeting place when it is free; the tray
// makes the difference.
TEST_F(RoomMotionTest, NoMeetingInACellAnObjectTakes) {
  AddEntry("walk1", {{"h-in1"}});
  AddEntry("walk3", {{"h-in1"}});
  Place(m_room, kTrayType, 1, 1, 0, 1, 3);
  Pair({1, 0, 0}, 1, "walk1", {1, 2, 0}, 3, "walk3");
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_EQ(Brain().m_szAction, "stand-3");
  EXPECT_EQ(PartnerBrain().m_szAction, "stand-1");
}

// Hamsters that meet stand at the meeting cell's edges with their backs in
// the cells they came from: not in a wheel there, though over a tray or in
// front of a bottle, which they leave by its front only.
TEST_F(RoomMotionTest, NoMeetingWithAHamstersBackInAThing) {
  AddEntry("walk1", {{"h-in1"}});
  AddEntry("walk3", {{"h-in1"}});
  constexpr int kBottleType = 901;
  AddObjectType(4, kBottleType, "bottle", Card(-200, 200, 0, 300), kTrayColour);
  struct Case {
    int type;
    int facing;  // of the thing in (1, 2, 0), beside the meeting cell (1, 1, 0)
    bool meets;
  };
  for (const Case& c : {Case{kPlayType, 1, false}, Case{kTrayType, 1, true}, Case{kBottleType, 1, true},
                        Case{kBottleType, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.type) + " facing " + std::to_string(c.facing));
    CRoom room(0);
    // The thing lies in the partner's own cell. The hamster comes from (1, 0, 0), which is empty,
    // so the outcome hangs on the partner's side alone.
    Place(room, c.type, 1, 2, 0, c.facing, 3);
    m_hamster = AddHamster(room, 1);
    m_partner = AddHamster(room, 2);
    ASSERT_TRUE(room.Create());
    Pose(*m_hamster, {1, 0, 0}, 1, "walk1");
    Pose(*m_partner, {1, 2, 0}, 3, "walk3");
    PartnerEndsToo();
    room.NextMotion(m_hamster);
    EXPECT_EQ(room.m_bPairBusy, c.meets);
  }
}

// Type 801 plays p-spin and 802 p-sway. A choice meant for the other thing is renamed and keeps
// its final digit, so p-sway1 in the wheel becomes p-spin1.
TEST_F(RoomMotionTest, TheWheelIsRunInAndTheSwingSwayedOn) {
  WriteMotion("p-sway1", 78);
  AddObjectType(4, kPlayType + 1, "play", Card(-200, 200, 0, 300), kTrayColour);
  struct Case {
    int type;
    const char* chosen;
    const char* played;
  };
  const Case cases[] = {
      {kPlayType, "p-spin1", "p-spin1"},      {kPlayType, "p-sway1", "p-spin1"},
      {kPlayType + 1, "p-spin1", "p-sway1"},  {kPlayType + 1, "p-sway1", "p-sway1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.chosen);
    g_CommonActions = {};
    AddEntry("stand-3", {{c.chosen}});
    CRoom room(0);
    Place(room, c.type, 1, 1, 0, 1);
    CHamsterFigure* hamster = AddHamster(room);
    ASSERT_TRUE(room.Create());
    Pose(*hamster, {1, 1, 0}, 1, "stand-3");
    room.NextMotion(hamster);
    EXPECT_EQ(hamster->GetBrain()->m_szAction, c.played);
  }
  // Away from a play thing the name stays as chosen.
  g_CommonActions = {};
  AddEntry("stand-3", {{"p-sway1"}});
  Alone({1, 1, 0}, 1, "stand-3");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "p-sway1");
}

TEST_F(RoomMotionTest, InAWheelOrOnASwingAHamsterOnlyPlaysOrStepsOutByTheOpenSide) {
  AddObjectType(4, kPlayType + 1, "play", Card(-200, 200, 0, 300), kTrayColour);
  for (const char* action : {"groom-1", "groom-3", "turnl-2", "walk-3", "p-spin-1", "p-spin-2", "p-spin-3", "p-sway-1",
                             "p-sway-3"}) {
    WriteMotion(action, 78);
  }
  // The thing faces 1 and opens toward 1 and 3; the hamster came in facing 1.
  struct Case {
    int type;
    GridPos at;
    const char* ended;
    const char* chosen;
    const char* played;
    GridPos after;
    int facing;
  };
  const GridPos middle{1, 1, 0};
  const GridPos back{1, 2, 0};  // its ahead is outside the floor
  // Walking in is followed by play and play by leaving; where the way ahead is shut, play is
  // followed by play the other way. From (1, 2, 0) the cell ahead has y 3, outside the grid, so
  // after p-spin-3 comes p-spin-1 and the facing goes from 1 to 3.
  const Case cases[] = {
      // Standing, grooming or turning in there would put the hamster through the band or the seat.
      {kPlayType, middle, "walk-3", "groom-1", "p-spin-3", middle, 1},
      {kPlayType + 1, middle, "walk-3", "groom-1", "p-sway-3", middle, 1},
      {kPlayType, middle, "walk-3", "turnl-2", "p-spin-3", middle, 1},
      {kPlayType + 1, middle, "stand-3", "turnl-2", "p-sway-3", middle, 1},
      // Playing across the thing would put it through the posts.
      {kPlayType, middle, "walk-3", "p-spin-2", "p-spin-3", middle, 1},
      // After playing it leaves ahead instead; where that way is shut it
      // runs back the other way, toward the side it can leave by.
      {kPlayType, middle, "p-spin-3", "groom-1", "walk-3", {1, 2, 0}, 1},
      {kPlayType + 1, middle, "p-sway-3", "turnl-2", "walk-3", {1, 2, 0}, 1},
      {kPlayType, back, "p-spin-3", "groom-1", "p-spin-1", back, 3},
      {kPlayType + 1, back, "p-sway-3", "turnl-2", "p-sway-1", back, 3},
      // A step out is its own choice.
      {kPlayType, middle, "walk-3", "walk-3", "walk-3", {1, 2, 0}, 1},
      // Outside a play thing nothing changes.
      {kTrayType, middle, "walk-3", "groom-3", "groom-3", middle, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.ended + " " + c.chosen);
    g_CommonActions = {};
    const bool steps = std::string(c.chosen).starts_with("walk");
    // A walk has to leave its cell, so its row gets stay 0; the other choices keep the hamster
    // where it is.
    AddEntry(c.ended, {{c.chosen, 1, steps ? 0 : 1}});
    CRoom room(0);
    Place(room, c.type, c.at.x, c.at.y, 0, 1);
    CHamsterFigure* hamster = AddHamster(room);
    ASSERT_TRUE(room.Create());
    Pose(*hamster, c.at, 1, c.ended);
    room.NextMotion(hamster);
    EXPECT_EQ(hamster->GetBrain()->m_szAction, c.played);
    EXPECT_EQ(hamster->GetBrain()->m_pos, c.after);
    EXPECT_EQ(hamster->GetBrain()->m_nFacing, c.facing);
  }
}

// The ladder at (1, 1, 0) climbs toward 1 onto the landing at (1, 2, 1); its
// foot opens onto (1, 0, 0).
TEST_F(RoomMotionTest, InALaddersCellAHamsterOnlyClimbsOrStepsOutByTheFoot) {
  // stand-1, stand-3 and stand-4 are written over, from 39 to 78 frames. Both lengths are whole
  // beats, so the actions still start without a transition.
  for (const char* action : {"stand-1", "stand-3", "stand-4", "groom-3", "rear-3", "turnl-2", "h-up-3", "walk-1",
                             "sniff-3"}) {
    WriteMotion(action, 78);
  }
  struct Case {
    const char* ended;
    int facing;
    const char* chosen;
    GridPos partner;  // where the partner stands
    const char* played;
    GridPos after;
    int facingAfter;
  };
  const GridPos ladder{1, 1, 0};
  const GridPos foot{1, 0, 0};
  const GridPos away{2, 2, 0};
  // Two partner cells bar the climb: the landing (1, 2, 1) and the cell above the ladder (1, 1,
  // 1). The way out is walk-1, which leads to y 0 and leaves the hamster facing 3, even if it
  // faced 2 before.
  const Case cases[] = {
      // Standing, grooming, rearing or turning there would put the rungs through the hamster.
      {"stand-3", 1, "stand-3", away, "h-up-3", ladder, 1},
      {"stand-3", 1, "groom-3", away, "h-up-3", ladder, 1},
      {"stand-3", 1, "rear-3", away, "h-up-3", ladder, 1},
      {"stand-3", 1, "turnl-2", away, "h-up-3", ladder, 1},
      {"stand-4", 2, "sniff-3", away, "h-up-3", ladder, 1},
      // With the landing or the ladder's top the partner's, it steps back out.
      {"stand-3", 1, "groom-3", {1, 2, 1}, "walk-1", foot, 3},
      {"stand-3", 1, "stand-3", {1, 1, 1}, "walk-1", foot, 3},
      // A choice to walk steps out by the foot, whichever way the hamster faced;
      // with the partner at the foot it climbs instead.
      {"stand-3", 1, "walk-1", away, "walk-1", foot, 3},
      {"stand-4", 2, "walk-1", away, "walk-1", foot, 3},
      {"stand-3", 1, "walk-1", foot, "h-up-3", ladder, 1},
      // A climb is its own choice.
      {"stand-3", 1, "h-up-3", away, "h-up-3", ladder, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ended) + " " + c.chosen + " partner at " + std::to_string(c.partner.y * 10 + c.partner.z));
    g_CommonActions = {};
    const bool steps = std::string(c.chosen).starts_with("walk");
    AddEntry(c.ended, {{c.chosen, 1, steps ? 0 : 1}});
    CRoom room(0);
    Place(room, kLadderType, ladder.x, ladder.y, 0, 1);
    Place(room, kFloorType, 1, 2, 1);
    CHamsterFigure* hamster = AddHamster(room, 1);
    CHamsterFigure* partner = AddHamster(room, 2);
    ASSERT_TRUE(room.Create());
    Pose(*hamster, ladder, c.facing, c.ended);
    // The partner is at frame 0 of walk1, so only the hamster decides and the partner counts
    // merely as an obstacle.
    Pose(*partner, c.partner, 2, "walk1");
    room.NextMotion(hamster);
    EXPECT_EQ(hamster->GetBrain()->m_szAction, c.played);
    EXPECT_EQ(hamster->GetBrain()->m_pos, c.after);
    EXPECT_EQ(hamster->GetBrain()->m_nFacing, c.facingAfter);
  }
  // Beside the ladder nothing changes.
  g_CommonActions = {};
  AddEntry("stand-3", {{"groom-3"}});
  Place(m_room, kLadderType, ladder.x, ladder.y, 0, 1);
  Alone(foot, 1, "stand-3");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_szAction, "groom-3");
  EXPECT_EQ(Brain().m_pos, foot);
}

// A meeting needs both to choose one in the same decision. The partner's walk stands, and the
// h-in1 left over becomes stand-3, the idle action of facing 1.
TEST_F(RoomMotionTest, OneMeetsOtherWalksOnAndTheMeetingOneIdles) {
  AddEntry("walk1", {{"h-in1"}});
  AddEntry("walk3", {{"walk1"}});
  Pair({1, 0, 0}, 1, "walk1", {1, 2, 0}, 3, "walk3");
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_EQ(Brain().m_szAction, "stand-3");
  EXPECT_EQ(PartnerBrain().m_szAction, "walk1");
}

TEST_F(RoomMotionTest, DuringAMeetingTheLeaderDecidesForBothUntilARowEndsIt) {
  // Table numbers begin at 1, hence the minus 1. The entry is keyed by the leader's running
  // action, h-in5, and points to one row from index 0.
  PairActionTable& table = g_PairActions[kDefaultPairMode - 1];
  table = {};
  table.entries.push_back({"h-in5", 0, 1});
  PairBehaviorRow row;
  // ownName goes to the initiator, here the partner, and partnerName to the other hamster.
  row.ownName = "p-spin1";
  row.partnerName = "walk1";
  row.words[pair_word::kEnd] = 1;
  table.rows.push_back(row);
  Pair({1, 1, 0}, 1, "h-in3", {1, 1, 0}, 3, "h-in5");
  // The state of a running meeting is set by hand: both in one cell, the flag up and one of them
  // the initiator.
  m_room.m_bPairBusy = true;
  PartnerBrain().m_nPairRole = kPairRoleInitiator;
  PartnerEndsToo();
  m_room.NextMotion(m_hamster);
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_EQ(PartnerBrain().m_szAction, "p-spin1");
  EXPECT_EQ(Brain().m_szAction, "walk1");
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 0}));
  EXPECT_EQ(Brain().m_nFacing, 3) << "the end row's names turn them";
  // RoomTest resets g_CommonActions but not g_PairActions, so the row has to be taken out here.
  table = {};
}

TEST_F(RoomMotionTest, AFinishedClimbPutsTheHamsterOnTheLevelAboveAndLooksAheadThere) {
  // The climb is finished first, which lifts the hamster from (1, 1, 0) to (1, 1, 1); then the
  // walk goes one cell ahead. A walk judged from the old level would end at (1, 2, 0), under the
  // plate.
  AddEntry("h-u1", {{"walk1", 1, 0}});
  Place(m_room, kFloorType, 1, 1, 1);
  Place(m_room, kFloorType, 1, 2, 1);
  Alone({1, 1, 0}, 1, "h-u1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 2, 1}));
}

TEST_F(RoomMotionTest, AClimbEndsAtTheLadderTopAndNeverAboveTheTopLevel) {
  AddEntry("h-u1", {{"stand-3"}});
  Alone({1, 1, 0}, 1, "h-u1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 1})) << "the ladder's top needs no floor plate";

  Place(m_room, kFloorType, 1, 1, 2);
  // Level 2 is the highest, so z must stay 2 rather than become 3.
  Pose(*m_hamster, {1, 1, 2}, 1, "h-u1");
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(Brain().m_pos, (GridPos{1, 1, 2}));
}

TEST_F(RoomMotionTest, AMissingMotionFallsBackToIdleAndIsReportedOnce) {
  // No final digit: the facing stays 2, whose idle action is stand-4.
  AddEntry("stand-3", {{"gone"}});
  Alone({1, 1, 0}, 2, "stand-3");
  for (int decision = 0; decision < 3; ++decision) {
    // The fallback left stand-4 as the action; putting stand-3 back makes the next decision choose
    // "gone" again.
    Brain().m_szAction = "stand-3";
    m_room.NextMotion(m_hamster);
    EXPECT_EQ(Brain().m_szAction, "stand-4");
    EXPECT_EQ(Frames(*m_hamster), 39);
  }
  const auto texts = ShownTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("gone.TRA"), std::string::npos);
  EXPECT_EQ(m_ui.closeRequests, 0);
}

TEST_F(RoomMotionTest, WithoutEvenAnIdleMotionTheMainWindowIsAskedOnceToClose) {
  AddEntry("stand-3", {{"gonetoo"}});
  Alone({1, 1, 0}, 1, "stand-3");
  std::filesystem::remove(Path("3d/action/stand-3.TRA"));
  GameMotions().Clear();  // as if the game had never read it
  m_room.NextMotion(m_hamster);
  Brain().m_szAction = "stand-3";
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(m_ui.closeRequests, 1) << "one prompt for the same fault";
  // Until this call a second fault raises no second request. The same call at the end leaves no
  // request open for later tests.
  CloseRequestHandled();
  Brain().m_szAction = "stand-3";
  m_room.NextMotion(m_hamster);
  EXPECT_EQ(m_ui.closeRequests, 2) << "answered, so a later fault asks again";
  CloseRequestHandled();
}

// Covers a hamster on its way back. m_bReturnPending stays set until the room settles the return:
// when a motion ends, on a step of an empty cage, when the last hamster leaves, or at a Reset.
class RoomReturnTest : public RoomMotionTest {
 protected:
  // The walking hamster, prepared for the shown cage as the return command does.
  void SendOutWalker(int slot) {
    // The global owns the walker until the room takes it over. Model and brain are tied to m_room
    // and its grid before the flag tells the room to expect it.
    g_pWalkingHamster = MakeHamster(2);
    g_pWalkingHamster->GetRecord().SetSlot(slot);
    ASSERT_TRUE(g_pWalkingHamster->LoadModel(&m_room, ".\\3d\\hamster\\hamster.bac", ".\\3d\\hamster\\a1.qd"));
    g_pWalkingHamster->AttachBrain(&m_room.GetGrid());
    g_nWalkingCage = 0;
    g_nWalkingSlot = slot;
    m_room.m_bReturnPending = true;
  }
};

// The pointer itself moves from the global into the second slot, and the walk's cage and slot go
// back to -1, which stands for no walk.
TEST_F(RoomReturnTest, TheWalkerComesBackWhenTheHamsterAloneEndsItsMotion) {
  AddEntry("stand-3", {{"walk1"}});
  Alone({1, 1, 0}, 1, "stand-3");
  SendOutWalker(1);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  m_room.NextMotion(m_hamster);
  EXPECT_FALSE(m_room.m_bReturnPending);
  EXPECT_EQ(m_room.GetHamster(2), walker);
  EXPECT_EQ(g_pWalkingHamster, nullptr);
  EXPECT_EQ(g_nWalkingCage, -1);
  EXPECT_EQ(g_nWalkingSlot, -1);
  EXPECT_NE(walker->GetBrain()->m_pos, Brain().m_pos);
  EXPECT_EQ(walker->GetBrain()->m_szAction.rfind("stand-", 0), 0u);
  EXPECT_EQ(m_ui.calls, (std::vector<std::string>{"state 2 1", "buttons 2 1", "cage 0"}));
}

// The walker asks for slot 0, which the hamster holds, and gets 1. The number is kept twice, in
// the record and in the figure, and both have to follow.
TEST_F(RoomReturnTest, AWalkerBackInTheOtherSlotSoundsOnThatSlotsChannel) {
  AddEntry("stand-3", {{"walk1"}});
  Alone({1, 1, 0}, 1, "stand-3");
  // Another hamster moved into the walker's slot while it was out.
  SendOutWalker(0);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  ASSERT_EQ(walker->m_nSlot, 0);
  m_room.NextMotion(m_hamster);
  ASSERT_EQ(m_room.GetHamster(2), walker);
  EXPECT_EQ(walker->GetRecord().GetSlot(), 1);
  EXPECT_EQ(walker->m_nSlot, 1);
  EXPECT_EQ(m_hamster->m_nSlot, 0);
}

// With nobody inside, there is no motion whose end could bring the walker in, so Step has to act
// on the flag itself.
TEST_F(RoomReturnTest, AnEmptyCageTakesTheWalkerBackAtOnce) {
  ASSERT_TRUE(m_room.Create());
  SendOutWalker(0);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  m_room.Step();
  EXPECT_EQ(m_room.GetHamster(1), walker);
  EXPECT_FALSE(m_room.m_bReturnPending);
  EXPECT_GT(CountPixels(m_room.GetPicture(), kHamsterColour.As555()), 0);
}

// Once the last hamster is out, no motion is left to end, so TakeHamster settles the return at
// once.
TEST_F(RoomReturnTest, TheLastHamsterLeavingTakesTheWalkerBack) {
  Alone({1, 1, 0}, 1, "stand-3");
  SendOutWalker(1);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  std::unique_ptr<CHamsterFigure> left = m_room.TakeHamster(0);
  ASSERT_EQ(left.get(), m_hamster);
  EXPECT_EQ(m_room.GetHamster(2), walker);
  EXPECT_EQ(m_room.GetHamsterCount(), 1);
}

// Reset takes the walker in, but a cage that is not shown holds no scene, so model and brain are
// dropped until Create. The later TakeHamster empties slot 0 and must not carry out the return a
// second time.
TEST_F(RoomReturnTest, ACageSwitchedAwayTakesItsPendingWalkerBackWithoutAModelUntilShownAgain) {
  Alone({1, 1, 0}, 1, "stand-3");
  SendOutWalker(1);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  m_room.Reset();
  EXPECT_FALSE(m_room.m_bReturnPending);
  EXPECT_EQ(m_room.GetHamster(2), walker);
  EXPECT_EQ(g_pWalkingHamster, nullptr);
  EXPECT_EQ(g_nWalkingCage, -1);
  EXPECT_EQ(walker->GetModel(), nullptr);
  EXPECT_EQ(walker->GetBrain(), nullptr);
  // Nothing of the walk is left to finish once the partner leaves.
  std::unique_ptr<CHamsterFigure> left = m_room.TakeHamster(0);
  EXPECT_EQ(m_room.GetHamster(2), walker);
  EXPECT_EQ(walker->GetModel(), nullptr);
  ASSERT_TRUE(m_room.Create());
  EXPECT_NE(walker->GetModel(), nullptr);
  EXPECT_NE(walker->GetBrain(), nullptr);
}

// Both slots are taken, so Reset cannot place the walker: the global keeps it and the walk stays
// open with cage 0. Only the flag and the scene tied to m_room go.
TEST_F(RoomReturnTest, AFullCageSwitchedAwayLeavesItsWalkerOutWithoutAModel) {
  Pair({1, 0, 0}, 1, "walk1", {1, 2, 0}, 3, "walk3");
  SendOutWalker(0);
  CHamsterFigure* walker = g_pWalkingHamster.get();
  m_room.Reset();
  EXPECT_FALSE(m_room.m_bReturnPending);
  EXPECT_EQ(g_pWalkingHamster.get(), walker);
  EXPECT_EQ(g_nWalkingCage, 0);
  EXPECT_EQ(walker->GetModel(), nullptr);
  EXPECT_EQ(walker->GetBrain(), nullptr);
  EXPECT_EQ(m_room.GetHamster(1), m_hamster);
  EXPECT_EQ(m_room.GetHamster(2), m_partner);
}

TEST_F(RoomMotionTest, AHamsterTakenOutOfAMeetingEndsItForThePartner) {
  MeetFacingEachOther();
  ASSERT_TRUE(m_room.m_bPairBusy);
  // Both flags are up and table 4 is in force before the hamster is taken, so each of the three
  // resets can be seen to happen.
  m_room.m_bPairStarted = true;
  std::unique_ptr<CHamsterFigure> taken = m_room.TakeHamster(1);
  ASSERT_EQ(taken.get(), m_partner);
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_FALSE(m_room.m_bPairStarted);
  EXPECT_EQ(m_room.m_nPairMode, kDefaultPairMode);
}

TEST_F(RoomMotionTest, ATransitionBlendsFromTheLastPoseIntoTheFirstPoseOfTheAction) {
  auto slide = [](float from, float to) {
    TrackRecord track = RestTrack("bone");
    track.channels[CHANNEL_TRANSLATE_X] = {{0, from}, {38, to}};
    return track;
  };
  WriteBytes("3d/action/slide1.TRA", Bytes(MotionBytes(39, {slide(0.0f, 100.0f)})));
  WriteBytes("3d/action/next1.TRA", Bytes(MotionBytes(39, {slide(40.0f, 90.0f)})));
  Alone({1, 1, 0}, 1, "slide1");
  // Asking for 9 gives 10 frames, 0 to 9: x runs from 100, where slide1 ended, to 40, where next1
  // begins.
  m_hamster->make_change("next1", 9);
  const CMotion& transition = *m_hamster->GetMotion();
  ASSERT_EQ(transition.GetFrameCount(), 10);
  EXPECT_FLOAT_EQ(transition.EvalBone(0, 0.0f).t.x, 100.0f);
  EXPECT_FLOAT_EQ(transition.EvalBone(0, 9.0f).t.x, 40.0f);
  EXPECT_EQ(m_hamster->m_nFrame, 0) << "the frame is the caller's";
}

// Upper and lower case count: Eat1 is in the table, but eat1 is not found. Of the two walk1 rows
// the earlier one gives the file.
TEST_F(RoomMotionTest, ActionSoundsAreFoundByExactNameFirstRowFirst) {
  g_SoundTable = {{"walk1", "first.wav"}, {"walk1", "second.wav"}, {"Eat1", "eat.wav"}};
  std::string file;
  EXPECT_TRUE(CHamsterFigure::FindActionSound(file, "walk1"));
  EXPECT_EQ(file, "first.wav");
  EXPECT_FALSE(CHamsterFigure::FindActionSound(file, "eat1"));
  EXPECT_FALSE(CHamsterFigure::FindActionSound(file, "stand-1"));
  g_SoundTable.clear();
}

TEST_F(RoomMotionTest, ANewBrainReplacesTheOldOne) {
  Alone({2, 1, 0}, 1, "stand-3");
  // The new brain starts at (0, 0, 0) and knows nothing of the (2, 1, 0) that Alone had set, so a
  // caller has to place the hamster again.
  m_hamster->AttachBrain(&m_room.GetGrid());
  EXPECT_EQ(Brain().m_pos, (GridPos{0, 0, 0}));
  EXPECT_EQ(CHamsterFigure::GetActionLength("walk1"), 78);
  EXPECT_EQ(CHamsterFigure::GetActionLength("none-such"), 0);
}

TEST_F(RoomMotionTest, SlotsFillInOrderAndAThirdHamsterIsRefused) {
  auto first = MakeHamster(1);
  auto second = MakeHamster(2);
  auto third = MakeHamster(1);
  CHamsterFigure* secondRaw = second.get();
  // The pointer goes in by reference: accepted, it is emptied; refused, it stays filled. Slot -1
  // asks for a free one, here 1, as 0 is taken, and GetHamster counts from 1, so that slot holds
  // hamster 2.
  ASSERT_TRUE(m_room.AddHamster(first, 0));
  EXPECT_FALSE(m_room.AddHamster(second, 0)) << "slot taken";
  ASSERT_NE(second, nullptr) << "a refused hamster stays the caller's";
  ASSERT_TRUE(m_room.AddHamster(second, -1));
  EXPECT_EQ(secondRaw->GetRecord().GetSlot(), 1);
  EXPECT_EQ(m_room.GetHamster(2), secondRaw);
  EXPECT_EQ(m_room.GetPartner(m_room.GetHamster(1)), secondRaw);
  EXPECT_EQ(m_room.GetPartner(secondRaw), m_room.GetHamster(1));
  EXPECT_FALSE(m_room.AddHamster(third, -1));
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(m_room.GetHamsterCount(), 2);
}

}  // namespace
