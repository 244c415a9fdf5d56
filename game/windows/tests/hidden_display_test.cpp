/*
 * Feeds keys and characters to the hidden display switch and checks when a typed word turns the
 * mode on. Each test arms a fresh switch with three keys, then types.
 */
#include "game/windows/hidden_display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Key = HiddenDisplaySwitch::Key;

// Returns the answer to the last character only; earlier answers are dropped.
bool Type(HiddenDisplaySwitch& mode, const std::string& text) {
  bool on = false;
  for (char c : text) on = mode.OnChar(static_cast<unsigned char>(c));
  return on;
}

// Each key flips its switch, so arming twice without a reset between would turn them off again.
void Arm(HiddenDisplaySwitch& mode) {
  mode.OnKey(Key::Pause);
  mode.OnKey(Key::Control);
  mode.OnKey(Key::Delete);
}

TEST(HiddenDisplaySwitchTest, AFixedWordTypedWithAllThreeSwitchesOnTurnsTheModeOn) {
  for (const char* word : {"pip", "ham", "zrz"}) {
    HiddenDisplaySwitch mode;
    Arm(mode);
    EXPECT_TRUE(Type(mode, word)) << word;
    // The next character that completes no fixed value turns it off.
    EXPECT_FALSE(mode.OnChar('x')) << word;
  }
}

TEST(HiddenDisplaySwitchTest, TwoSwitchesAreNotEnoughAndTheSpaceBarResetsEverything) {
  HiddenDisplaySwitch mode;
  mode.OnKey(Key::Pause);
  mode.OnKey(Key::Control);
  EXPECT_FALSE(Type(mode, "pip"));
  mode.OnKey(Key::Delete);
  EXPECT_TRUE(Type(mode, "pip"));
  mode.OnKey(Key::Delete);  // flipped off again
  EXPECT_FALSE(Type(mode, "pip"));

  HiddenDisplaySwitch spaced;
  Arm(spaced);
  Type(spaced, "pi");
  spaced.OnKey(Key::Space);
  EXPECT_FALSE(Type(spaced, "p"));
  Arm(spaced);
  EXPECT_TRUE(Type(spaced, "pip"));
}

TEST(HiddenDisplaySwitchTest, AProductPastTwentyFourBitsStartsAgain) {
  HiddenDisplaySwitch mode;
  Arm(mode);
  // Any long run of characters wraps back to 1 and never overflows.
  EXPECT_FALSE(Type(mode, std::string(40, '~')));
  // '~' is 126: three multiply to 2000376, the fourth passes 16777216. Forty characters are thus
  // ten full rounds, and the word starts from 1.
  EXPECT_TRUE(Type(mode, "ham"));
}

}  // namespace
