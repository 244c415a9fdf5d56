/*
 * Checks the two pet tabs of a cage's panel: their pictures, the button set that goes with each,
 * and which tab a point hits. ChooseTabPictures works from two records, with null for an empty
 * slot, or from a room, where a hamster out walking still counts for its slot.
 */
#include <gtest/gtest.h>

#include "game/rules/panel_tabs.h"
#include "rules_fixture.h"

namespace {

using PanelTabsTest = RulesTest;

// kNone only marks an empty slot, for which the test passes null; the others are sex values of a
// record.
enum Pet { kNone = -1, kFemalePet = 0, kMalePet = 1, kMotherPet = 2 };

struct TabCase {
  Pet pet1, pet2;
  const char* picture1;
  const char* picture2;
  bool firstLook1, firstLook2;
};

// A male gets the first look, a female or a mother the second. An empty slot has a fixed look:
// true in the first tab, false in the second.
TEST_F(PanelTabsTest, ThePetsSexesChooseTheTabPicturesAndButtonSets) {
  const TabCase cases[] = {
      {kNone, kNone, "m_s_b_in", "m_s_r_in", true, false},
      {kNone, kMalePet, "m_s_noo", "m_s_no", true, true},
      {kNone, kFemalePet, "m_s_m_of", "m_s_m_on", true, false},
      {kMalePet, kNone, "m_s_o_on", "m_s_o_of", true, false},
      {kFemalePet, kNone, "m_s_mmn", "m_s_nm", false, false},
      {kMalePet, kMalePet, "m_s_ool", "m_s_oor", true, true},
      {kMalePet, kFemalePet, "main_s_b", "main_s_r", true, false},
      {kFemalePet, kMalePet, "m_s_mo", "m_s_om", false, true},
      {kFemalePet, kFemalePet, "m_s_mml", "m_s_mmr", false, false},
      // A mother is "other", like a female.
      {kMotherPet, kMalePet, "m_s_mo", "m_s_om", false, true},
  };
  for (const TabCase& c : cases) {
    CHamsterRecord pet1, pet2;
    pet1.SetSex(c.pet1);
    pet2.SetSex(c.pet2);
    const TabPictures tabs = ChooseTabPictures(c.pet1 == kNone ? nullptr : &pet1, c.pet2 == kNone ? nullptr : &pet2);
    SCOPED_TRACE(std::string(c.picture1));
    EXPECT_EQ(tabs.picture[0], c.picture1);
    EXPECT_EQ(tabs.picture[1], c.picture2);
    EXPECT_EQ(tabs.firstLook[0], c.firstLook1);
    EXPECT_EQ(tabs.firstLook[1], c.firstLook2);
  }
}

TEST_F(PanelTabsTest, TheWalkingHamsterStandsInForItsSlot) {
  AddHamster(Room(3), 0, "a");
  AddHamster(Room(3), 1, "b");
  EXPECT_EQ(ChooseTabPictures(Room(3)).picture[0], "m_s_mo");
  // The first slot's hamster is now held by g_pWalkingHamster, yet the tab keeps its picture.
  ASSERT_TRUE(Room(3).Desert(1));
  EXPECT_EQ(PetOfSlot(Room(3), 1), &g_pWalkingHamster->GetRecord());
  EXPECT_EQ(ChooseTabPictures(Room(3)).picture[0], "m_s_mo");
  // Another cage's slot 1 does not borrow it.
  EXPECT_EQ(PetOfSlot(Room(2), 1), nullptr);
}

TEST_F(PanelTabsTest, OneSetOfPetButtonsShowsWithWalkOrReturn) {
  struct ButtonCase {
    bool firstLook;
    int state;
    int set;
    bool walk;
  };
  // The look picks the set, 0 for true and 1 for false; the state picks walk or return within it.
  const ButtonCase cases[] = {{true, kPetInCage, 0, true},
                              {true, kPetOutWalking, 0, false},
                              {false, kPetInCage, 1, true},
                              {false, kPetOutWalking, 1, false}};
  for (const ButtonCase& c : cases) {
    const PetButtons buttons = ChoosePetButtons(c.firstLook, c.state);
    const int other = 1 - c.set;
    EXPECT_TRUE(buttons.send[c.set] && buttons.data[c.set]);
    EXPECT_EQ(buttons.walk[c.set], c.walk);
    EXPECT_EQ(buttons.ret[c.set], !c.walk);
    EXPECT_FALSE(buttons.send[other] || buttons.data[other] || buttons.walk[other] || buttons.ret[other]);
  }
}

// The far corners belong to the tabs: x = 67 and y = 57 still hit, 68 and 58 do not. 0 means no
// tab.
TEST_F(PanelTabsTest, TabHitRectangles) {
  EXPECT_EQ(TabAt(16, 14), 1);
  EXPECT_EQ(TabAt(67, 57), 1);
  EXPECT_EQ(TabAt(68, 30), 0);
  EXPECT_EQ(TabAt(84, 14), 2);
  EXPECT_EQ(TabAt(135, 57), 2);
  EXPECT_EQ(TabAt(100, 58), 0);
  EXPECT_EQ(TabAt(50, 100), 0);
}

}  // namespace
