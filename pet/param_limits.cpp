/*
 * Limits a parameter to the range held in g_MaxMinTable, which is read afresh at each clamp, so
 * reloading the table affects the next call.
 */
#include "pet/param_limits.h"

#include "pet/data_file.h"

CsvTable g_MaxMinTable;

namespace {

constexpr int kMaximumRow = 1;
constexpr int kMinimumRow = 2;

}  // namespace

// Columns do not follow the order of the codes: motion, code 600, is in column 3, while health,
// code 3, is in column 5.
int MaxMinColumn(int code) {
  switch (code) {
    case kParamIntimacy: return 1;
    case kParamHunger: return 2;
    case kParamHealth: return 5;
    case kParam400: return 6;
    case kParamStress: return 4;
    case kParamMotion: return 3;
    case kParamSanitation: return 7;
    default: return -1;
  }
}

int ClampParamValue(int value, int code) {
  const int column = MaxMinColumn(code);
  if (column < 0) return value;
  const std::optional<int> maximum = CsvCellNumber(kMaximumRow, column, g_MaxMinTable);
  const std::optional<int> minimum = CsvCellNumber(kMinimumRow, column, g_MaxMinTable);
  if (maximum && value > *maximum) value = *maximum;
  if (minimum && value < *minimum) value = *minimum;
  return value;
}

bool LoadMaxMinTable() { return ReadDataTable(g_MaxMinTable, "max_min"); }
