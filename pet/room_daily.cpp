// The once-a-day rules: health from care, drift of the parameters, food.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/param_limits.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/saturating.h"

namespace {

constexpr int kBottleClass = 900;
constexpr int kWoodClass = 700;
constexpr int kRockClass = 600;

// Rows of the heal table: the health below which a hamster weakens, and the
// vitality each point below it costs a day.
constexpr int kWeakLineRow = 10;
constexpr int kWeakFactorRow = 11;

// Columns of the pra table's row of daily changes.
enum PraColumn { kPraIntimacy = 0, kPraHunger, kPraSanitation, kPraMotion, kPraStress, kPraParam400 };
constexpr int kPraRow = 1;
// The row of the values the drift settles at; an empty cell, or no row,
// drifts on to the limit.
constexpr int kPraSettleRow = 2;

// A value with a settling point moves toward it by the day's change, from
// either side, and stops there: left alone a hamster grows shy, idle and
// tense, but not without end.
int Drifted(int value, int changePerDay, int days, std::optional<int> settle = std::nullopt) {
  if (!settle) return SaturateToInt(value + static_cast<std::int64_t>(changePerDay) * days);
  const std::int64_t step = std::abs(std::int64_t{changePerDay}) * days;
  const std::int64_t gap = std::int64_t{*settle} - value;
  return SaturateToInt(value + std::clamp(gap, -step, step));
}

}  // namespace

CHamsterRecord* CRoom::WalkerOut() const {
  return g_pWalkingHamster && g_nWalkingCage == m_nCage ? &g_pWalkingHamster->GetRecord() : nullptr;
}

bool CRoom::LiveDays(int days) {
  bool born = false;
  for (int back = days - 1; back >= 0 && (m_nHamsters > 0 || WalkerOut() != nullptr); --back) {
    UpdateAges(back);
    if (CHamsterRecord* walker = WalkerOut()) walker->GrowWithAge(back);
    DailyDrift(1);
    DailyHealth();
    born |= TryBreed(back);
    CheckDeath();
  }
  return born;
}

void CRoom::DailyHealth() {
  CsvTable heal;
  ReadDataTable(heal, "heal");
  const auto factor = [&heal](int row) { return CsvCellReal(row, 1, heal); };
  const auto term = [&heal](int row) { return CsvCellInt(row, 1, heal); };
  // Each object the cage has or lacks adds its own term.
  const int cageTerms = term(HasObjectClass(kBottleClass) ? 4 : 5) + term(HasObjectClass(kWoodClass) ? 6 : 7) +
                        term(HasObjectClass(kRockClass) ? 8 : 9);
  const int weakLine = term(kWeakLineRow);
  const double weakFactor = factor(kWeakFactorRow);

  for (auto& slot : m_pSlots) {
    if (!slot) continue;
    CHamsterRecord& record = slot->GetRecord();
    const std::int64_t health = static_cast<std::int64_t>(TruncateToInt(m_nSanitation * factor(0))) +
                                TruncateToInt(record.GetHunger() * factor(1)) +
                                TruncateToInt(record.GetMotion() * factor(2)) +
                                TruncateToInt(record.GetStress() * factor(3)) + cageTerms;
    const int healthNow = record.SetHealth(SaturateToInt(health));
    if (healthNow < weakLine) {
      const int loss = TruncateToInt((weakLine - healthNow) * weakFactor);
      record.SetVitality(SaturateToInt(std::int64_t{record.GetVitality()} - loss));
    }
  }
}

void CRoom::DailyDrift(int days) {
  if (days <= 0) return;
  CsvTable pra;
  ReadDataTable(pra, "pra");
  const auto change = [&pra](int column) { return CsvCellInt(kPraRow, column, pra); };
  const auto settle = [&pra](int column) { return CsvCellNumber(kPraSettleRow, column, pra); };

  // The hunger each starving hamster would drift to, set aside until the
  // trays have been shared out.
  CHamsterRecord* starving[kRoomSlots] = {};
  int hungerAside[kRoomSlots] = {};
  int starvingCount = 0;
  // Everything but hunger drifts at once; the drifted hunger is returned.
  const auto drift = [&change, &settle, days](CHamsterRecord& record) {
    record.SetIntimacy(Drifted(record.GetIntimacy(), change(kPraIntimacy), days, settle(kPraIntimacy)));
    record.SetMotion(Drifted(record.GetMotion(), change(kPraMotion), days, settle(kPraMotion)));
    record.SetStress(Drifted(record.GetStress(), change(kPraStress), days, settle(kPraStress)));
    record.SetParam400(Drifted(record.GetParam400(), change(kPraParam400), days, settle(kPraParam400)));
    return Drifted(record.GetHunger(), change(kPraHunger), days, settle(kPraHunger));
  };
  for (auto& slot : m_pSlots) {
    if (!slot) continue;
    CHamsterRecord& record = slot->GetRecord();
    // The cage gets dirtier by every hamster in it.
    SetSanitation(Drifted(m_nSanitation, change(kPraSanitation), days, settle(kPraSanitation)));
    const int hunger = drift(record);
    if (hunger <= 1) {
      starving[starvingCount] = &record;
      hungerAside[starvingCount] = hunger;
      ++starvingCount;
    } else {
      record.SetHunger(hunger);
    }
  }
  const int hungerMinimum = CsvCellInt(2, MaxMinColumn(kParamHunger), g_MaxMinTable);
  // A starving hamster that gets no food loses this much vitality.
  const auto starve = [hungerMinimum](CHamsterRecord& record, int hunger, std::int64_t loss) {
    if (hunger < hungerMinimum) record.SetVitality(SaturateToInt(record.GetVitality() + loss));
    record.SetHunger(hunger);
  };
  // The hamster out walking drifts too, but neither dirties the cage nor
  // reaches its trays.
  if (CHamsterRecord* walker = WalkerOut()) {
    const int hunger = drift(*walker);
    if (hunger <= 1) {
      starve(*walker, hunger, -std::int64_t{2} * days);
    } else {
      walker->SetHunger(hunger);
    }
  }
  if (starvingCount == 0) return;

  const int fullTrays = CountFullTrays();
  const std::int64_t needed = static_cast<std::int64_t>(starvingCount) * days;
  if (fullTrays > 0) EmptyTrays(static_cast<int>(std::min<std::int64_t>(fullTrays, needed)));
  // Enough food: the starving ones keep the hunger they had before the day.
  if (fullTrays >= needed) return;

  for (int i = 0; i < starvingCount; ++i) {
    const std::int64_t eaten = -static_cast<std::int64_t>(change(kPraHunger)) * fullTrays / starvingCount;
    const std::int64_t loss =
        static_cast<std::int64_t>(2) * fullTrays / starvingCount - static_cast<std::int64_t>(2) * days;
    starve(*starving[i], SaturateToInt(hungerAside[i] + eaten), loss);
  }
}
