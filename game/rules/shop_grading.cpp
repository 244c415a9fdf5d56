/*
 * Decides whether the shop offers a variant at its present level. GroupRow finds the class's row
 * in the grading table, then FindGradedCell walks that row until it meets the variant or a grade
 * still closed.
 */
#include "game/rules/shop_grading.h"

#include <cctype>
#include <optional>
#include <string>

#include "pet/csv_table.h"
#include "pet/object_catalogue.h"

int GradePoints(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A': return 8;
    case 'B': return 6;
    case 'C': return 4;
    case 'D': return 2;
    default: return 0;
  }
}

namespace {

int GroupRow(const CsvTable& grades, int objectClass) {
  const int rows = CsvRowCount(grades);
  for (int row = 1; row < rows; ++row) {
    if (TypeCodeFromName(CsvCellText(row, 1, grades)) == objectClass) return row;
  }
  return -1;
}

}  // namespace

bool FindGradedCell(const CsvTable& grades, int objectClass, int variant, int shopLevel) {
  const int row = GroupRow(grades, objectClass);
  if (row < 0) return false;
  const int columns = CsvColumnCount(grades);
  for (int column = 2; column < columns; ++column) {
    const std::string letter = CsvCellText(0, column, grades);
    const int points = letter.empty() ? 0 : GradePoints(letter[0]);
    // Whole halves are compared: level 5 gives 2, which opens C (4 / 2) but not B (6 / 2).
    // Stopping here relies on grades rising to the right.
    if (shopLevel / 2 < points / 2) return false;
    if (CsvCellNumber(row, column, grades) == std::optional<int>(variant)) return true;
  }
  return false;
}
