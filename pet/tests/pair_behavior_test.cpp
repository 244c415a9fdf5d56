/*
 * Checks the joint decision of two hamsters that meet. ThinkPair runs on the initiator: the mode
 * picks a table, the initiator's current action picks a list of rows, and PairRowScore weighs each
 * row with both hamsters' situations. The chosen row names both actions, changes both records and
 * tells through the return value whether the meeting goes on. The score is tested first on bare
 * situations, then decisions run on the fixture's pair m_a and m_b.
 */
#include "pet/pair_behavior.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "brain_fixture.h"
#include "pet/cage_sanitation.h"

namespace {

TEST(PairSexBonusTest, Matrix) {
  struct Case {
    int own;
    int partner;
    int word;
  };
  // The bonus word depends on both sexes in order: own 1 with partner 0 reads word 30, own 0 with
  // partner 1 reads word 32. Two of sex 2, or a value outside 0 to 2, gives -1 for no bonus.
  const Case cases[] = {
      {1, 1, 29}, {1, 0, 30}, {1, 2, 31}, {0, 1, 32}, {0, 0, 33}, {0, 2, 34},
      {2, 1, 35}, {2, 0, 36}, {2, 2, -1}, {3, 1, -1}, {1, -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PairSexBonusWord(c.own, c.partner), c.word) << c.own << "," << c.partner;
}

// Sex is spread over three slots of which one is set; a sex other than 0 or 1 goes to the third.
// The extra slots are written last and so override these.
Situation SituationOf(int sex, int character, std::map<int, int> slots = {}) {
  Situation s{};
  s[sex == 1 ? slot::kSex1 : sex == 0 ? slot::kSex0 : slot::kSex2] = 1;
  s[slot::kCharacter] = character;
  for (const auto& [i, value] : slots) s[static_cast<std::size_t>(i)] = value;
  return s;
}

TEST(PairRowScoreTest, WeighsBothHamsters) {
  PairBehaviorRow row;
  for (int w = 16; w <= 58; ++w) row.words[static_cast<std::size_t>(w)] = w;  // every weight its own number
  // Own slots 55 and 61 meet words 45 and 51, while the partner's slot 56 meets word 53: the same
  // kind of slot has separate weights for each hamster.
  const Situation own = SituationOf(2, 3, {{slot::kSelected, 1}, {slot::kWindowClicked, 2}, {48, 1}, {55, 10}, {61, 100}});
  const Situation partner = SituationOf(0, 10, {{50, 1}, {56, 3}});
  // 16 + 2x17 + own facing 1 (w38) + partner facing 3 (w44) + 10 x w45 + 100 x w51
  // + 3 x w53 + the partner's character 10 (w28) + the bonus of sexes 2 and 0 (w36).
  const std::int64_t expected = 16 + 34 + 38 + 44 + 450 + 5100 + 159 + 28 + 36;
  EXPECT_EQ(PairRowScore(row, own, partner), expected);

  // The initiator's character plays no part; an unknown partner character adds no bias.
  EXPECT_EQ(PairRowScore(row, SituationOf(2, 9, {{slot::kSelected, 1}, {slot::kWindowClicked, 2}, {48, 1},
                                                 {55, 10}, {61, 100}}), partner),
            expected);
  EXPECT_EQ(PairRowScore(row, own, SituationOf(0, 11, {{50, 1}, {56, 3}})), expected - 28);
  EXPECT_EQ(PairRowScore(row, own, SituationOf(2, 10, {{50, 1}, {56, 3}})), expected - 36) << "sexes 2 and 2: no bonus";
}

class PairDecisionTest : public BrainTest {
 protected:
  void SetUp() override {
    BrainTest::SetUp();
    Pair();
    Place(m_a, {1, 1, 0}, 1, "h-in1");
    Place(m_b, {1, 1, 0}, 3, "h-in3");
  }
  // Modes count from 1, the tables from 0. The only entry is for h-in1, so any other current
  // action is unlisted.
  void Rows(int mode, std::vector<PairBehaviorRow> rows) {
    g_PairActions[static_cast<std::size_t>(mode - 1)] = OneEntryTable("h-in1", std::move(rows));
  }
  // The own names of `draws` decisions, each from "h-in1".
  std::vector<std::string> Decide(int draws, int mode = 7) {
    std::vector<std::string> names;
    for (int i = 0; i < draws; ++i) {
      // Each decision overwrites the current action with the chosen one, which the table does not
      // list, so it is set back before every draw.
      m_a.m_szAction = "h-in1";
      std::string own;
      std::string partner;
      m_a.ThinkPair(own, partner, mode);
      names.push_back(own);
    }
    return names;
  }
};

TEST_F(PairDecisionTest, EndRowIsAppliedAndEndsTheMeeting) {
  m_first.record.SetIntimacy(10);
  m_second.record.SetIntimacy(20);
  m_a.SetSelectFlag();
  m_b.SetWindowClickFlag();
  // The select flag times weight 1 gives the score 1. The deltas take the initiator's intimacy
  // from 10 to 15 and its hunger from 0 to 2, and the partner's intimacy from 20 to 16.
  Rows(7, {MakePairRow("bye-1", "bye-3",
                       {{pair_word::kSelected, 1}, {pair_word::kEnd, 1}, {pair_word::kOwnDeltas, 5},
                        {pair_word::kPartnerDeltas, -4}, {pair_word::kOwnDeltas + 1, 2}})});
  std::string own;
  std::string partner;
  EXPECT_FALSE(m_a.ThinkPair(own, partner, 7));
  EXPECT_EQ(own, "bye-1");
  EXPECT_EQ(partner, "bye-3");
  EXPECT_EQ(m_a.m_szAction, "bye-1");
  EXPECT_EQ(m_b.m_szAction, "h-in3") << "the room starts the partner's action";
  EXPECT_EQ(m_first.record.GetIntimacy(), 15);
  EXPECT_EQ(m_first.record.GetHunger(), 2);
  EXPECT_EQ(m_second.record.GetIntimacy(), 16);
  // The decision uses up the flags of both hamsters, so one click does not count again in the
  // next.
  EXPECT_EQ(m_a.m_bSelectFlag, 0);
  EXPECT_EQ(m_b.m_bWindowClickFlag, 0);

  Rows(7, {MakePairRow("play-1", "play-3", {{pair_word::kEnd, 0}})});
  m_a.m_szAction = "h-in1";
  EXPECT_TRUE(m_a.ThinkPair(own, partner, 7)) << "the meeting goes on";
}

TEST_F(PairDecisionTest, SexBonusCanMakeAScorePositive) {
  m_first.record.SetSex(0);
  m_second.record.SetSex(2);
  Rows(7, {MakePairRow("zero", "z", {}),
           MakePairRow("bonus", "b", {{pair_word::kOwnParams + 4, -1}, {34, 5}})});
  m_first.record.SetHealth(3);  // integer part -3, bonus 5: 2
  // A row with score 0 is not drawn while another row is positive, so all ten draws agree.
  EXPECT_EQ(Decide(10), std::vector<std::string>(10, "bonus"));

  Rows(7, {MakePairRow("first", "f", {}), MakePairRow("second", "s", {})});
  EXPECT_EQ(Decide(5), std::vector<std::string>(5, "first")) << "scores 0 and 0: the first";
}

TEST_F(PairDecisionTest, FacingsInAJointDecisionAreTheHamsters) {
  // The object ahead faces 4, which sets slot 47 in a single decision.
  Put(401, 2, 1, 0, 4);
  m_a.m_nFacing = 2;
  m_b.m_nFacing = 4;
  // Facing 2 sets facing slot 2 and facing 4 sets slot 0. So own2 and partner4 both score 1 and
  // share the draws, while idle has 0. If the object's facing were used for m_a, own2 would score
  // 0 and partner4 would fall to 1 - 9 = -8.
  Rows(7, {MakePairRow("idle", "i", {}),
           MakePairRow("own2", "o", {{pair_word::kOwnFacing + 2, 1}}),
           MakePairRow("partner4", "p", {{pair_word::kPartnerFacing + 0, 1}, {pair_word::kOwnFacing + 0, -9}})});
  const auto names = Decide(60);
  EXPECT_GT(std::count(names.begin(), names.end(), "own2"), 10);
  EXPECT_GT(std::count(names.begin(), names.end(), "partner4"), 10);
  EXPECT_EQ(std::count(names.begin(), names.end(), "idle"), 0);
  EXPECT_EQ(m_a.Situation()[slot::kFacingAhead + 2], 1);
  EXPECT_EQ(m_a.Situation()[slot::kFacingAhead], 0);
  EXPECT_EQ(m_b.Situation()[slot::kFacingAhead], 1);
}

TEST_F(PairDecisionTest, ModeChoosesTheTableAndOutsideModesReadSeven) {
  for (int m = 1; m <= kPairModes; ++m) Rows(m, {MakePairRow("t" + std::to_string(m), "p", {})});
  EXPECT_EQ(Decide(1, 3).front(), "t3");
  EXPECT_EQ(Decide(1, 10).front(), "t10");
  // Mode 10 still has its own table; 11, 0 and negative modes fall back to the table of mode 7.
  for (const int outside : {0, 11, -4, 412}) EXPECT_EQ(Decide(1, outside).front(), "t7") << outside;
}

TEST_F(PairDecisionTest, AnUnlistedActionEndsTheMeetingWithBothIdleAndIsReportedOnce) {
  Rows(7, {MakePairRow("x", "y", {{pair_word::kOwnDeltas, 9}})});
  m_a.m_nFacing = 2;
  m_b.m_nFacing = 4;
  for (int i = 0; i < 2; ++i) {
    m_a.m_szAction = "h-in9";
    std::string own;
    std::string partner;
    EXPECT_FALSE(m_a.ThinkPair(own, partner, 7));
    // The idle action carries the facing opposite to the hamster's own: 2 gives stand-4 and 4
    // gives stand-2.
    EXPECT_EQ(own, "stand-4");
    EXPECT_EQ(partner, "stand-2");
  }
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"h-in9not  found "});
  // No row was applied, so the delta of 9 in the table has no effect.
  EXPECT_EQ(m_first.record.GetIntimacy(), 0);
}

