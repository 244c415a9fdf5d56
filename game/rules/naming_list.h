#pragma once

// The naming dialog's model: new hamsters waiting for a name (grown babies,
// bought ones), the gifts to foster parents that may still be undone, and the
// hand-over of the named hamsters to the cage dialog's waiting row. A gift
// leaves the browse at once but keeps its folder (and so its id letter) until
// the hand-over makes it final.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/cage_board.h"

class CHamsterFigure;

inline constexpr int kNamingOk = 0;
// "有還沒有取名字的黃金鼠。請幫全部的黃金鼠取名字。"
inline constexpr int kStrNameMissing = 2217;
// "黃金鼠視窗已無空間。..."
inline constexpr int kStrNoRoomForNew = 2182;
// "這隻黃金鼠是母親。不能送人。"
inline constexpr int kStrMotherStays = 2207;

// Where a gift came from: the pending list, or a cage's slot.
enum class GiftSource { Pending = 1, Cage = 2 };

struct NamingUndo {
  GiftSource kind = GiftSource::Pending;
  int cage = 0;
  int slot = 0;
  std::unique_ptr<CHamsterFigure> hamster;
};

class NamingList {
 public:
  explicit NamingList(const CageBoard::RoomTable& rooms);
  ~NamingList();
  NamingList(const NamingList&) = delete;
  NamingList& operator=(const NamingList&) = delete;

  void AddPending(std::unique_ptr<CHamsterFigure> hamster);
  int GetPendingCount() const { return static_cast<int>(m_pending.size()); }
  // Null outside the list.
  CHamsterFigure* GetPending(int index) const;
  // Leaves the list (a hamster saved to a file); null outside it.
  std::unique_ptr<CHamsterFigure> TakePending(int index);
  // Folders of the pending hamsters and of the gifts not yet final: their
  // letters are in use.
  std::vector<std::string> HeldFolders() const;

  // The hand-over may go ahead: every pending hamster has a name and a place
  // in the waiting row, and the game stays at 16 hamsters. kNamingOk, or the
  // message to show.
  int CheckHandOver(const CageBoard& board, bool shownNameEmpty) const;
  // After CheckHandOver: every pending hamster moves to the end of the
  // waiting row, in order, and the gifts become final. False (nothing moves)
  // when the check refuses.
  bool HandOver(CageBoard& board, bool shownNameEmpty);

  // A gift to foster parents, to be undone or made final later.
  bool GiveAwayPending(int index);
  // kNamingOk, or kStrMotherStays; the hamster leaves the cage through the
  // room's slot operations, remembering its slot.
  int GiveAwayFromCage(int cage, int slot);
  int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
  // Every gift comes back: a caged one into its own slot (another free one of
  // its cage when that is taken), a pending one to the end of the list.
  void RestoreFromUndo();
  // Every gift becomes final: its folder goes, and a caged one leaves through
  // the room's removal.
  void CommitUndo();

 private:
  CRoom* Room(int cage) const;

  CageBoard::RoomTable m_rooms;
  std::vector<std::unique_ptr<CHamsterFigure>> m_pending;
  std::list<NamingUndo> m_undo;
};
