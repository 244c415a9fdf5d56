/*
 * Checks the rules behind the option buttons without any window. PressedOption turns the settings
 * into the one pressed button of a group, and PressOption turns a button id into new settings, a
 * request to restart the music and a window layout to apply. The table kOptionChoices ties button
 * ids to groups, and the last test checks that PressedOption and that table agree for every mix of
 * settings it tries.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/rules/option_choices.h"

namespace {

// The order must match the fields of OptionValues; four of the arguments are bool, so two swapped
// ones would still compile.
OptionValues Values(bool se, bool bgm, bool cageShow, bool bigFrame, int speed) {
  return {se, bgm, cageShow, bigFrame, speed};
}

TEST(OptionChoicesTest, TheSettingsChooseEachGroupsPressedButton) {
  struct Case {
    OptionValues values;
    int se, bgm, cage, size, speed;
  };
  // Between them the rows show both states of each on/off group. Speeds 1, 2 and 3 stand for slow,
  // normal and fast.
  const Case cases[] = {
      {Values(true, true, false, true, 2), kOptionSeOn, kOptionBgmOn, kOptionCageHidden, kOptionBig, kOptionNormal},
      {Values(false, false, true, false, 3), kOptionSeOff, kOptionBgmOff, kOptionCageShown, kOptionSmall, kOptionFast},
      {Values(true, false, true, true, 1), kOptionSeOn, kOptionBgmOff, kOptionCageShown, kOptionBig, kOptionSlow},
      // A speed outside 1..3 shows slow.
      {Values(false, true, false, false, 0), kOptionSeOff, kOptionBgmOn, kOptionCageHidden, kOptionSmall, kOptionSlow},
      {Values(true, true, false, true, 7), kOptionSeOn, kOptionBgmOn, kOptionCageHidden, kOptionBig, kOptionSlow},
      {Values(true, true, false, true, -3), kOptionSeOn, kOptionBgmOn, kOptionCageHidden, kOptionBig, kOptionSlow},
  };
  for (const Case& c : cases) {
    // The speed differs in every row, so it is enough to name the failing one.
    SCOPED_TRACE(c.values.speed);
    EXPECT_EQ(PressedOption(OptionGroup::SoundEffects, c.values), c.se);
    EXPECT_EQ(PressedOption(OptionGroup::Music, c.values), c.bgm);
    EXPECT_EQ(PressedOption(OptionGroup::CageDialog, c.values), c.cage);
    EXPECT_EQ(PressedOption(OptionGroup::WindowSize, c.values), c.size);
    EXPECT_EQ(PressedOption(OptionGroup::Speed, c.values), c.speed);
  }
}

TEST(OptionChoicesTest, APressChangesItsOwnSettingOnly) {
  struct Case {
    int id;
    OptionValues before;
    bool smallScreen;
    OptionValues after;
    bool restartMusic;
    OptionLayout layout;
  };
  const OptionValues defaults = Values(true, true, false, true, 2);
  // A window size button never changes the size setting in the result: kOptionSmall on the
  // defaults gives OptionLayout::Small while the fourth value stays true, so the caller has to act
  // on the layout. A speed button replaces even a speed out of range, as 9 becomes 2. The close
  // button and an id that no button has give the settings back untouched, with no restart and no
  // layout.
  const Case cases[] = {
      {kOptionSeOff, defaults, false, Values(false, true, false, true, 2), false, OptionLayout::Unchanged},
      {kOptionSeOn, Values(false, true, false, true, 2), false, defaults, false, OptionLayout::Unchanged},
      // Music off restarts the music too, which then only stops it.
      {kOptionBgmOff, defaults, false, Values(true, false, false, true, 2), true, OptionLayout::Unchanged},
      {kOptionBgmOn, Values(true, false, false, true, 2), false, defaults, true, OptionLayout::Unchanged},
      // The group's current state pressed again: nothing changes but the music starting over.
      {kOptionBgmOn, defaults, false, defaults, true, OptionLayout::Unchanged},
      {kOptionSeOn, defaults, false, defaults, false, OptionLayout::Unchanged},
      {kOptionCageShown, defaults, false, Values(true, true, true, true, 2), false, OptionLayout::Unchanged},
      {kOptionCageHidden, Values(true, true, true, true, 2), false, defaults, false, OptionLayout::Unchanged},
      {kOptionSmall, defaults, false, defaults, false, OptionLayout::Small},
      {kOptionSmall, defaults, true, defaults, false, OptionLayout::Small},
      {kOptionBig, Values(true, true, false, false, 2), false, Values(true, true, false, false, 2), false,
       OptionLayout::Big},
      // A small screen keeps the small window.
      {kOptionBig, Values(true, true, false, false, 2), true, Values(true, true, false, false, 2), false,
       OptionLayout::Unchanged},
      {kOptionFast, defaults, false, Values(true, true, false, true, 3), false, OptionLayout::Unchanged},
      {kOptionSlow, defaults, false, Values(true, true, false, true, 1), false, OptionLayout::Unchanged},
      {kOptionNormal, Values(true, true, false, true, 9), false, defaults, false, OptionLayout::Unchanged},
      {kOptionClose, defaults, false, defaults, false, OptionLayout::Unchanged},
      {4711, defaults, false, defaults, false, OptionLayout::Unchanged},
  };
  for (const Case& c : cases) {
    // Some ids stand in two rows, which differ in their settings or in the screen size.
    SCOPED_TRACE(c.id);
    const OptionPress press = PressOption(c.id, c.before, c.smallScreen);
    EXPECT_EQ(press.values, c.after);
    EXPECT_EQ(press.restartMusic, c.restartMusic);
    EXPECT_EQ(press.layout, c.layout);
  }
}

TEST(OptionChoicesTest, EveryGroupHasTheButtonsItsSettingsCanPress) {
  std::set<int> ids;
  // Taken by reference because the next check compares addresses; a copy would never match.
  for (const OptionChoice& choice : kOptionChoices) {
    // The lookup must return this very entry, so an id used twice would fail here as well as in
    // the set.
    EXPECT_EQ(FindOptionChoice(choice.place.id), &choice);
    EXPECT_TRUE(ids.insert(choice.place.id).second) << choice.place.id;
  }
  // Closing belongs to no group, so its id is not in the table.
  EXPECT_EQ(FindOptionChoice(kOptionClose), nullptr);
  // Whatever the settings, the pressed button is one of the group's own.
  for (int speed : {0, 1, 2, 3, 4}) {
    // Each of the four bits is one on/off setting: 5 is binary 0101, which turns on sound effects
    // and the cage dialog. With five speeds this makes 80 mixes, and 0 and 4 cover speeds just
    // outside the range.
    for (int bits = 0; bits < 16; ++bits) {
      const OptionValues values = Values(bits & 1, bits & 2, bits & 4, bits & 8, speed);
      for (OptionGroup group : {OptionGroup::SoundEffects, OptionGroup::Music, OptionGroup::CageDialog,
                                OptionGroup::WindowSize, OptionGroup::Speed}) {
        const OptionChoice* pressed = FindOptionChoice(PressedOption(group, values));
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(pressed->group, group);
      }
    }
  }
}

}  // namespace
