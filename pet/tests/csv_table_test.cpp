/*
 * Checks how scrambled .qd files become tables: how lines turn into rows, which row sets the
 * column limit, how cells are cut out and what a failed read leaves behind. Tests write a file
 * into a fresh game folder, read it, then ask for counts, cells or pairs. The row count is the
 * number of lines before the first empty row, less one, because the last line closes the table and
 * is no row.
 */
#include "pet/csv_table.h"

#include <gtest/gtest.h>

#include "game_folder_fixture.h"
#include "pet/data_file.h"
#include "pet/message_box.h"

namespace {

class CsvTableTest : public GameFolderTest {
 protected:
  // ReadDataTable's outcome is not passed on, so a test sees a failed read by the table's counts
  // or by ShownTexts.
  CsvTable Load(const std::string& name, int rows = kCsvDefaultRows) {
    CsvTable table(rows);
    ReadDataTable(table, name);
    return table;
  }
};

TEST_F(CsvTableTest, HeaderRowsAndClosingLine) {
  WriteTable("t", {"head,x", "a,1", "b,2"});
  const CsvTable table = Load("t");
  EXPECT_EQ(CsvRowCount(table), 3);
  EXPECT_EQ(CsvColumnCount(table), 2);
  EXPECT_EQ(CsvCellText(0, 0, table), "head");
  EXPECT_EQ(CsvCellText(2, 1, table), "2");
  std::string cell = "stale";
  EXPECT_FALSE(GetCsvCell(3, 0, cell, table)) << "the closing line is no row";
  EXPECT_EQ(cell, "");
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(CsvTableTest, WithoutClosingLineTheLastRowIsUnreadable) {
  WriteRawTable("t", {"head\r\n", "a\r\n", "b\r\n"});
  const CsvTable table = Load("t");
  // With no closing line of its own, "b" is taken for it: 3 lines less one gives 2, and row 2 is
  // refused.
  EXPECT_EQ(CsvRowCount(table), 2);
  EXPECT_EQ(CsvCellText(1, 0, table), "a");
  std::string cell;
  EXPECT_FALSE(GetCsvCell(2, 0, cell, table));
}

TEST_F(CsvTableTest, LastLineWithoutLineFeedIsStillRead) {
  WriteRawTable("t", {"head\r\n", "a\r\n", "closing"});
  const CsvTable table = Load("t");
  EXPECT_EQ(CsvRowCount(table), 2);
  EXPECT_STREQ(table.Row(2), "closing");
}

TEST_F(CsvTableTest, CommasInsideParenthesesDoNotSeparate) {
  WriteTable("t", {"h", "(1,5),(6,10),x", "((1,2),3),y"});
  const CsvTable table = Load("t");
  // Row 1 has four commas but only two outside parentheses, hence three columns. Row 2 nests one
  // pair in another, so the depth has to be counted.
  EXPECT_EQ(CsvColumnCount(table), 3);
  EXPECT_EQ(CsvCellText(1, 0, table), "(1,5)");
  EXPECT_EQ(CsvCellText(1, 1, table), "(6,10)");
  EXPECT_EQ(CsvCellText(1, 2, table), "x");
  EXPECT_EQ(CsvCellText(2, 0, table), "((1,2),3)");
  EXPECT_EQ(CsvCellText(2, 1, table), "y");
}

TEST_F(CsvTableTest, RowOneDecidesTheColumnCount) {
  WriteTable("t", {"h0,h1,h2,h3,h4", "a,b,c", "d,e,f,g,h"});
  const CsvTable table = Load("t");
  EXPECT_EQ(CsvColumnCount(table), 3);
  std::string cell;
  EXPECT_TRUE(GetCsvCell(2, 2, cell, table));
  EXPECT_EQ(cell, "f");
  // Row 2 does hold "g" in column 3, but row 1 has three cells, which limits every row, the header
  // included, to columns 0 to 2.
  EXPECT_FALSE(GetCsvCell(2, 3, cell, table));
  EXPECT_FALSE(GetCsvCell(0, 4, cell, table));
  EXPECT_FALSE(GetCsvCell(-1, 0, cell, table));
  EXPECT_FALSE(GetCsvCell(0, -1, cell, table));
}

TEST_F(CsvTableTest, TheCellAfterTheCarriageReturnIsEmpty) {
  WriteTable("t", {"h", "a,b,c", "x,y"});
  const CsvTable table = Load("t");
  std::string cell = "stale";
  EXPECT_TRUE(GetCsvCell(2, 1, cell, table));
  EXPECT_EQ(cell, "y") << "a cell ends at the CR";
  EXPECT_TRUE(GetCsvCell(2, 2, cell, table));
  EXPECT_EQ(cell, "");
}

TEST_F(CsvTableTest, ARowWithFewerCellsGivesAnEmptyText) {
  WriteRawTable("t", {"h\r\n", "a,b,c\r\n", "x\n", "end\r\n"});
  const CsvTable table = Load("t");
  std::string cell = "stale";
  EXPECT_FALSE(GetCsvCell(2, 2, cell, table)) << "no CR, so no cell after x";
  EXPECT_EQ(cell, "");
}

TEST_F(CsvTableTest, AnEmptyRowOneMakesEveryReadFail) {
  WriteRawTable("t", {"head,x\r\n", "\n", "a,b\r\n", "end\r\n"});
  const CsvTable table = Load("t");
  // Row 1 is a bare line feed and gives no column, and row counting stops there: the one line
  // before it, less one, is 0.
  EXPECT_EQ(CsvColumnCount(table), -1);
  EXPECT_EQ(CsvRowCount(table), 0);
  std::string cell;
  EXPECT_FALSE(GetCsvCell(0, 0, cell, table));
}

TEST_F(CsvTableTest, TooManyLinesOrAnOverlongLineIsAReadFailure) {
  struct Case {
    std::string what;
    int lines;
    std::size_t lineLength;
    bool fits;
  };
  const Case cases[] = {
      {"19 lines fit a 20-row table", 19, 10, true},
      {"20 lines leave no empty row", 20, 10, false},
      {"249 characters with the CR fit", 3, 248, true},
      {"250 characters do not", 3, 249, false},
  };
  for (const Case& c : cases) {
    std::string bytes;
    for (int i = 0; i < c.lines; ++i) bytes += EncodeLine(std::string(c.lineLength, 'x') + "\r") + "\n";
    WriteBytes("dat/t.qd", bytes);
    CsvTable table;
    ClearCsv(table);
    // The text goes in after the clearing, so that a failed read which cleared or half filled the
    // table would show.
    std::snprintf(table.Row(0), kCsvRowChars, "kept\r");
    // The log runs on through the cases; without this the box of the 20-line case would fail the
    // one after it.
    m_messages.ClearLog();
    EXPECT_EQ(ReadCsv(table, ".\\dat\\t.qd"), c.fits) << c.what;
    if (c.fits) {
      EXPECT_EQ(std::string(table.Row(0)), std::string(c.lineLength, 'x') + "\r") << c.what;
      EXPECT_TRUE(ShownTexts().empty()) << c.what;
    } else {
      EXPECT_STREQ(table.Row(0), "kept\r") << c.what << ": the table keeps what it held";
      EXPECT_EQ(ShownTexts(), std::vector<std::string>{" .\\dat\\t.qd file open error!!!"}) << c.what;
    }
  }
}

TEST_F(CsvTableTest, ADeclaredBiggerTableHoldsMoreLines) {
  std::string bytes;
  for (int i = 0; i < 79; ++i) bytes += EncodeLine("r" + std::to_string(i) + "\r") + "\n";
  WriteBytes("dat/big.qd", bytes);
  const CsvTable table = Load("big", 80);
  // The 79 lines fill rows 0 to 78 and leave row 79 empty; r78 counts as the closing line, so r77
  // is the last readable row.
  EXPECT_EQ(CsvRowCount(table), 78);
  EXPECT_EQ(CsvCellText(77, 0, table), "r77");
}

TEST_F(CsvTableTest, AMissingFileIsReportedTwiceAndLeavesTheTableEmpty) {
  const CsvTable table = Load("nothing");
  EXPECT_EQ(CsvRowCount(table), -1);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{".\\dat\\nothing.qd file not find!",
                                                    " .\\dat\\nothing.qd file open error!!!"}));
  for (const auto& shown : m_messages.Log()) EXPECT_TRUE(shown.markWasUp);
  EXPECT_FALSE(g_bMessageBoxOpen);
}

