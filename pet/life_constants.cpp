/*
 * Holds the numbers for death and breeding and reads them from the table init. LoadLifeConstants
 * looks up each cell first and then stores those it found, so even a load that returns false may
 * have changed some globals.
 */
#include "pet/life_constants.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "pet/data_file.h"
#include "platform/core/leading_number.h"

double g_fDeathFactor = 0.5;
double g_fBreedFactor = 0.5;
int g_nBreedLow = 300;
int g_nBreedHigh = 560;
int g_nMotherRestDays = 0;
int g_nShopLevel = 0;

namespace {

std::optional<double> ReadReal(int row, int column, const CsvTable& table) {
  std::string cell;
  // A missing cell gives no value, which LoadLifeConstants takes as keeping the old number and
  // CsvCellReal as 0.
  if (!GetCsvCell(row, column, cell, table)) return std::nullopt;
  return platform::ParseLeadingReal(cell);
}

}  // namespace

bool LoadLifeConstants() {
  CsvTable table;
  if (!ReadDataTable(table, "init")) return false;
  const std::optional<double> death = ReadReal(0, 1, table);
  const std::optional<double> breed = ReadReal(1, 1, table);
  const std::optional<int> low = CsvCellNumber(2, 1, table);
  const std::optional<int> high = CsvCellNumber(3, 1, table);
  const std::optional<int> rest = CsvCellNumber(5, 1, table);
  if (death) g_fDeathFactor = *death;
  if (breed) g_fBreedFactor = *breed;
  if (low) g_nBreedLow = *low;
  if (high) g_nBreedHigh = *high;
  if (rest) g_nMotherRestDays = *rest;
  // The rest days are left out of the result, so a table without them still counts as loaded.
  return death && breed && low && high;
}

double CsvCellReal(int row, int column, const CsvTable& table) { return ReadReal(row, column, table).value_or(0.0); }

int TruncateToInt(double value) {
  // NaN would fail both comparisons below and reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // The limits are tested before the cast because casting a double outside the int range is
  // undefined. Within it, -2.7 becomes -2.
  if (value <= kLow) return std::numeric_limits<int>::min();
  if (value >= kHigh) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
