/*
 * Drives the loaders of the behaviour and sound tables through real files: the tests write
 * scrambled or raw bytes into a test game folder, call a loader and read the result back from the
 * global tables. Those globals and the splash hook outlive a test, so the fixture resets them.
 * Several tests load a good table first and a bad one after it, because a failed load has to
 * report itself and leave the earlier table standing.
 */
#include "pet/behavior_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game_folder_fixture.h"
#include "pet/ui_hooks.h"

namespace {

class SplashCounter : public SplashHook {
 public:
  void StepProgress() override { ++steps; }
  int steps = 0;
};

class BehaviorTablesTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    SetSplashHook(&m_splash);
  }
  void TearDown() override {
    // The hook points at a member of this fixture, so it is taken out before the fixture is
    // destroyed. The tables are emptied because a failed load keeps what was there, and rows left
    // by one test could pass for the result of the next.
    SetSplashHook(nullptr);
    g_CommonActions = {};
    g_PairActions = {};
    g_SoundTable.clear();
    GameFolderTest::TearDown();
  }

  // A behaviour table file: every line scrambled and ended by CR LF.
  void WriteActionTable(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    // The CR is encoded together with the text, and the LF is added unencoded after it. A line
    // without a comma therefore still ends in a CR once decoded, which must not become part of the
    // name.
    for (const std::string& line : lines) bytes += EncodeLine(line + "\r") + "\n";
    WriteBytes("dat/" + name + ".qd", bytes);
  }

  // A row line whose column c (from 2 to last) holds 1000 + c.
  static std::string DistinctRow(const std::string& names, int lastColumn, int firstNumberColumn) {
    // The leading comma leaves column 0 empty, which marks a row rather than an entry. The names
    // fill the columns from 1 on, so firstNumberColumn has to be the count of names plus one: 2
    // for a common row, 3 for a pair row. A common row thus reads ",next-2,1002,1003" and so on up
    // to 1066.
    std::string line = "," + names;
    for (int c = firstNumberColumn; c <= lastColumn; ++c) line += "," + std::to_string(1000 + c);
    return line;
  }

  SplashCounter m_splash;
};

const std::vector<std::string> kHeaders = {"current,next,stay", "pipbeh v1"};

std::vector<std::string> WithHeaders(std::vector<std::string> lines) {
  lines.insert(lines.begin(), kHeaders.begin(), kHeaders.end());
  return lines;
}

// Consecutive entry lines form a group, and the rows after them belong to each entry of that
// group. Here walk1, walk2 and walk3 all refer to rows 0 to 3, which are stored once; stand-1 has
// row 4 and the nameless entry row 5, which makes 5 entries and 6 rows.
TEST_F(BehaviorTablesTest, EntriesOfAGroupShareOneBlockOfRows) {
  WriteActionTable("PIPBEH", WithHeaders({"walk1,comment", "walk2", "walk3,", ",a", ",b", ",c", ",d",
                                          "stand-1", ",e", "", ",f"}));
  ASSERT_TRUE(LoadCommonActions());
  const auto& table = g_CommonActions;
  ASSERT_EQ(table.entries.size(), 5u);
  EXPECT_EQ(table.rows.size(), 6u);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(table.entries[e].firstRow, 0);
    EXPECT_EQ(table.entries[e].rowCount, 4);
  }
  EXPECT_EQ(table.entries[0].name, "walk1") << "the name ends at the first comma";
  EXPECT_EQ(table.entries[1].name, "walk2") << "a line without a comma ends at its CR";
  EXPECT_EQ(table.entries[3].name, "stand-1");
  EXPECT_EQ(table.entries[4].name, "") << "a line of only CR LF is an entry with an empty name";

  const auto walk2 = table.Find("walk2");
  ASSERT_TRUE(walk2.has_value());
  ASSERT_EQ(walk2->size(), 4u);
  EXPECT_EQ((*walk2)[0].name, "a");
  EXPECT_EQ((*walk2)[3].name, "d");
  ASSERT_EQ(table.Find("stand-1")->size(), 1u);
  EXPECT_EQ(table.Find("stand-1")->front().name, "e");
  EXPECT_EQ(table.Find("")->front().name, "f");
  EXPECT_FALSE(table.Find("Walk2").has_value()) << "look-ups are exact";
  EXPECT_FALSE(table.Find("walk").has_value());
  EXPECT_TRUE(ShownTexts().empty());
}

// Find returns an optional: an entry without rows gives an empty range, an unknown action gives no
// value. Both cases have to be ruled out before taking the first row.
TEST_F(BehaviorTablesTest, AnEntryAtTheEndWithoutRowsHasNone) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",x", "tail"}));
  ASSERT_TRUE(LoadCommonActions());
  ASSERT_TRUE(g_CommonActions.Find("tail").has_value());
  EXPECT_TRUE(g_CommonActions.Find("tail")->empty());
}