TEST_F(CsvTableTest, ClearCsvClearsEveryRow) {
  // Thirty rows is more than the default 20, so clearing only the default number would leave rows
  // 20 to 29 marked.
  CsvTable table(30);
  for (int r = 0; r < 30; ++r) table.Row(r)[0] = 'x';
  ClearCsv(table);
  for (int r = 0; r < 30; ++r) EXPECT_EQ(table.Row(r)[0], '\0') << r;
}

TEST_F(CsvTableTest, ParseCsvPairForms) {
  // Row 1 has five cells so that columns 0 to 4 can be read. Blanks and signs are accepted, a bare
  // 5 is no pair and gives 0, 0, and "(8" gives 8, 0.
  WriteTable("t", {"(12,34),( 7 , 9 ),(-3,+4),5,(8", "a,b,c,d,e", "(1,2)"});
  const CsvTable table = Load("t");
  const std::pair<int, int> expected[] = {{12, 34}, {7, 9}, {-3, 4}, {0, 0}, {8, 0}};
  for (int column = 0; column < 5; ++column) {
    const CsvRange range = ParseCsvPair(0, column, table);
    EXPECT_EQ(range.low, expected[column].first) << column;
    EXPECT_EQ(range.high, expected[column].second) << column;
  }
  const CsvRange shortRow = ParseCsvPair(2, 3, table);
  EXPECT_EQ(shortRow.low, 0);
  EXPECT_EQ(shortRow.high, 0);
}

}  // namespace
