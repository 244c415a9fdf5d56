#pragma once

// The start-up scan of the hamster folders under .\rooms\: every one-letter
// folder whose record reads is put into the cage its record names.

#include <memory>
#include <string>
#include <vector>

class CRoomTable;
class CHamsterFigure;

struct HamsterScanResult {
  int loaded = 0;
  // Folders whose record was missing or damaged, now set aside as
  // "<letter>.bad" (or .bad1, .bad2, ... when that name is taken).
  std::vector<std::string> setAside;
  // Sound records left on disk, not loaded: a cage outside 0..7, or a full
  // cage when the game has no place left for another hamster.
  std::vector<std::string> keptOnDisk;
  // Some of them were left because the waiting row or the game was full: the
  // player is to be told, and may make room.
  bool gameFull = false;
  // Sound records naming a cage already full, and ones never named, in the
  // order read, as many as the game holds beside its caged ones (seven
  // waiting, sixteen in all): the player is to place them (a game killed
  // while a grown baby waited for its name leaves one naming its parents'
  // cage, without a name).
  std::vector<std::unique_ptr<CHamsterFigure>> unhoused;

  HamsterScanResult();
  ~HamsterScanResult();
  HamsterScanResult(HamsterScanResult&&) noexcept;
  HamsterScanResult& operator=(HamsterScanResult&&) noexcept;
};

// A folder whose record cannot be read is set aside, never deleted, and the
// player is told once which files could not be read. A sound record naming
// no cage of the game, or one beyond what the game holds, stays on disk
// unloaded. Names that are no hamster letter are not the game's and are left
// alone.
HamsterScanResult LoadHamsters(CRoomTable& rooms);
