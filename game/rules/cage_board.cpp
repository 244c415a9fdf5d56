/*
 * Keeps the waiting hamsters itself and reaches the caged ones through room pointers it does not
 * own; the walking hamster comes from the globals g_pWalkingHamster, g_nWalkingCage and
 * g_nWalkingSlot. CanDrag and CanDrop only judge a move, and MoveHamster then carries it out by
 * passing ownership between room and row. Whenever a hamster joins the row or enters a cage,
 * SettleWaitingOnDisk rewrites the waiting records so that they fit the slots still free.
 */
#include "game/rules/cage_board.h"

#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/room_globals.h"
#include "pet/string_table.h"

namespace {

constexpr int kStrMotherCannotMove = 2210;
constexpr int kStrWalkingCannotMove = 2261;
constexpr int kStrNoRoomInGame = 2182;
constexpr int kStrWaitingRowFull = 2183;
constexpr int kMotherSex = 2;
constexpr char kCurrentCageCannotDrag[] = "屋頂是紅色的籠子裡的黃金鼠不能移動";
constexpr char kCurrentCageCannotDrop[] = "不能移動到屋頂是紅色的籠子";

bool IsCageSlot(int index) { return index >= 0 && index < kCageSlotIndices; }

}  // namespace

CageBoard::CageBoard(const RoomTable& rooms) : m_rooms(rooms) {}

CageBoard::~CageBoard() = default;

// Gives null for a number outside the cages as well as for a cage without a room, so callers need
// only one check.
CRoom* CageBoard::Room(int cage) const {
  return cage >= 0 && cage < kRoomCount ? m_rooms[static_cast<std::size_t>(cage)] : nullptr;
}

// Index 5 means cage 2, slot 1, which GetHamster knows as number 2 because it counts from one. A
// slot since taken by another hamster no longer counts as the walker's.
bool CageBoard::IsWalkingSlot(int index) const {
  if (!IsCageSlot(index) || !g_pWalkingHamster) return false;
  const CRoom* room = Room(index / kRoomSlots);
  return g_nWalkingCage == index / kRoomSlots && g_nWalkingSlot == index % kRoomSlots && room != nullptr &&
         room->GetHamster(index % kRoomSlots + 1) == nullptr;
}

const CHamsterFigure* CageBoard::HamsterAt(int index) const {
  if (IsCageSlot(index)) {
    const CRoom* room = Room(index / kRoomSlots);
    if (room == nullptr) return nullptr;
    if (const CHamsterFigure* hamster = room->GetHamster(index % kRoomSlots + 1)) return hamster;
    return IsWalkingSlot(index) ? g_pWalkingHamster.get() : nullptr;
  }
  const int k = index - kFirstWaitingIndex;
  return k >= 0 && k < GetWaitingCount() ? m_waiting[static_cast<std::size_t>(k)].get() : nullptr;
}

// An empty place is refused silently. A walking hamster still counts as present here, so it gets
// its own message. Waiting hamsters skip the cage rules and can always be dragged.
DragVerdict CageBoard::CanDrag(int source, int currentCage) const {
  if (HamsterAt(source) == nullptr) return {};
  if (IsCageSlot(source)) {
    if (source / kRoomSlots == currentCage) return {false, kCurrentCageCannotDrag};
    if (IsWalkingSlot(source)) return {false, StringTableText(kStrWalkingCannotMove)};
    if (HamsterAt(source)->GetRecord().GetSex() == kMotherSex) return {false, StringTableText(kStrMotherCannotMove)};
  }
  return {true, {}};
}

DragVerdict CageBoard::CanDrop(int target, int currentCage) const {
  if (target == kDropWaitingRow) return {GetWaitingCount() < kWaitingRowSize, {}};
  const CRoom* room = Room(target);
  if (room == nullptr) return {};
  if (target == currentCage) return {false, kCurrentCageCannotDrop};
  // A full cage and a target that is no cage are refused without a status text.
  if (room->GetHamsterCount() >= kRoomSlots) return {};
  // The walking hamster's slot stays free for its return.
  if (g_pWalkingHamster && g_nWalkingCage == target && room->GetHamsterCount() > 0) return {};
  return {true, {}};
}

