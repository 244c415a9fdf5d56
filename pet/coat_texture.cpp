/*
 * Turns a coat level into a texture stem: the level picks a table row, the row gives a number
 * range, and one number is drawn from it; a failed lookup ends in the plain coat.
 */
#include "pet/coat_texture.h"

#include <optional>

#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/random_range.h"

namespace {

constexpr char kPlainCoat[] = "0";

// Texture rows by coat level: the rarer the coat, the higher up its rows.
constexpr int kCoatRow[kHighestCoat + 1] = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
constexpr char kCoatLetter[kHighestCoat + 1] = {'e', 'e', 'd', 'd', 'c', 'c', 'b', 'b', 'a', 'a'};

}  // namespace

std::string TextureName(int coat) {
  if (coat < 0 || coat > kHighestCoat) return kPlainCoat;
  CsvTable table;
  ReadDataTable(table, "Texture");
  const int row = kCoatRow[coat];
  // A cell that is missing or has no digit comes back as nothing, so it cannot pass for a real 0.
  const std::optional<int> low = CsvCellNumber(row, 1, table);
  const std::optional<int> high = CsvCellNumber(row, 2, table);
  if (!low || !high || *low < 0 || *high < 0) return kPlainCoat;
  return kCoatLetter[coat] + std::to_string(RandomInRange(*low, *high));
}