TEST_F(BehaviorTablesTest, EveryCommonColumnFillsItsWord) {
  // Columns 2 to 66 hold 1002 to 1066. The words do not follow the order of the columns, hence the
  // map below: column 4, for example, carries 1004 and has to arrive in word 8.
  WriteActionTable("PIPBEH", WithHeaders({"walk1", DistinctRow("next-2", 66, 2)}));
  ASSERT_TRUE(LoadCommonActions());
  const BehaviorRow& row = g_CommonActions.rows.at(0);
  EXPECT_EQ(row.name, "next-2");

  // Word by the column it comes from, as the table layout lists them.
  std::map<int, int> columnOfWord = {{77, 2}, {75, 3}, {8, 4}, {9, 5}, {24, 19}, {25, 20}, {26, 21}, {27, 22},
                                     {30, 23}, {31, 24}, {28, 25}, {29, 26}, {34, 27}, {32, 28}, {33, 29},
                                     {76, 30}, {37, 35}, {38, 36}, {41, 37}, {42, 38}, {43, 39}, {39, 40},
                                     {40, 41}, {46, 42}, {44, 43}, {45, 44}, {78, 45}, {72, 50}, {73, 51},
                                     {74, 52}};
  for (int i = 0; i < 10; ++i) columnOfWord[11 + i] = 6 + i;   // character biases
  for (int i = 0; i < 3; ++i) columnOfWord[21 + i] = 16 + i;   // sexes
  for (int i = 0; i < 4; ++i) columnOfWord[47 + i] = 31 + i;   // facing ahead
  for (int i = 0; i < 4; ++i) columnOfWord[51 + i] = 46 + i;   // facing under
  for (int i = 0; i < 7; ++i) columnOfWord[55 + i] = 53 + i;   // parameter weights
  for (int i = 0; i < 7; ++i) columnOfWord[62 + i] = 60 + i;   // deltas
  ASSERT_EQ(columnOfWord.size(), 65u) << "every number column lands in one word";

  // Visits the unmapped words as well: one that no column feeds has to stay 0, so a value stored
  // in a stray slot is caught too.
  for (int word = 0; word < kSituationSlots; ++word) {
    const auto it = columnOfWord.find(word);
    const int expected = it == columnOfWord.end() ? 0 : 1000 + it->second;
    EXPECT_EQ(row.words[word], expected) << "word " << word;
  }
  EXPECT_EQ(row.StayFlag(), 1002);
}

TEST_F(BehaviorTablesTest, EveryPairColumnFillsItsWord) {
  std::vector<std::string> lines = WithHeaders({"h-in1", DistinctRow("own-1,partner-3", 59, 3)});
  for (int m = 1; m <= kPairModes; ++m) WriteActionTable(PairTableName(m), lines);
  ASSERT_TRUE(LoadPairActions());
  const PairBehaviorRow& row = g_PairActions[0].rows.at(0);
  EXPECT_EQ(row.ownName, "own-1");
  EXPECT_EQ(row.partnerName, "partner-3");

  std::map<int, int> columnOfWord = {{16, 3}, {17, 4}, {76, 59}};
  for (int i = 0; i < 10; ++i) columnOfWord[19 + i] = 5 + i;  // the partner's character
  for (int i = 0; i < 8; ++i) columnOfWord[29 + i] = 15 + i;  // sex bonuses
  for (int i = 0; i < 8; ++i) columnOfWord[37 + i] = 23 + i;  // own and partner facings
  for (int i = 0; i < 14; ++i) columnOfWord[45 + i] = 31 + i; // own and partner parameters
  for (int i = 0; i < 14; ++i) columnOfWord[59 + i] = 45 + i; // own and partner deltas
  ASSERT_EQ(columnOfWord.size(), 57u);

  for (int word = 0; word < kPairRowWords; ++word) {
    const auto it = columnOfWord.find(word);
    const int expected = it == columnOfWord.end() ? 0 : 1000 + it->second;
    EXPECT_EQ(row.words[word], expected) << "word " << word;
  }
  EXPECT_EQ(m_splash.steps, kPairModes) << "one progress step per table";
}

