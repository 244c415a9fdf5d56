// Breeding and the coats of the babies.

#include <vector>

#include "pet/coat_texture.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/random_range.h"
#include "pet/room.h"
#include "pet/ui_hooks.h"
#include "pet/weighted_pick.h"
#include "platform/core/clock.h"

namespace {

constexpr int kHouseClass = 400;
constexpr int kBigHouseClass = 500;
constexpr int kMostBabies = 5;
constexpr std::int64_t kDaySeconds = 86'400;

// The time of the day lived daysBack days ago.
std::int64_t DayTime(int daysBack) { return platform::ProgramClock().Now() - std::int64_t{daysBack} * kDaySeconds; }

// Whether a pair of this affinity breeds: never below the low threshold,
// always at it and from the high one on, in between with a chance that grows
// from 0 in 100 to 99 in 100.
bool AffinityBreeds(int affinity) {
  if (affinity < g_nBreedLow) return false;
  if (affinity >= g_nBreedHigh || affinity == g_nBreedLow) return true;
  const int chance = (affinity - g_nBreedLow) * 100 / (g_nBreedHigh - g_nBreedLow);
  const int draw = RandomInRange(1, 100) % 100;
  return draw <= chance;
}

}  // namespace

bool CRoom::IsMother(int slot) const {
  const CHamsterFigure* hamster = GetHamster(slot + 1);
  return hamster != nullptr && hamster->GetRecord().GetSex() == kSexMother;
}

bool CRoom::TryBreed(int daysBack) {
  if (m_nHamsters != kRoomSlots || !m_babies.empty()) return false;
  if (!HasObjectClass(kHouseClass) && !HasObjectClass(kBigHouseClass)) return false;
  CHamsterRecord& a = m_pSlots[0]->GetRecord();
  CHamsterRecord& b = m_pSlots[1]->GetRecord();
  if (a.GetSex() == b.GetSex()) return false;
  if (a.GetSex() != kSexMale && b.GetSex() != kSexMale) return false;
  CHamsterRecord& mother = a.GetSex() == kSexMale ? b : a;
  const std::int64_t day = DayTime(daysBack);
  // A litter dated after today (the clock was set back) gives no rest: the
  // clock could keep her from breeding for years.
  const std::int64_t sinceLitter = day - m_lastLitter.birth;
  if (mother.GetFolder() == m_lastLitter.mother && sinceLitter >= 0 &&
      sinceLitter < static_cast<std::int64_t>(g_nMotherRestDays) * kDaySeconds) {
    return false;
  }

  const double affinity = static_cast<double>(a.GetVitality()) + a.GetHealth() * g_fBreedFactor + b.GetVitality() +
                          b.GetHealth() * g_fBreedFactor;
  if (!AffinityBreeds(TruncateToInt(affinity))) return false;

  for (CHamsterRecord* parent : {&a, &b}) {
    if (parent->GetSex() == kSexFemale) parent->SetSex(kSexMother);
  }
  m_lastLitter = LastLitter{day, mother.GetFolder()};
  const int babies = RandomInRange(1, kMostBabies);
  for (int i = 0; i < babies; ++i) MakeBaby(daysBack);
  UpdateCageView(m_nCage);
  return true;
}

void CRoom::MakeBaby(int daysBack) {
  CsvTable table;
  ReadDataTable(table, "ChildTexture");
  const int lastRow = CsvRowCount(table) - 1;
  // Coats 0 and 1 share the last row, 2 and 3 the row above, and so on.
  const auto rowOf = [lastRow](int coat) { return lastRow - coat / 2; };

  std::vector<int> coats;
  std::vector<int> weights;
  std::vector<int> parentCoats;
  for (const auto& slot : m_pSlots) {
    if (!slot) continue;
    const CHamsterRecord& parent = slot->GetRecord();
    const int coat = parent.GetCoat();
    parentCoats.push_back(coat);
    if (coat < 0 || coat > kHighestCoat) continue;
    coats.push_back(coat);
    weights.push_back(CsvCellInt(rowOf(coat), 2, table));
    // A close parent may pass on the next rarer coat; there is none above
    // the highest.
    const int rarer = coat + 2;
    if (rarer <= kHighestCoat && parent.GetIntimacy() > CsvCellInt(rowOf(coat), 3, table)) {
      coats.push_back(rarer);
      weights.push_back(CsvCellInt(rowOf(rarer), 3, table));
    }
  }
  if (parentCoats.empty()) return;

  bool anyWeight = false;
  for (const int weight : weights) anyWeight = anyWeight || weight > 0;
  int coat = 0;
  if (anyWeight) {
    coat = coats[static_cast<std::size_t>(PickWeighted(weights))];
  } else {
    // A table without weights for these coats: the baby takes after one
    // parent.
    const int parent = RandomInRange(0, static_cast<int>(parentCoats.size()) - 1);
    coat = parentCoats[static_cast<std::size_t>(parent)];
    coat = coat < 0 ? 0 : (coat > kHighestCoat ? kHighestCoat : coat);
  }
  if (coat > g_nShopLevel) g_nShopLevel = coat;
  AddBaby(DayTime(daysBack), coat);
}
