/*
 * Checks that the life-cycle constants are read from the init table into globals, and that a value
 * the table does not give leaves its global alone. The fixture fills the globals with marker
 * values before each test, so a kept value can be told from a loaded one. The last two tests cover
 * the number reading and the cut to int by themselves.
 */
#include "pet/life_constants.h"

#include <gtest/gtest.h>

#include <limits>

#include "game_folder_fixture.h"
#include "pet/data_file.h"

namespace {

class LifeConstantsTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    g_fDeathFactor = 9.0;
    g_fBreedFactor = 9.0;
    g_nBreedLow = 9;
    g_nBreedHigh = 9;
    g_nMotherRestDays = 9;
  }
  void TearDown() override {
    // The constants are globals shared by the whole test program, so the markers must not stay
    // behind for other suites.
    g_fDeathFactor = 0.5;
    g_fBreedFactor = 0.5;
    g_nBreedLow = 300;
    g_nBreedHigh = 560;
    g_nMotherRestDays = 0;
    GameFolderTest::TearDown();
  }
};

TEST_F(LifeConstantsTest, InitGivesTheFactorsAndThresholds) {
  WriteTable("init", {"death_factor,-0.25", "breed_factor, 1.5e-1", "breed_low,310", "breed_high,570", "unused,0",
                      "mother_rest_days,12"});
  EXPECT_TRUE(LoadLifeConstants());
  EXPECT_DOUBLE_EQ(g_fDeathFactor, -0.25);
  EXPECT_DOUBLE_EQ(g_fBreedFactor, 0.15);
  EXPECT_EQ(g_nBreedLow, 310);
  EXPECT_EQ(g_nBreedHigh, 570);
  EXPECT_EQ(g_nMotherRestDays, 12);
}

TEST_F(LifeConstantsTest, ATableWithoutTheMothersRestIsWholeAndKeepsTheRest) {
  WriteTable("init", {"death_factor,0.5", "breed_factor,0.5", "breed_low,310", "breed_high,570", "unused,0"});
  EXPECT_TRUE(LoadLifeConstants());
  EXPECT_EQ(g_nMotherRestDays, 9);
}

TEST_F(LifeConstantsTest, AValueTheTableLacksKeepsWhatItWas) {
  // A bad cell does not undo the rest: the load returns false, yet breed_factor is taken as 0.75
  // while death_factor keeps its 9.0.
  WriteTable("init", {"death_factor,much", "breed_factor,0.75"});
  EXPECT_FALSE(LoadLifeConstants());
  EXPECT_DOUBLE_EQ(g_fDeathFactor, 9.0);
  EXPECT_DOUBLE_EQ(g_fBreedFactor, 0.75);
  EXPECT_EQ(g_nBreedLow, 9);
  EXPECT_EQ(g_nBreedHigh, 9);

  std::filesystem::remove(Path("dat/init.qd"));
  EXPECT_FALSE(LoadLifeConstants());
  EXPECT_DOUBLE_EQ(g_fBreedFactor, 0.75);
}

TEST_F(LifeConstantsTest, RealCellsReadTheLeadingNumber) {
  WriteTable("reals", {"a,0.3", "b,-2.5x", "c,inf", "d,", "e,+7"});
  CsvTable table;
  ASSERT_TRUE(ReadDataTable(table, "reals"));
  EXPECT_DOUBLE_EQ(CsvCellReal(0, 1, table), 0.3);
  EXPECT_DOUBLE_EQ(CsvCellReal(1, 1, table), -2.5);
  EXPECT_DOUBLE_EQ(CsvCellReal(2, 1, table), 0.0);
  EXPECT_DOUBLE_EQ(CsvCellReal(3, 1, table), 0.0);
  EXPECT_DOUBLE_EQ(CsvCellReal(4, 1, table), 7.0);
  EXPECT_DOUBLE_EQ(CsvCellReal(9, 1, table), 0.0);
}

TEST(TruncateToInt, TruncatesTowardZeroWithinTheIntRange) {
  // Converting a double outside the int range is undefined in C++, so 1e300 has to stop at the
  // limit before the conversion, and NaN needs a result of its own, 0.
  EXPECT_EQ(TruncateToInt(-0.5), 0);
  EXPECT_EQ(TruncateToInt(-1.5), -1);
  EXPECT_EQ(TruncateToInt(299.99), 299);
  EXPECT_EQ(TruncateToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToInt(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(TruncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