TEST_F(BehaviorTablesTest, ShortRowsAndNumberCells) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",short,1,2,5", ",  7x, -3 ,abc,", ",lonely"}));
  ASSERT_TRUE(LoadCommonActions());
  const auto& rows = g_CommonActions.rows;
  ASSERT_EQ(rows.size(), 3u);
  // Columns 2 and 3 are followed by commas; the text after the last comma
  // always goes to the last column, so column 4 reads 0.
  EXPECT_EQ(rows[0].words[77], 1);
  EXPECT_EQ(rows[0].words[75], 2);
  EXPECT_EQ(rows[0].words[8], 0);
  EXPECT_EQ(rows[0].words[68], 5);
  // Numbers read like atoi: blanks skipped, sign, up to the first non-digit.
  EXPECT_EQ(rows[1].name, "  7x");
  EXPECT_EQ(rows[1].words[77], -3);
  EXPECT_EQ(rows[1].words[75], 0);
  EXPECT_EQ(rows[1].words[68], 0) << "an empty last cell";
  EXPECT_EQ(rows[2].name, "lonely");
  EXPECT_EQ(rows[2].words, (std::array<std::int32_t, kSituationSlots>{}));
}

TEST_F(BehaviorTablesTest, ProgressStepsOfTheCommonTable) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",x", ",y", ",z"}));
  ASSERT_TRUE(LoadCommonActions());
  EXPECT_EQ(m_splash.steps, 5);
}

TEST_F(BehaviorTablesTest, AMissingFileIsReportedAndKeepsTheLoadedTable) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",x"}));
  ASSERT_TRUE(LoadCommonActions());
  std::filesystem::remove(Path("dat/PIPBEH.qd"));
  EXPECT_FALSE(LoadCommonActions());
  EXPECT_EQ(g_CommonActions.rows.size(), 1u);
  const auto texts = ShownTexts();
  ASSERT_FALSE(texts.empty());
  // The blank at the start belongs to string 2216, which begins with one before its "%s".
  EXPECT_EQ(texts.back(), " .\\dat\\PIPBEH.qd file open error!!!");
}

TEST_F(BehaviorTablesTest, AGarbledTableIsReportedAndKeepsTheLoadedTable) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",x"}));
  ASSERT_TRUE(LoadCommonActions());
  // The last case would still hold a valid entry "a" with row "z" if its first two lines were
  // merely skipped. Expecting damage there means that lines beginning with a comma are not
  // accepted as the headers.
  const std::vector<std::vector<std::string>> garbled = {
      {},                                   // empty file
      {"only,a,header"},
      kHeaders,                             // headers, nothing else
      WithHeaders({"a", "b"}),              // entries without a row
      {",x,1", ",y,2", "a", ",z,3"},        // no headers
  };
  for (const auto& lines : garbled) {
    WriteActionTable("PIPBEH", lines);
    m_messages.ClearLog();
    EXPECT_FALSE(LoadCommonActions()) << lines.size();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{".\\dat\\PIPBEH.qd file is damaged!"});
    EXPECT_EQ(g_CommonActions.Find("a")->front().name, "x");
  }
  // The explicit length keeps the zero byte in the middle, where a string built from the pointer
  // alone would end after two bytes. The 16 covers the 15 bytes written here and the literal's own
  // terminator.
  WriteBytes("dat/PIPBEH.qd", std::string("\x01\xff\x00garbage\n\x9c\x80,,", 16));
  EXPECT_FALSE(LoadCommonActions());
}

TEST_F(BehaviorTablesTest, FilesBeyondAnyTableAreRefusedAndKeepTheLoadedTables) {
  WriteActionTable("PIPBEH", WithHeaders({"a", ",x"}));
  WriteRawTable("SOUND", {"walk,walk.wav\r\n"});
  ASSERT_TRUE(LoadCommonActions());
  ASSERT_TRUE(LoadSoundTable());

  // The largest a table may be: 8192 lines, or 1 MiB.
  std::vector<std::string> rows(8190, ",y");
  rows.front() = "a";
  WriteActionTable("PIPBEH", WithHeaders(rows));
  ASSERT_TRUE(LoadCommonActions());
  EXPECT_EQ(g_CommonActions.Find("a")->size(), 8189u);

  // The two limits are reported differently: 8193 line feeds count as a damaged file, while a file
  // of 1048577 bytes counts as one that cannot be opened.
  struct Case {
    const char* what;
    std::string bytes;
    const char* box;
  } const cases[] = {
      {"one line too many", std::string(8193, '\n'), "file is damaged!"},
      {"a byte over 1 MiB", std::string((1 << 20) + 1, 'x'), "file open error!!!"},
  };
  for (const Case& c : cases) {
    // The inner loop overwrites dat/PIPBEH.qd with bad bytes, so each case starts by restoring a
    // good one. The sound table is loaded once at the top and has to survive both cases.
    WriteActionTable("PIPBEH", WithHeaders({"a", ",x"}));
    ASSERT_TRUE(LoadCommonActions());
    for (const char* name : {"PIPBEH", "SOUND"}) {
      WriteBytes(std::string("dat/") + name + ".qd", c.bytes);
      m_messages.ClearLog();
      EXPECT_FALSE(name == std::string("SOUND") ? LoadSoundTable() : LoadCommonActions()) << c.what << " " << name;
      ASSERT_EQ(ShownTexts().size(), 1u) << c.what << " " << name;
      EXPECT_NE(ShownTexts()[0].find(c.box), std::string::npos) << ShownTexts()[0];
    }
    EXPECT_EQ(g_CommonActions.Find("a")->front().name, "x") << c.what;
    EXPECT_EQ(FindSoundRow("walk")->file, "walk.wav") << c.what;
  }
}

