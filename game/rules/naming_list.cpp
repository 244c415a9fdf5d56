/*
 * Keeps hamsters in two holding places, the pending list and the undo list, and owns them there
 * until they move on. Giving one away moves it to the undo list with its origin; RestoreFromUndo
 * sends it back, while CommitUndo ends it for good. HandOver checks first, then moves the pending
 * hamsters to the board and commits the gifts, so nothing can be undone afterwards.
 */
#include "game/rules/naming_list.h"

#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/ui_hooks.h"

NamingList::NamingList(const CageBoard::RoomTable& rooms) : m_rooms(rooms) {}

// Defined here because the header only forward-declares CHamsterFigure, and destroying the owning
// pointers needs the complete type.
NamingList::~NamingList() = default;

CRoom* NamingList::Room(int cage) const {
  return cage >= 0 && cage < kRoomCount ? m_rooms[static_cast<std::size_t>(cage)] : nullptr;
}

void NamingList::AddPending(std::unique_ptr<CHamsterFigure> hamster) {
  if (hamster) m_pending.push_back(std::move(hamster));
}

CHamsterFigure* NamingList::GetPending(int index) const {
  return index >= 0 && index < GetPendingCount() ? m_pending[static_cast<std::size_t>(index)].get() : nullptr;
}

// Later entries move down by one, so an index held by a caller is stale after this.
std::unique_ptr<CHamsterFigure> NamingList::TakePending(int index) {
  if (GetPending(index) == nullptr) return nullptr;
  std::unique_ptr<CHamsterFigure> hamster = std::move(m_pending[static_cast<std::size_t>(index)]);
  m_pending.erase(m_pending.begin() + index);
  return hamster;
}

std::vector<std::string> NamingList::HeldFolders() const {
  std::vector<std::string> folders;
  for (const auto& hamster : m_pending) folders.push_back(hamster->GetRecord().GetFolder());
  for (const NamingUndo& gift : m_undo) folders.push_back(gift.hamster->GetRecord().GetFolder());
  return folders;
}

int NamingList::CheckHandOver(const CageBoard& board, bool shownNameEmpty) const {
  if (shownNameEmpty) return kStrNameMissing;
  for (const auto& hamster : m_pending) {
    if (hamster->GetRecord().GetName().empty()) return kStrNameMissing;
  }
  // The waiting row's hamsters are the game's too, and each pending one
  // needs a place in the row: none is lost at the hand-over.
  const int pending = GetPendingCount();
  // With 3 pending, 2 waiting and 12 counted by the board the sum is 17, over the limit of 16, and
  // the hand-over is refused. Gifts still in the undo list are not counted.
  const int waiting = board.GetWaitingCount();
  if (pending + waiting > kWaitingRowSize) return kStrNoRoomForNew;
  if (pending + waiting + board.CountHamsters() > kMaxHamstersInGame) return kStrNoRoomForNew;
  return kNamingOk;
}

bool NamingList::HandOver(CageBoard& board, bool shownNameEmpty) {
  // The check has to come before the first move, since the loop does not look at whether
  // AddWaiting succeeded.
  if (CheckHandOver(board, shownNameEmpty) != kNamingOk) return false;
  for (auto& hamster : m_pending) board.AddWaiting(hamster);
  m_pending.clear();
  CommitUndo();
  return true;
}

bool NamingList::GiveAwayPending(int index) {
  std::unique_ptr<CHamsterFigure> hamster = TakePending(index);
  if (!hamster) return false;
  m_undo.push_back(NamingUndo{GiftSource::Pending, 0, 0, std::move(hamster)});
  return true;
}

int NamingList::GiveAwayFromCage(int cage, int slot) {
  CRoom* room = Room(cage);
  // Slots count from 0 here but GetHamster counts from 1. An empty slot or unknown cage also
  // answers kNamingOk, with no gift recorded.
  if (room == nullptr || room->GetHamster(slot + 1) == nullptr) return kNamingOk;
  if (room->IsMother(slot)) return kStrMotherStays;
  CHamsterFigure* shown = room->GetHamster(slot + 1);
  if (room->HasScene()) {
    // Done while the room still holds the figure. The qualified call runs CFigure's own Reset even
    // if a derived class overrides it.
    shown->DetachBrain();
    shown->CFigure::Reset();
  }
  // Through the room: a pair action ends, a return waiting for the room
  // to empty completes.
  std::unique_ptr<CHamsterFigure> hamster = room->TakeHamster(slot);
  m_undo.push_back(NamingUndo{GiftSource::Cage, cage, slot, std::move(hamster)});
  UpdateCageView(cage);
  UpdateMenuPanelPetNames();
  return kNamingOk;
}

void NamingList::RestoreFromUndo() {
  // The iterator moves on either through erase, which returns the next gift, or by the increment
  // for a gift that stays.
  for (auto gift = m_undo.begin(); gift != m_undo.end();) {
    if (gift->kind == GiftSource::Pending) {
      m_pending.push_back(std::move(gift->hamster));
      gift = m_undo.erase(gift);
      continue;
    }
    CRoom* room = Room(gift->cage);
    // The second try, -1 for whichever slot is free, relies on a refused first try leaving the
    // hamster in the gift.
    if (room != nullptr && (room->AddHamster(gift->hamster, gift->slot) || room->AddHamster(gift->hamster, -1))) {
      // A shown cage takes it into its scene again.
      if (room->HasScene()) room->LoadScene();
      UpdateCageView(gift->cage);
      UpdateMenuPanelPetNames();
      gift = m_undo.erase(gift);
    } else {
      // Its cage has no place left: the gift stays, to be undone later or
      // made final, never lost.
      ++gift;
    }
  }
}

void NamingList::CommitUndo() {
  for (NamingUndo& gift : m_undo) {
    // Copied first, because the record holding the name goes away with the hamster.
    const std::string folder = gift.hamster->GetRecord().GetFolder();
    CRoom* room = gift.kind == GiftSource::Cage ? Room(gift.cage) : nullptr;
    // A caged gift goes back into its exact slot just so the room can remove it. If that slot has
    // been taken, or the gift was pending, the hamster is destroyed and its folder deleted here.
    if (room != nullptr && room->AddHamster(gift.hamster, gift.slot)) {
      room->RemoveHamster(gift.slot);
    } else {
      gift.hamster.reset();
      DeleteFolder(HamsterFolderPath(folder) + "\\");
    }
  }
  m_undo.clear();
}
