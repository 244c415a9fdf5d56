/*
 * Carries out the care commands on a room and reports each result as an outcome value. Conditions
 * are checked before anything changes, so a refused command leaves stock and records alone.
 * Parameter changes go through ButtonEventTable::ApplyEvent, while walk and return share the
 * global g_pWalkingHamster, which allows one hamster out at a time.
 */
#include "game/rules/care_commands.h"

#include <vector>

#include "game/rules/button_events.h"
#include "pet/cell_grid.h"
#include "pet/desktop_coat.h"
#include "pet/grid_queries.h"
#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "platform/core/clock.h"
#include "platform/core/program_names.h"
#include "platform/core/window_channel.h"

namespace {

constexpr int kStrNoFoodTray = 2202;
constexpr int kStrAnotherOut = 2252;
constexpr char kNoSeedsText[] = "沒有葵瓜子了，請到商店購買。";

// The cast gives null for empty cells and for figures that are not room objects. The pointers
// returned still belong to the room's grid.
std::vector<CRoomObject*> EmptyFoodTrays(const CRoom& room) {
  std::vector<CRoomObject*> trays;
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      for (int z = 0; z < kGridSide; ++z) {
        auto* object = dynamic_cast<CRoomObject*>(room.GetGrid().GetObjectAt(x, y, z));
        if (object != nullptr && object->GetClass() == kFoodTrayClass && object->IsEmpty()) trays.push_back(object);
      }
    }
  }
  return trays;
}

}  // namespace

RefillOutcome RefillFoodTrays(CRoom& room, const ButtonEventTable& events) {
  if (room.GetHamsterCount() == 0) return RefillOutcome::NoHamster;
  if (!room.HasObjectClass(kFoodTrayClass)) {
    MessageBoxId(kStrNoFoodTray, platform::kButtonsOk);
    return RefillOutcome::NoTray;
  }
  const std::vector<CRoomObject*> trays = EmptyFoodTrays(room);
  if (trays.empty()) return RefillOutcome::NothingEmpty;
  const int stock = GetObjectStock(kSunflowerSeedType);
  const int needed = static_cast<int>(trays.size());
  // Three empty trays and two seeds fill nothing and spend nothing; each tray costs one seed.
  if (stock < needed) {
    MessageBoxText(kNoSeedsText, platform::kButtonsOk);
    return RefillOutcome::NoSeeds;
  }
  SetObjectStock(kSunflowerSeedType, stock - needed);
  for (CRoomObject* tray : trays) {
    tray->FillFood();
    tray->m_bEmptyModel = false;
    // Only the cage shown holds models; the others load theirs with their scene.
    if (room.HasScene()) {
      tray->Reset();
      LoadRoomObjectAssets(*tray, false);
    }
  }
  for (int n = 1; n <= kRoomSlots; ++n) {
    if (CHamsterFigure* hamster = room.GetHamster(n)) {
      events.ApplyEvent(CareEvent::FoodRefill, hamster->GetRecord(), room, false);
    }
  }
  return RefillOutcome::Refilled;
}

bool CleanRoom(CRoom& room, const ButtonEventTable& events) {
  bool cleaned = false;
  for (int n = 1; n <= kRoomSlots; ++n) {
    if (CHamsterFigure* hamster = room.GetHamster(n)) {
      // The flag is still false for the first hamster found, whichever slot it is in, so that one
      // brings the sanitation change and later ones skip it.
      events.ApplyEvent(CareEvent::Clean, hamster->GetRecord(), room, cleaned);
      cleaned = true;
    }
  }
  return cleaned;
}

WalkOutcome StartWalk(CRoom& room, int slot, const ButtonEventTable& events) {
  // Slots count from zero here, but GetHamster counts from one.
  if (room.GetHamster(slot + 1) == nullptr) return WalkOutcome::NoHamster;
  if (g_pWalkingHamster) {
    MessageBoxId(kStrAnotherOut, platform::kButtonsOk);
    return WalkOutcome::AnotherOut;
  }
  if (!room.Desert(slot, CRoom::DesertCause::Walk)) return WalkOutcome::Refused;
  // After Desert succeeds, the hamster is reached through the global, no longer through its slot.
  events.ApplyEvent(CareEvent::Walk, g_pWalkingHamster->GetRecord(), room, false);
  return WalkOutcome::Started;
}

ReturnOutcome ReturnWalkingHamster(CRoom& room) {
  if (!g_pWalkingHamster || g_nWalkingCage != room.GetCage()) return ReturnOutcome::NoneOut;
  if (room.m_bReturnPending) return ReturnOutcome::AlreadyPending;
  // The model is loaded before any state changes, so a failure leaves the walk as it was. A room
  // without a scene needs no model yet.
  if (room.HasScene() && !room.LoadSceneHamster(*g_pWalkingHamster)) return ReturnOutcome::ModelFailed;
  ReturnOutcome outcome = ReturnOutcome::Pending;
  if (room.GetHamsterCount() == 0) {
    room.CompleteReturn();
    outcome = ReturnOutcome::BackNow;
  } else {
    // The hamster stays in g_pWalkingHamster for now; the flag makes a second call answer
    // AlreadyPending.
    room.m_bReturnPending = true;
  }
  EndDesktopWalk();
  return outcome;
}

// With closeWaitMs at 500 this blocks for 500 ms, and for another 500 only if the close request
// was delivered. With 0 it does not wait. The coat is restored even when no desktop window
// answered.
void EndDesktopWalk(std::uint32_t closeWaitMs) {
  platform::Clock& clock = platform::ProgramClock();
  if (closeWaitMs > 0) clock.Sleep(closeWaitMs);
  if (platform::WindowChannel::SendClose(platform::kDesktopWindowTitle) && closeWaitMs > 0) clock.Sleep(closeWaitMs);
  RestoreDesktopCoat();
}