// Between the take and the add, the local pointer is the hamster's only owner, so each path from
// here must hand it to a room or the row.
bool CageBoard::MoveHamster(int source, int target) {
  std::unique_ptr<CHamsterFigure> hamster;
  if (IsCageSlot(source)) {
    if (IsWalkingSlot(source)) return false;
    if (CRoom* room = Room(source / kRoomSlots)) hamster = room->TakeHamster(source % kRoomSlots);
  } else {
    hamster = RemoveWaiting(source - kFirstWaitingIndex);
  }
  if (!hamster) return false;

  // A successful add empties the owning pointer, so this plain one is kept to reach the record
  // afterwards.
  CHamsterFigure* moved = hamster.get();
  CRoom* room = Room(target);
  if (room != nullptr) {
    // If the walker left slot 0, the newcomer must go to slot 1, and the other way round; -1 names
    // no particular slot.
    const bool walkerOwnsASlot = g_pWalkingHamster && g_nWalkingCage == target;
    if (room->AddHamster(hamster, walkerOwnsASlot ? 1 - g_nWalkingSlot : -1)) {
      moved->GetRecord().SetCage(target);
      moved->GetRecord().Save();
      // The slot it took may be the one a waiting hamster's record names.
      SettleWaitingOnDisk();
      return true;
    }
  } else if (target == kDropWaitingRow && AddWaiting(hamster)) {
    return true;
  }
  // The target could not take it after all: it goes back where it was.
  if (IsCageSlot(source)) {
    // The room cannot be null here, since the hamster was just taken out of it. Its old slot is
    // tried first, then any other.
    CRoom* home = Room(source / kRoomSlots);
    if (home->AddHamster(hamster, source % kRoomSlots) || home->AddHamster(hamster, -1)) return false;
  }
  // A hamster that came from the row finds a place, because taking it out freed one, but it now
  // stands at the end.
  AddWaiting(hamster);
  return false;
}

// The caller's pointer is emptied only on success; after a refusal the caller still owns the
// hamster.
bool CageBoard::AddWaiting(std::unique_ptr<CHamsterFigure>& hamster) {
  if (!hamster || GetWaitingCount() >= kWaitingRowSize) return false;
  m_waiting.push_back(std::move(hamster));
  SettleWaitingOnDisk();
  return true;
}

// Ownership passes to the caller and the hamsters behind move up one position, so indices held
// from before are stale. No records are saved here.
std::unique_ptr<CHamsterFigure> CageBoard::RemoveWaiting(int k) {
  if (k < 0 || k >= GetWaitingCount()) return nullptr;
  std::unique_ptr<CHamsterFigure> hamster = std::move(m_waiting[static_cast<std::size_t>(k)]);
  m_waiting.erase(m_waiting.begin() + k);
  return hamster;
}

std::vector<std::string> CageBoard::WaitingFolders() const {
  std::vector<std::string> folders;
  for (const auto& hamster : m_waiting) folders.push_back(hamster->GetRecord().GetFolder());
  return folders;
}

// Only the records change; the hamsters stay in the row. Cages are filled from the lowest number:
// with one place free in cage 0 and two in cage 1, three waiting hamsters get cages 0, 1 and 1.
void CageBoard::SettleWaitingOnDisk() const {
  std::array<int, kRoomCount> taken{};
  for (int cage = 0; cage < kRoomCount; ++cage) {
    const CRoom* room = Room(cage);
    // A cage without a room counts as full, and the walker's slot counts as taken although the
    // room no longer holds it.
    taken[static_cast<std::size_t>(cage)] =
        room == nullptr ? kRoomSlots : room->GetHamsterCount() + (g_pWalkingHamster && g_nWalkingCage == cage ? 1 : 0);
  }
  for (const auto& hamster : m_waiting) {
    for (int cage = 0; cage < kRoomCount; ++cage) {
      if (taken[static_cast<std::size_t>(cage)] >= kRoomSlots) continue;
      ++taken[static_cast<std::size_t>(cage)];
      hamster->GetRecord().SetCage(cage);
      hamster->GetRecord().Save();
      break;
    }
  }
}

int CageBoard::CountHamsters() const {
  int count = g_pWalkingHamster ? 1 : 0;
  for (const CRoom* room : m_rooms) count += room != nullptr ? room->GetHamsterCount() : 0;
  return count;
}

// The limit for the whole game is tested first, so when both limits are reached only its message
// appears.
bool CageBoard::CheckImportRoom() const {
  if (CountHamsters() + GetWaitingCount() >= kMaxHamstersInGame) {
    MessageBoxId(kStrNoRoomInGame, platform::kButtonsOk);
    return false;
  }
  if (GetWaitingCount() + 1 > kWaitingRowSize) {
    MessageBoxId(kStrWaitingRowFull, platform::kButtonsOk);
    return false;
  }
  return true;
}

std::vector<std::string> CageBoard::FoldersInUse() const {
  std::vector<std::string> folders = WaitingFolders();
  if (g_pWalkingHamster) folders.push_back(g_pWalkingHamster->GetRecord().GetFolder());
  for (const CRoom* room : m_rooms) {
    for (int n = 1; room != nullptr && n <= kRoomSlots; ++n) {
      if (const CHamsterFigure* hamster = room->GetHamster(n)) folders.push_back(hamster->GetRecord().GetFolder());
    }
  }
  return folders;
}
