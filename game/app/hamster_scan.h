#pragma once

// The start-up scan of the hamster folders under .\rooms\: every one-letter
// folder whose record reads is put into the cage its record names.

#include <string>
#include <vector>

class CRoomTable;

struct HamsterScanResult {
  int loaded = 0;
  // Folders whose record was missing or damaged, now set aside as
  // "<letter>.bad" (or .bad1, .bad2, ... when that name is taken).
  std::vector<std::string> setAside;
  // Sound records left on disk, not loaded: a cage outside 0..7 or a full
  // cage.
  std::vector<std::string> keptOnDisk;
};

// A folder whose record cannot be read is set aside, never deleted, and the
// player is told once which files could not be read. A sound record naming
// no cage of the game, or a cage already full, stays on disk unloaded. Names
// that are no hamster letter are not the game's and are left alone.
HamsterScanResult LoadHamsters(CRoomTable& rooms);
