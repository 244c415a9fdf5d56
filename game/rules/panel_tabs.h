#pragma once

// What the menu panel shows for the two hamsters of its cage: the tab
// picture for each selected tab, which of the two sets of per-pet buttons a
// tab uses, and which of those buttons stand visible.

#include <array>
#include <string_view>

class CHamsterRecord;
class CRoom;

// Tab 1 is the hamster of slot 0, tab 2 that of slot 1.
inline constexpr int kTabCount = 2;
// Walk states of a tab's hamster.
inline constexpr int kPetInCage = 1;
inline constexpr int kPetOutWalking = 2;

struct TabPictures {
  // Picture names (2D pictures) shown while tab 1 or tab 2 is selected.
  std::array<std::string_view, kTabCount> picture;
  // The tab's per-pet buttons use the first set (else the second).
  std::array<bool, kTabCount> firstLook;
};

// The pet of a slot: the slot's hamster or, when it is out walking from this
// cage and slot, the walking one; null for none.
const CHamsterRecord* PetOfSlot(const CRoom& room, int slot);

// Chosen by the sexes of the two pets (null for an empty slot).
TabPictures ChooseTabPictures(const CHamsterRecord* pet1, const CHamsterRecord* pet2);
TabPictures ChooseTabPictures(const CRoom& room);

// The per-pet buttons of one tab: the set its look chooses, walk or return
// by its walk state; every button of the other set hidden.
struct PetButtons {
  bool send[kTabCount] = {};
  bool data[kTabCount] = {};
  bool walk[kTabCount] = {};
  bool ret[kTabCount] = {};
};
PetButtons ChoosePetButtons(bool firstLook, int walkState);

// The tab whose hit rectangle holds the panel point, 0 for none.
int TabAt(int x, int y);