TEST_F(PairDecisionTest, WithoutAPartnerTheMeetingEnds) {
  m_first.partner = nullptr;
  Rows(7, {MakePairRow("x", "y", {})});
  std::string own;
  // The old text shows that the partner's name is emptied and not just left alone.
  std::string partner = "old";
  EXPECT_FALSE(m_a.ThinkPair(own, partner, 7));
  EXPECT_EQ(own, "stand-3");
  EXPECT_EQ(partner, "");
  EXPECT_TRUE(ShownTexts().empty());
}

// Holds one value whatever cage number is asked for, so changes from both hamsters add up in it.
class SharedCage : public CageSanitation {
 public:
  int GetSanitation(int) const override { return value; }
  void SetSanitation(int, int v) override { value = v; }
  int value = 50;
};

TEST_F(PairDecisionTest, BothSanitationDeltasGoToTheSharedCage) {
  SharedCage cage;
  SetProgramCageSanitation(&cage);
  Rows(7, {MakePairRow("x", "y", {{pair_word::kOwnDeltas + 6, -3}, {pair_word::kPartnerDeltas + 6, -4}})});
  Decide(1);
  // The program keeps a pointer to the local cage, so it is taken back before the cage goes out of
  // scope.
  SetProgramCageSanitation(nullptr);
  // 50 - 3 - 4: the second change must start from the value the first one left.
  EXPECT_EQ(cage.value, 43);
}

}  // namespace
