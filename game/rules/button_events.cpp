/*
 * Turns a care event into changes of a hamster's record and its room: the event picks the table
 * column, each parameter has its row, and the cell is added to the current value.
 */
#include "game/rules/button_events.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "pet/data_file.h"
#include "pet/hamster_record.h"
#include "pet/room.h"

namespace {

// A sum that a garbled cell cannot make overflow.
int AddDelta(int value, int delta) {
  // The sum is taken in 64 bits and then cut to the int range, so INT_MAX plus 10 gives INT_MAX.
  const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

bool ButtonEventTable::Load() { return ReadDataTable(m_table, "button"); }

int ButtonEventTable::Delta(CareEvent event, int row) const {
  return CsvCellNumber(row, static_cast<int>(event), m_table).value_or(0);
}

// Sanitation belongs to the cage, not the hamster, so a caller looping over hamsters can skip it
// after the first.
void ButtonEventTable::ApplyEvent(CareEvent event, CHamsterRecord& record, CRoom& room, bool skipSanitation) const {
  record.SetIntimacy(AddDelta(record.GetIntimacy(), Delta(event, kEventRowIntimacy)));
  record.SetHunger(AddDelta(record.GetHunger(), Delta(event, kEventRowHunger)));
  record.SetMotion(AddDelta(record.GetMotion(), Delta(event, kEventRowMotion)));
  record.SetStress(AddDelta(record.GetStress(), Delta(event, kEventRowStress)));
  record.SetHealth(AddDelta(record.GetHealth(), Delta(event, kEventRowHealth)));
  record.SetParam400(AddDelta(record.GetParam400(), Delta(event, kEventRowParam400)));
  if (!skipSanitation) room.SetSanitation(AddDelta(room.GetSanitation(), Delta(event, kEventRowSanitation)));
}
