/*
 * Checks how a remark is picked for a hamster: c_comment names the tables, one of them is drawn, a
 * value of the hamster chooses the column, and a random data row supplies the text. Most tests
 * list a single table in c_comment, which removes the first draw and leaves the column choice to
 * be tested.
 */
#include "pet/comment_picker.h"

#include <gtest/gtest.h>

#include <map>

#include "game_folder_fixture.h"
#include "pet/cage_sanitation.h"
#include "pet/hamster_record.h"

namespace {

class FixedSanitation final : public CageSanitation {
 public:
  int GetSanitation(int cage) const override { return cage == 3 ? 45 : -1; }
  void SetSanitation(int, int) override {}
};

class CommentPickerTest : public GameFolderTest {
 protected:
  void TearDown() override {
    // A test may have installed an object of its own; clearing the pointer keeps the next test
    // from reaching one that is gone.
    SetProgramCageSanitation(nullptr);
    GameFolderTest::TearDown();
  }
  // c_comment naming one table only, so every pick reads that table.
  void OnlyTable(const std::string& file) const { WriteTable("c_comment", {"no,file", "1," + file}); }
};

TEST_F(CommentPickerTest, TheValuesRangeChoosesTheColumn) {
  OnlyTable("C_Stress.csv");
  WriteTable("c_stress", {"(0,30),(31,60),(61,100)", "low,mid,high"});
  // Both ends of a range belong to it: 30 is still low and 31 already mid. Stress set to -5 or 150
  // ends in the outermost columns.
  const std::map<int, std::string> expected = {{30, "low"}, {31, "mid"}, {100, "high"}, {150, "high"}, {-5, "low"},
                                               {0, "low"},  {60, "mid"}, {61, "high"}};
  for (const auto& [stress, remark] : expected) {
    CHamsterRecord record;
    record.SetStress(stress);
    EXPECT_EQ(PickComment(record, false), remark) << "stress " << stress;
  }
}

TEST_F(CommentPickerTest, AValueInAGapTakesTheRangeBelowIt) {
  OnlyTable("c_stress.csv");
  WriteTable("c_stress", {"(0,10),(20,30)", "low,high"});
  CHamsterRecord record;
  record.SetStress(15);
  EXPECT_EQ(PickComment(record, false), "low");
}

TEST_F(CommentPickerTest, AgeCountsInYearsOfTwelveUnits) {
  OnlyTable("c_age.csv");
  WriteTable("c_age", {"(0,10),(11,20)", "young,older"});
  CHamsterRecord record;
  // One unit is 60 * 3600 = 216000 on the test clock. After 11 units the value 1 falls in (0,10);
  // after 12 it is 11 and falls in (11,20), so it jumps by ten when a year is complete.
  record.SetBirth(m_clock.Now() - 11 * 60 * 3600);
  EXPECT_EQ(PickComment(record, false), "young") << "11 units: v = 1";
  record.SetBirth(m_clock.Now() - 12 * 60 * 3600);
  EXPECT_EQ(PickComment(record, false), "older") << "12 units: v = 11";
}

TEST_F(CommentPickerTest, SanitationOrHealthByTheFlag) {
  OnlyTable("c_sanitation.csv");
  WriteTable("c_sanitation", {"(0,50),(51,100)", "dirty,clean"});
  WriteTable("c_health", {"(0,50),(51,100)", "weak,strong"});
  FixedSanitation sanitation;
  SetProgramCageSanitation(&sanitation);
  CHamsterRecord record;
  record.SetCage(3);
  record.SetHealth(80);
  EXPECT_EQ(PickComment(record, false), "dirty") << "the cage's sanitation 45";
  EXPECT_EQ(PickComment(record, true), "strong") << "health 80";
}

TEST_F(CommentPickerTest, CharacterTablesAreAddressedByCharacter) {
  OnlyTable("c_character.csv");
  WriteTable("c_character", {"c1,c2,c3", "shy,bold,lazy"});
  CHamsterRecord record;
  record.SetCharacter(2);
  EXPECT_EQ(PickComment(record, false), "bold");
  // Unlike a value beyond the ranges, a character without a column does not fall back to the last
  // one.
  record.SetCharacter(9);
  EXPECT_EQ(PickComment(record, false), "") << "no column for it";
}

TEST_F(CommentPickerTest, EveryRemarkRowCanCome) {
  WriteTable("c_comment", {"no,file", "1,c_hunger.csv", "2,c_motion.csv"});
  WriteTable("c_hunger", {"(0,100)", "h1", "h2", "h3"});
  WriteTable("c_motion", {"(0,100)", "m1", "m2", "m3"});
  std::map<std::string, int> counts;
  const CHamsterRecord record;
  // One of two tables and then one of three rows gives each remark a chance of 1/6, or about 1000
  // of 6000 picks. Exactly six different texts also means that no header row was ever drawn.
  for (int i = 0; i < 6000; ++i) ++counts[PickComment(record, false)];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [remark, count] : counts) EXPECT_NEAR(count, 1000, 150) << remark;
}

TEST_F(CommentPickerTest, TablesWithoutADataRowGiveAnEmptyRemark) {
  const CHamsterRecord record;
  WriteTable("c_comment", {"no,file"});
  EXPECT_EQ(PickComment(record, false), "");
  OnlyTable("c_stress.csv");
  WriteTable("c_stress", {"(0,100)"});
  EXPECT_EQ(PickComment(record, false), "");
  OnlyTable("c_other.csv");
  EXPECT_EQ(PickComment(record, false), "") << "not a comment table";
}

TEST_F(CommentPickerTest, AShortRemarkRowGivesAnEmptyRemark) {
  OnlyTable("c_stress.csv");
  WriteTable("c_stress", {"(0,10),(11,20)", "a,b", "only"});
  CHamsterRecord record;
  record.SetStress(15);
  std::map<std::string, int> counts;
  for (int i = 0; i < 200; ++i) ++counts[PickComment(record, false)];
  // The size is checked before the look-ups below, because operator[] would add a missing key and
  // hide its absence. At stress 15 the second column applies, which the row "only" does not have.
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_GT(counts["b"], 0);
  EXPECT_GT(counts[""], 0);
}

TEST_F(CommentPickerTest, CharacterNames) {
  WriteTable("character", {"n,name", "1,穩重", "2,活潑"});
  EXPECT_EQ(GetCharacterName(2), "活潑");
  EXPECT_EQ(GetCharacterName(3), "");
}

}  // namespace
