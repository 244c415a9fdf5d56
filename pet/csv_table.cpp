/*
 * Keeps a data file in memory as fixed rows of NUL-terminated text and finds cells by scanning a
 * row again on each request. ReadCsv fills the rows from the top, and the counting functions take
 * the first empty row as the end of the data. The cell readers all go through GetCsvCell, which
 * checks the position against both counts before it scans.
 */
#include "pet/csv_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "pet/line_scrambler.h"
#include "pet/message_box.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/leading_number.h"

CsvTable::CsvTable(int rows)
    : m_nRows(std::max(rows, 1)), m_chars(static_cast<std::size_t>(m_nRows) * kCsvRowChars, '\0') {}

void ClearCsv(CsvTable& table) {
  // Ending each row at its first character is enough, since the readers stop at the NUL; the old
  // characters behind it stay.
  for (int r = 0; r < table.RowCapacity(); ++r) table.Row(r)[0] = '\0';
}

namespace {

// Splits the file into lines at LF (each keeps its CR); a last line without LF
// counts, an empty remainder after the last LF does not. False when the lines
// would not fit: one row must stay empty after the last line, and a row holds
// at most 249 characters.
bool SplitIntoRows(std::string_view bytes, int capacity, std::vector<std::string_view>& lines) {
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const std::string_view line = bytes.substr(0, lf);
    if (line.size() > kCsvRowChars - 1) return false;
    // With 20 rows the 19th line still fits (18 + 1 < 20) and the 20th is refused.
    if (static_cast<int>(lines.size()) + 1 >= capacity) return false;
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return true;
}

}  // namespace

bool ReadCsv(CsvTable& table, const std::string& path) {
  // No table could hold a bigger file.
  const std::size_t limit = static_cast<std::size_t>(table.RowCapacity()) * kCsvRowChars;
  const std::optional<std::string> bytes = platform::Files::ReadFile(platform::GamePath::Resolve(path), limit);
  std::vector<std::string_view> lines;
  // Both the read and the split are checked before a row is written, which is what keeps the table
  // whole on failure.
  if (!bytes || !SplitIntoRows(*bytes, table.RowCapacity(), lines)) {
    ReportFileOpenError(path);
    return false;
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string plain = DecodeLine(lines[n], kScrambledLineKind);
    char* row = table.Row(static_cast<int>(n));
    std::memcpy(row, plain.data(), plain.size());
    row[plain.size()] = '\0';
  }
  return true;
}

int CsvRowCount(const CsvTable& table) {
  int filled = 0;
  while (filled < table.RowCapacity() && table.Row(filled)[0] != '\0') ++filled;
  // Five filled rows give 4, so rows 0 to 3 can be read; an empty table gives -1, which makes
  // GetCsvCell refuse every row.
  return filled - 1;
}

int CsvColumnCount(const CsvTable& table) {
  if (table.RowCapacity() < 2 || table.Row(1)[0] == '\0') return -1;
  int depth = 0;
  int commas = 0;
  // Commas count only at depth 0: "(1,5),x" has two columns, not three.
  for (const char* c = table.Row(1); *c != '\0'; ++c) {
    if (*c == '(') ++depth;
    else if (*c == ')') --depth;
    else if (*c == ',' && depth == 0) ++commas;
  }
  return commas + 1;
}

bool GetCsvCell(int row, int column, std::string& cell, const CsvTable& table) {
  cell.clear();
  if (row < 0 || column < 0 || row > CsvRowCount(table) - 1 || column > CsvColumnCount(table) - 1) {
    return false;
  }
  const char* c = table.Row(row);
  int depth = 0;
  int cellNumber = 0;
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    const char ch = c[i];
    if (ch == '(') ++depth;
    else if (ch == ')') --depth;
    // The CR that each line keeps closes a cell just as a comma does, so it never becomes part of
    // the text.
    if ((ch == ',' && depth == 0) || ch == '\r' || ch == '\0') {
      if (++cellNumber == column + 1) {
        // For column 1 of "(1,5),x" the first cell ends at index 5, start becomes 6, and the NUL
        // at 7 closes a cell one character long.
        cell.assign(c + start, i - start);
        return true;
      }
      if (ch == '\0') return false;
      start = i + 1;
    }
  }
}

std::string CsvCellText(int row, int column, const CsvTable& table) {
  std::string cell;
  GetCsvCell(row, column, cell, table);
  return cell;
}

int CsvCellInt(int row, int column, const CsvTable& table) {
  return platform::ParseLeadingInt(CsvCellText(row, column, table));
}

std::optional<int> CsvCellNumber(int row, int column, const CsvTable& table) {
  std::string cell;
  if (!GetCsvCell(row, column, cell, table)) return std::nullopt;
  // Without this check a cell of plain text would come back as a number instead of as nothing.
  if (cell.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return platform::ParseLeadingInt(cell);
}

CsvRange ParseCsvPair(int row, int column, const CsvTable& table) {
  const std::string cell = CsvCellText(row, column, table);
  CsvRange range;
  const std::size_t open = cell.find('(');
  if (open == std::string::npos) return range;
  // For "(10,25)" low is parsed from "10,25)" and high from "25)"; the parser takes only the
  // leading number, so the rest does no harm.
  range.low = platform::ParseLeadingInt(std::string_view(cell).substr(open + 1));
  const std::size_t comma = cell.find(',', open + 1);
  if (comma != std::string::npos) range.high = platform::ParseLeadingInt(std::string_view(cell).substr(comma + 1));
  return range;
}
