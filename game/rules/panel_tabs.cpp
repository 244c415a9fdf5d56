/*
 * Works out the menu panel's look from the pets of one cage. PetOfSlot finds each slot's pet, the
 * two sexes pick an entry of the picture table, and that entry's look flag together with the walk
 * state decides which buttons ChoosePetButtons shows. TabAt separately turns a click into a tab
 * number.
 */
#include "game/rules/panel_tabs.h"

#include "pet/hamster_figure.h"
#include "pet/room.h"
#include "pet/room_globals.h"

namespace {

constexpr int kMale = 1;

// Rows by pet 1 (none, male, other) then pet 2 (none, male, other).
constexpr TabPictures kTabPictures[3][3] = {
    {{{"m_s_b_in", "m_s_r_in"}, {true, false}},
     {{"m_s_noo", "m_s_no"}, {true, true}},
     {{"m_s_m_of", "m_s_m_on"}, {true, false}}},
    {{{"m_s_o_on", "m_s_o_of"}, {true, false}},
     {{"m_s_ool", "m_s_oor"}, {true, true}},
     {{"main_s_b", "main_s_r"}, {true, false}}},
    {{{"m_s_mmn", "m_s_nm"}, {false, false}},
     {{"m_s_mo", "m_s_om"}, {false, true}},
     {{"m_s_mml", "m_s_mmr"}, {false, false}}},
};

// Gives the table index: any sex value other than kMale counts as 2.
int PetKind(const CHamsterRecord* pet) {
  if (pet == nullptr) return 0;
  return pet->GetSex() == kMale ? 1 : 2;
}

struct Rect {
  int left, top, right, bottom;
  // Right and bottom edges are outside: tab 2 holds x from 84 to 135.
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
// Tab 2 is tested first.
constexpr Rect kTab2Rect{84, 14, 136, 58};
constexpr Rect kTab1Rect{16, 14, 68, 58};

}  // namespace

const CHamsterRecord* PetOfSlot(const CRoom& room, int slot) {
  if (const CHamsterFigure* hamster = room.GetHamster(slot + 1)) return &hamster->GetRecord();
  // A hamster present in the slot wins; the walking one counts only if both its cage and slot
  // match.
  if (g_pWalkingHamster && g_nWalkingCage == room.GetCage() && g_nWalkingSlot == slot) {
    return &g_pWalkingHamster->GetRecord();
  }
  return nullptr;
}

TabPictures ChooseTabPictures(const CHamsterRecord* pet1, const CHamsterRecord* pet2) {
  // A male in slot 0 and nobody in slot 1 read entry [1][0]: "m_s_o_on" for tab 1, "m_s_o_of" for
  // tab 2.
  return kTabPictures[PetKind(pet1)][PetKind(pet2)];
}

TabPictures ChooseTabPictures(const CRoom& room) { return ChooseTabPictures(PetOfSlot(room, 0), PetOfSlot(room, 1)); }

PetButtons ChoosePetButtons(bool firstLook, int walkState) {
  PetButtons buttons;
  const int set = firstLook ? 0 : 1;
  buttons.send[set] = true;
  buttons.data[set] = true;
  buttons.walk[set] = walkState != kPetOutWalking;
  buttons.ret[set] = walkState == kPetOutWalking;
  return buttons;
}

int TabAt(int x, int y) {
  if (kTab2Rect.Holds(x, y)) return 2;
  if (kTab1Rect.Holds(x, y)) return 1;
  return 0;
}