// If each entry held its own copies, 3000 entries over 3000 rows would come to 9 million rows;
// sharing keeps it at 3000.
TEST_F(BehaviorTablesTest, ManyEntriesOverManyRowsShareOneBlock) {
  std::vector<std::string> lines;
  for (int e = 0; e < 3000; ++e) lines.push_back("e" + std::to_string(e));
  for (int r = 0; r < 3000; ++r) lines.push_back(",r" + std::to_string(r));
  lines.push_back("last");
  lines.push_back(",z");
  WriteActionTable("PIPBEH", WithHeaders(lines));
  ASSERT_TRUE(LoadCommonActions());
  ASSERT_EQ(g_CommonActions.entries.size(), 3001u);
  for (const int e : {0, 1500, 2999}) {
    const auto rows = g_CommonActions.Find("e" + std::to_string(e));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3000u);
    EXPECT_EQ(rows->front().name, "r0");
    EXPECT_EQ(rows->back().name, "r2999");
  }
  EXPECT_EQ(g_CommonActions.Find("last")->size(), 1u);
}

TEST_F(BehaviorTablesTest, PairTablesLoadAllTenOrNone) {
  for (int m = 1; m <= kPairModes; ++m) WriteActionTable(PairTableName(m), WithHeaders({"h-in1", ",m" + std::to_string(m)}));
  ASSERT_TRUE(LoadPairActions());
  for (int m = 1; m <= kPairModes; ++m) {
    EXPECT_EQ(PairTableForMode(m).rows.at(0).ownName, "m" + std::to_string(m));
  }
  // Modes outside 1 to 10 fall back to the table of mode 7. Comparing addresses demands the same
  // object, not an equal copy.
  for (const int outside : {0, 11, -1}) EXPECT_EQ(&PairTableForMode(outside), &PairTableForMode(7));

  // With table 3 changed and the file of mode 10 gone, a loader that stored each table as soon as
  // it was read would leave "changed" in mode 3. Keeping "m3" requires that nothing is replaced
  // until all ten have been read.
  WriteActionTable(PairTableName(3), WithHeaders({"h-in1", ",changed"}));
  std::filesystem::remove(Path("dat/Nibnib10.qd"));
  EXPECT_FALSE(LoadPairActions());
  EXPECT_EQ(PairTableForMode(3).rows.at(0).ownName, "m3") << "a failed load changes no table";
  EXPECT_EQ(ShownTexts().back(), " .\\dat\\Nibnib10.qd file open error!!!");
}

TEST_F(BehaviorTablesTest, SoundRows) {
  // The raw lines carry their own line ends, so the last can go without one. A line without a
  // comma is kept as a row with an empty file, and a repeated name keeps both its rows, which
  // makes five.
  WriteRawTable("SOUND", {"walk,walk.wav\r\n", "eat,eat1.wav\r\n", "walk,other.wav\r\n", "quiet\r\n",
                          "last,last.wav"});
  ASSERT_TRUE(LoadSoundTable());
  ASSERT_EQ(g_SoundTable.size(), 5u);
  ASSERT_NE(FindSoundRow("walk"), nullptr);
  EXPECT_EQ(FindSoundRow("walk")->file, "walk.wav") << "the first of two rows";
  EXPECT_EQ(FindSoundRow("eat")->file, "eat1.wav");
  EXPECT_EQ(FindSoundRow("quiet")->file, "");
  EXPECT_EQ(FindSoundRow("last")->file, "last.wav");
  EXPECT_EQ(FindSoundRow("Walk"), nullptr) << "look-ups are exact";
  EXPECT_EQ(FindSoundRow("wal"), nullptr);
}

TEST_F(BehaviorTablesTest, MissingActionsAreReportedOncePerTable) {
  CommonActionTable table;
  EXPECT_TRUE(table.FirstReportOf("walk9"));
  EXPECT_FALSE(table.FirstReportOf("walk9"));
  EXPECT_TRUE(table.FirstReportOf("walk8"));
  EXPECT_TRUE(CommonActionTable{}.FirstReportOf("walk9")) << "a table loaded afresh reports again";
}

}  // namespace
