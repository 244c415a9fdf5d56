/*
 * Keeps a hamster's parameters within their limits and works out its age, starting values and
 * daily vitality change. The clamping setters share ClampParam, while InitProperties writes table
 * cells straight into the fields without it. Age is worked out from the birth time and the program
 * clock at each call, and GrowWithAge picks its table row by that age. Sanitation is not kept in
 * the record but looked up by cage index, so hamsters with the same index share one value.
 */
#include "pet/hamster_record.h"

#include <cstdint>
#include <optional>

#include "pet/cage_sanitation.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/param_limits.h"
#include "pet/random_range.h"
#include "pet/saturating.h"
#include "platform/core/clock.h"

int CHamsterRecord::ClampParam(int value, int code) const { return ClampParamValue(value, code); }

int CHamsterRecord::SetIntimacy(int value) { return m_nIntimacy = ClampParam(value, kParamIntimacy); }
int CHamsterRecord::SetHunger(int value) { return m_nHunger = ClampParam(value, kParamHunger); }
int CHamsterRecord::SetHealth(int value) { return m_nHealth = ClampParam(value, kParamHealth); }
int CHamsterRecord::SetParam400(int value) { return m_nParam400 = ClampParam(value, kParam400); }
int CHamsterRecord::SetStress(int value) { return m_nStress = ClampParam(value, kParamStress); }
int CHamsterRecord::SetMotion(int value) { return m_nMotion = ClampParam(value, kParamMotion); }

int CHamsterRecord::GetSanitation() const {
  const CageSanitation* sanitation = ProgramCageSanitation();
  return sanitation == nullptr ? 0 : sanitation->GetSanitation(m_nCageIndex);
}

void CHamsterRecord::SetSanitation(int value) {
  if (CageSanitation* sanitation = ProgramCageSanitation()) sanitation->SetSanitation(m_nCageIndex, value);
}

namespace {

std::int64_t HoursSince(std::int64_t birth) { return (platform::ProgramClock().Now() - birth) / 3600; }

}  // namespace

int CHamsterRecord::GetAgeMonths() const {
  // Whole units only: 150 hours give 2.
  const std::int64_t hours = HoursSince(m_timeBirth);
  return hours < 0 ? 0 : static_cast<int>(hours / 60);
}

int CHamsterRecord::GetAgeDays() const { return static_cast<int>(HoursSince(m_timeBirth) / 24); }

namespace {

// A value the table does not hold leaves the field as it was.
void SetFromCell(int& field, int row, int column, const CsvTable& table) {
  if (const std::optional<int> value = CsvCellNumber(row, column, table)) field = *value;
}

}  // namespace

void CHamsterRecord::InitProperties() {
  CsvTable table;
  ReadDataTable(table, "PropertyInit");
  // Copied before the loop because column 0 may overwrite m_nCharacter; the later columns must
  // still come from the same row.
  const int row = m_nCharacter;
  // The order here is the table's column order, 0 to 6.
  int* const fields[] = {&m_nCharacter, &m_nIntimacy, &m_nHunger, &m_nMotion, &m_nStress, &m_nHealth, &m_nParam400};
  for (int column = 0; column < 7; ++column) SetFromCell(*fields[column], row, column, table);

  ReadDataTable(table, "age");
  const std::optional<int> low = CsvCellNumber(0, 1, table);
  const std::optional<int> high = CsvCellNumber(0, 2, table);
  if (low && high) m_nVitality = RandomInRange(*low, *high);
}

void CHamsterRecord::GrowWithAge(int daysBack) {
  CsvTable table;
  ReadDataTable(table, "age");
  // Counted in 64 bits so that the subtraction cannot overflow; age 12 with daysBack 2 looks up
  // day 10.
  const std::int64_t days = std::int64_t{GetAgeDays()} - daysBack;
  int low = 0;
  int high = 0;
  // Row 0 holds the starting range InitProperties uses, so the search begins at row 1. The first
  // row whose range holds the day wins; with none, low and high stay 0.
  for (int row = 1; row < CsvRowCount(table); ++row) {
    const CsvRange range = ParseCsvPair(row, 0, table);
    if (range.low <= days && days <= range.high) {
      low = CsvCellInt(row, 1, table);
      high = CsvCellInt(row, 2, table);
      break;
    }
  }
  m_nVitality = SaturateToInt(std::int64_t{m_nVitality} + RandomInRange(low, high));
}
