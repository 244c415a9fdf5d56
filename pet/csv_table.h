#pragma once

// The game's in-memory data tables: fixed rows of 250 characters, one file line
// per row, cells separated by commas outside parentheses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kCsvRowChars = 250;
inline constexpr int kCsvDefaultRows = 20;

class CsvTable {
 public:
  // The owner declares how many rows the table holds.
  explicit CsvTable(int rows = kCsvDefaultRows);

  int RowCapacity() const { return m_nRows; }
  // Row r as a NUL-terminated text of at most 249 characters.
  const char* Row(int r) const { return &m_chars[static_cast<std::size_t>(r) * kCsvRowChars]; }
  char* Row(int r) { return &m_chars[static_cast<std::size_t>(r) * kCsvRowChars]; }

 private:
  int m_nRows;
  std::vector<char> m_chars;
};

struct CsvRange {
  std::int32_t low = 0;
  std::int32_t high = 0;
};

// Empties every row of the table.
void ClearCsv(CsvTable& table);

// Reads every line of the file at `path` (a game path, ".\dat\x.qd") into rows
// 0, 1, ... after unscrambling it. A file that cannot be read, that has more
// lines than the table has rows to spare for its ending empty row, or a line
// longer than 249 bytes, shows the open-error box and leaves the table as it was.
bool ReadCsv(CsvTable& table, const std::string& path);

// Readable rows: the non-empty rows before the first empty one, less the
// closing line.
int CsvRowCount(const CsvTable& table);

// Columns of every row, counted on row 1; -1 when row 1 is empty.
int CsvColumnCount(const CsvTable& table);

// The text of cell (row, column). A cell outside the table or past the end of
// its row gives false and an empty text.
bool GetCsvCell(int row, int column, std::string& cell, const CsvTable& table);

// The cell's text, empty when it cannot be read.
std::string CsvCellText(int row, int column, const CsvTable& table);

// The decimal number at the start of the cell, 0 when it cannot be read.
int CsvCellInt(int row, int column, const CsvTable& table);

// The number at the start of the cell; nothing when the cell cannot be read
// or holds no digit.
std::optional<int> CsvCellNumber(int row, int column, const CsvTable& table);

// The cell read as (low,high); parts that are missing read as 0.
CsvRange ParseCsvPair(int row, int column, const CsvTable& table);
