/*
 * Checks how the game's settings are read from and written to the [STATUS] section of
 * rooms/Carivo.ini. Reading never fails: a missing, empty or unusable value gives a usable one
 * instead. Writing is tested by reading back, first undisturbed and then with a fault planned at a
 * chosen write, where the file must hold either all of the old settings or all of the new.
 */
#include "game/app/settings.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "platform/core/write_faults.h"

namespace {

class SettingsTest : public AppFolderTest {
 protected:
  // Replaces the whole file, so keys from an earlier case can't leak into the next one.
  GameSettings ReadText(const std::string& status) {
    WriteBytes("rooms/Carivo.ini", "[STATUS]\r\n" + status);
    return ReadSettings(SettingsProfile());
  }
};

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
  const GameSettings s = ReadSettings(SettingsProfile());
  EXPECT_FALSE(s.cageShow);
  EXPECT_TRUE(s.mainShow);
  EXPECT_EQ(s.currentCage, 0);
  EXPECT_TRUE(s.bgm);
  EXPECT_TRUE(s.se);
  EXPECT_EQ(s.shopLevel, 0);
  EXPECT_TRUE(s.bigFrame);
  EXPECT_EQ(s.speed, 2);
}

TEST_F(SettingsTest, SwitchesAreOnOnlyForOneAndEmptyGivesTheDefault) {
  const struct {
    const char* value;
    bool bgm;
  } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"loud", false}, {"", true}, {" 1 ", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadText(std::string("bgm=") + c.value + "\r\n").bgm, c.bgm) << c.value;
  }
  // Empty means this key's own default, which is off, unlike bgm above.
  EXPECT_FALSE(ReadText("cageShow=\r\n").cageShow);
  EXPECT_TRUE(ReadText("cageShow=1\r\n").cageShow);
}

TEST_F(SettingsTest, ACageOrSpeedTheGameDoesNotHaveFallsBack) {
  const struct {
    const char* text;
    int cage;
    int speed;
  } cases[] = {
      {"currentCage=7\r\nspeed=3\r\n", 7, 3}, {"currentCage=8\r\nspeed=0\r\n", 0, 2},
      {"currentCage=-1\r\nspeed=4\r\n", 0, 2}, {"currentCage=x\r\nspeed=\r\n", 0, 2},
      {"currentCage=3\r\nspeed=1\r\n", 3, 1},
  };
  for (const auto& c : cases) {
    const GameSettings s = ReadText(c.text);
    EXPECT_EQ(s.currentCage, c.cage) << c.text;
    EXPECT_EQ(s.speed, c.speed) << c.text;
  }
}

TEST_F(SettingsTest, WhatIsWrittenReadsBackWithTheTimeOfSaving) {
  // Each value differs from its default, so a key that was not written or not read comes back as
  // the default and fails.
  GameSettings s;
  s.cageShow = true;
  s.mainShow = false;
  s.currentCage = 5;
  s.bgm = false;
  s.se = false;
  s.shopLevel = 4;
  s.bigFrame = false;
  s.speed = 3;
  platform::Profile profile = SettingsProfile();
  ASSERT_TRUE(WriteSettings(profile, s, 1'700'001'234));
  const GameSettings back = ReadSettings(profile);
  EXPECT_TRUE(back.cageShow);
  EXPECT_FALSE(back.mainShow);
  EXPECT_EQ(back.currentCage, 5);
  EXPECT_FALSE(back.bgm);
  EXPECT_FALSE(back.se);
  EXPECT_EQ(back.shopLevel, 4);
  EXPECT_FALSE(back.bigFrame);
  EXPECT_EQ(back.speed, 3);
  EXPECT_EQ(profile.GetString("STATUS", "lt", ""), "1700001234");
}

TEST_F(SettingsTest, ASaveThatDiesAtAnyWriteLeavesTheOldSettingsWholeOrTheNewOnes) {
  GameSettings before;
  before.currentCage = 2;
  before.shopLevel = 1;
  GameSettings after;
  after.cageShow = true;
  after.bgm = false;
  after.currentCage = 6;
  after.shopLevel = 5;
  after.speed = 3;
  const auto same = [](const GameSettings& a, const GameSettings& b) {
    return a.cageShow == b.cageShow && a.mainShow == b.mainShow && a.currentCage == b.currentCage &&
           a.bgm == b.bgm && a.se == b.se && a.shopLevel == b.shopLevel && a.bigFrame == b.bigFrame &&
           a.speed == b.speed;
  };
  const struct {
    const char* fault;
    void (*plan)(int);
  } faults[] = {{"killed", platform::WriteFaults::StopAt}, {"disk full", platform::WriteFaults::NoSpaceFrom}};
  for (const auto& f : faults) {
    // Past the first write: a save written key by key would be torn there.
    for (int n = 1; n <= 4; ++n) {
      // Clears any earlier plan, so that the old settings are saved without a fault.
      platform::WriteFaults::Clear();
      platform::Profile profile = SettingsProfile();
      ASSERT_TRUE(WriteSettings(profile, before, 1'700'000'000));
      const std::string oldBytes = ReadBytes("rooms/Carivo.ini");
      f.plan(n);
      const bool written = WriteSettings(profile, after, 1'700'009'999);
      // The fault must be gone before the checks, which look at what a later run would find.
      platform::WriteFaults::Clear();
      if (written) {
        EXPECT_TRUE(same(ReadSettings(profile), after)) << f.fault << " at write " << n;
        EXPECT_EQ(profile.GetString("STATUS", "lt", ""), "1700009999") << f.fault << " at write " << n;
      } else {
        EXPECT_EQ(ReadBytes("rooms/Carivo.ini"), oldBytes) << f.fault << " at write " << n;
      }
      // The save makes a single counted write, so only a fault at the first one stops it; from n =
      // 2 on it must succeed.
      EXPECT_EQ(written, n > 1) << f.fault << " at write " << n;
    }
  }
}

}  // namespace
