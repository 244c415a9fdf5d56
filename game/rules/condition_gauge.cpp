/*
 * Turns a parameter value into an icon count by scanning one gauge's ranges for a column and
 * reading row 3 of that column.
 */
#include "game/rules/condition_gauge.h"

#include <algorithm>

#include "pet/csv_table.h"
#include "pet/data_file.h"

namespace {

constexpr int kColumns = 6;
constexpr int kCountRow = 3;

}  // namespace

int ConditionLevel(int gauge, int value) {
  if (gauge < kGaugeIntimacy || gauge > kGaugeHealth) return 0;
  CsvTable table;
  if (!ReadDataTable(table, "condition")) return 0;
  const int row = gauge - 1;
  int column = 1;
  for (int c = 1; c <= kColumns; ++c) {
    const CsvRange range = ParseCsvPair(row, c, table);
    if (value >= range.low && value <= range.high) {
      column = c;
      break;
    }
    // Keeps the last range that lies below the value, which settles gaps and values past the end.
    if (value > range.high) column = c;
  }
  return std::clamp(CsvCellInt(kCountRow, column, table), 0, kGaugeIcons);
}
