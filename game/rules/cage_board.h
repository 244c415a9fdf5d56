#pragma once

// The cage dialog's model: the eight cages' hamster slots and the waiting row
// of new hamsters with no cage yet, and the rules for dragging a hamster
// between them.
//
// Hamster index: 0..15 is a cage slot (cage = index / 2, slot = index % 2),
// 16..22 position index - 16 of the waiting row. Drop target: 0..7 a cage,
// kDropWaitingRow the waiting row, kNoTarget nothing.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pet/room.h"

class CHamsterFigure;

inline constexpr int kWaitingRowSize = 7;
inline constexpr int kCageSlotIndices = kRoomCount * kRoomSlots;
inline constexpr int kFirstWaitingIndex = kCageSlotIndices;
inline constexpr int kDropWaitingRow = 100;
inline constexpr int kNoTarget = -1;
inline constexpr int kMaxHamstersInGame = 16;

// Whether a drag or a drop may go ahead, and the status line's text when not
// (empty for a silent refusal).
struct DragVerdict {
  bool allowed = false;
  std::string status;
};

class CageBoard {
 public:
  using RoomTable = std::array<CRoom*, kRoomCount>;
  explicit CageBoard(const RoomTable& rooms);
  ~CageBoard();
  CageBoard(const CageBoard&) = delete;
  CageBoard& operator=(const CageBoard&) = delete;

  CRoom* Room(int cage) const;

  // The hamster an icon shows: a cage slot's hamster, or the walking one in
  // the slot it left; a waiting one. Null for an empty place.
  const CHamsterFigure* HamsterAt(int index) const;
  // The icon of a cage slot shows the walking hamster.
  bool IsWalkingSlot(int index) const;

  DragVerdict CanDrag(int source, int currentCage) const;
  DragVerdict CanDrop(int target, int currentCage) const;
  // Moves the hamster (after CanDrag and CanDrop allowed it): into a cage,
  // with its record saved for that cage, or to the end of the waiting row.
  // False when nothing moved.
  bool MoveHamster(int source, int target);

  // False (nothing changes) when the row is full; the records settled.
  bool AddWaiting(std::unique_ptr<CHamsterFigure>& hamster);
  std::unique_ptr<CHamsterFigure> RemoveWaiting(int k);
  int GetWaitingCount() const { return static_cast<int>(m_waiting.size()); }
  std::vector<std::string> WaitingFolders() const;

  // Each waiting hamster's record is saved for a cage with a free slot, so
  // that a start after the game ends (or is killed) with hamsters still
  // waiting finds each a home, never a full cage that leaves it unloaded.
  // Those that find none keep their records as they were. Done whenever a
  // hamster joins the row or takes a cage's slot, and at the end.
  void SettleWaitingOnDisk() const;

  // Hamsters in the cages, plus the one out walking.
  int CountHamsters() const;
  // An import has room: fewer than 16 hamsters in the game with the waiting
  // row, and a free place in the row. Otherwise tells the player (2182 or
  // 2183) and gives false.
  bool CheckImportRoom() const;
  // Every folder the game's hamsters hold: in the cages, out walking, waiting.
  std::vector<std::string> FoldersInUse() const;

 private:
  RoomTable m_rooms;
  std::vector<std::unique_ptr<CHamsterFigure>> m_waiting;
};
