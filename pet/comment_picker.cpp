#include "pet/comment_picker.h"

#include <cctype>
#include <optional>

#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/hamster_record.h"
#include "pet/weighted_pick.h"

namespace {

// One of the data rows 1 .. CsvRowCount - 1, evenly; nothing without one.
std::optional<int> PickDataRow(const CsvTable& table) {
  const int dataRows = CsvRowCount(table) - 1;
  if (dataRows < 1) return std::nullopt;
  return 1 + static_cast<int>(RandomBelow(dataRows));
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The hamster's value that a comment table speaks of; nothing for a name that
// is no comment table.
std::optional<int> ValueFor(const std::string& tableFile, const CHamsterRecord& record) {
  if (tableFile == "c_age.csv") return record.GetAgeMonths() / 12 * 10 + 1;
  if (tableFile == "c_stress.csv") return record.GetStress();
  if (tableFile == "c_motion.csv") return record.GetMotion();
  if (tableFile == "c_health.csv") return record.GetHealth();
  if (tableFile == "c_hunger.csv") return record.GetHunger();
  if (tableFile == "c_sanitation.csv") return record.GetSanitation();
  if (tableFile == "c_intimacy.csv") return record.GetIntimacy();
  if (tableFile == "c_character.csv") return record.GetCharacter();
  return std::nullopt;
}

// The column of row 0 whose range (low,high) holds the value. Below every
// range: column 0; above the last: the last; in a gap between two: the
// column of the range below it.
int RangeColumn(int value, const CsvTable& table) {
  const int columns = CsvColumnCount(table);
  if (columns < 1) return 0;
  int below = 0;
  for (int column = 0; column < columns; ++column) {
    const CsvRange range = ParseCsvPair(0, column, table);
    if (range.low <= value && value <= range.high) return column;
    if (range.low <= value) below = column;
  }
  if (value > ParseCsvPair(0, columns - 1, table).high) return columns - 1;
  if (value < ParseCsvPair(0, 0, table).low) return 0;
  return below;
}

}  // namespace

std::string PickComment(const CHamsterRecord& record, bool healthForSanitation) {
  CsvTable table;
  ReadDataTable(table, "c_comment");
  const std::optional<int> nameRow = PickDataRow(table);
  if (!nameRow) return {};
  std::string tableFile = Lowered(CsvCellText(*nameRow, 1, table));
  if (healthForSanitation && tableFile == "c_sanitation.csv") tableFile = "c_health.csv";
  const std::optional<int> value = ValueFor(tableFile, record);
  if (!value) return {};

  ReadDataTable(table, tableFile.substr(0, tableFile.find('.')));
  const std::optional<int> textRow = PickDataRow(table);
  if (!textRow) return {};
  const int column = tableFile == "c_character.csv" ? *value - 1 : RangeColumn(*value, table);
  return CsvCellText(*textRow, column, table);
}

std::string GetCharacterName(int character) {
  CsvTable table;
  ReadDataTable(table, "character");
  return CsvCellText(character, 1, table);
}
