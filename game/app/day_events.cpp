// The day events and the runaway check, each over the cages 0..7.

#include <array>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/app/save_batch.h"
#include "game/dialogs/game_dialogs.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/days_passed.h"
#include "pet/hamster_figure.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/ui_hooks.h"
#include "pet/weighted_pick.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace {

constexpr int kSceneMs = 2000;
constexpr int kGrowPauseMs = 1000;
// The runaway check goes on for r <= 5 of a draw 0..99: 6 chances in 100.
constexpr int kRunawayChanceLimit = 5;

template <typename Step>
void ForEachCage(const CHamsterApp& app, Step step) {
  for (int cage = 0; cage < kRoomCount; ++cage) {
    if (CRoom* room = app.GetRoom(cage)) step(*room);
  }
}

}  // namespace

bool CHamsterApp::IsNewDay() const { return DaysPassed() > 0; }

void CHamsterApp::LiveDaysPassed() {
  const int days = DaysPassed();
  bool born = false;
  ForEachCage(*this, [days, &born](CRoom& room) { born |= room.LiveDays(days); });
  // The days the hamster out walking lived land with the save that counts
  // them: an exit before it is home does not save it.
  if (days > 0 && g_pWalkingHamster) g_pWalkingHamster->GetRecord().Save();
  if (born) PlayScene(kSceneMs, "birth.wav", "birth");
}

void CHamsterApp::CheckDeaths() {
  ForEachCage(*this, [](CRoom& room) { room.CheckDeath(); });
}

void CHamsterApp::CheckGrowth() {
  ForEachCage(*this, [](CRoom& room) { room.GrowBabies(); });
  if (GetPendingHamsterCount() > 0) {
    PlayScene(kSceneMs, "grow.wav", "grow");
    platform::ProgramClock().Sleep(kGrowPauseMs);
    OpenNamingDlg(*this);
  }
}

void CHamsterApp::CheckDesertion() {
  if (platform::Rand() % 100 > kRunawayChanceLimit) return;
  if (g_pWalkingHamster) return;
  CsvTable desertion;
  ReadDataTable(desertion, "desertion");
  std::array<int, kRoomCount * kRoomSlots> weights{};
  bool anyWeight = false;
  for (int cage = 0; cage < kRoomCount; ++cage) {
    CRoom* room = GetRoom(cage);
    if (room == nullptr) continue;
    for (int slot = 0; slot < kRoomSlots; ++slot) {
      const CHamsterFigure* hamster = GetRoomHamster(cage, slot);
      if (hamster == nullptr || room->IsMother(slot)) continue;
      const int weight = CsvCellInt(hamster->GetRecord().GetCharacter(), 1, desertion);
      weights[cage * kRoomSlots + slot] = weight;
      anyWeight |= weight > 0;
    }
  }
  // A table with no positive weight sends nobody away.
  if (!anyWeight) return;
  const int picked = PickWeighted(weights);
  if (picked == kNoPick) return;
  const int cage = picked / kRoomSlots;
  if (!GetRoom(cage)->Desert(picked % kRoomSlots, CRoom::DesertCause::Runaway)) return;
  UpdateCageView(cage);
  if (cage == g_nCurrentCage) SetMenuPanelCage(cage);
}

void CHamsterApp::RunDayEvents() {
  if (!IsNewDay()) return;
  LiveDaysPassed();
  CheckDeaths();
  CheckGrowth();
}

void CHamsterApp::UpdateClock() {
  if (!m_clock) return;
  const GameClockRule::Due due = m_clock->Advance(platform::ProgramClock().Now());
  if (!due.save && !due.runawayCheck && !due.dayEvents) return;
  // What the period changes lands with its save, the new day's with the lt that counts it.
  const WriteErrorsTogether oneBox;
  SaveBatch period;
  if (due.dayEvents) RunDayEvents();
  if (due.runawayCheck) CheckDesertion();
  if (due.save) SaveSettings();
  period.Land();
}
