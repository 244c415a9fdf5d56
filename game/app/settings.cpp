/*
 * Carries the game's settings between three places: the ini section, a GameSettings value and the
 * game's globals. Reading turns each text into a number or a switch and replaces a cage or speed
 * out of range, so what ReadSettings returns has a usable cage and speed. Saving goes the other
 * way, from CurrentSettings to WriteSettings, which adds the time of saving.
 */
#include "game/app/settings.h"

#include <string>

#include "game/app/game_state.h"
#include "pet/days_passed.h"
#include "pet/room.h"
#include "platform/core/game_path.h"

namespace {

constexpr const char* kSection = kSettingsStatusSection;

// An empty (or missing) value gives the default; otherwise the value's
// leading number.
int ReadNumber(const platform::Profile& profile, const char* key, int emptyValue) {
  // GetString answers a missing key with the empty text given here, so one test covers both the
  // missing and the empty key.
  if (profile.GetString(kSection, key, "").empty()) return emptyValue;
  return profile.GetInt(kSection, key, emptyValue);
}

// On only when the value is 1.
bool ReadSwitch(const platform::Profile& profile, const char* key, bool emptyValue) {
  // The default counts only for a missing or empty key: a stored 2 reads as off even where the
  // default is on.
  return ReadNumber(profile, key, emptyValue ? 1 : 0) == 1;
}

}  // namespace

platform::Profile SettingsProfile() { return platform::Profile(platform::GamePath::Resolve(kSettingsFile)); }

GameSettings ReadSettings(const platform::Profile& profile) {
  GameSettings settings;
  settings.cageShow = ReadSwitch(profile, "cageShow", false);
  settings.mainShow = ReadSwitch(profile, "mainShow", true);
  settings.currentCage = ReadNumber(profile, "currentCage", 0);
  if (settings.currentCage < 0 || settings.currentCage >= kRoomCount) settings.currentCage = 0;
  settings.bgm = ReadSwitch(profile, "bgm", true);
  settings.se = ReadSwitch(profile, "se", true);
  settings.shopLevel = ReadNumber(profile, "shoplevel", 0);
  settings.bigFrame = ReadSwitch(profile, "frame_small_big", true);
  settings.speed = ReadNumber(profile, "speed", kDefaultSpeed);
  // A speed out of range is not moved to the nearer end: both 0 and 9 become 2.
  if (settings.speed < kSlowestSpeed || settings.speed > kFastestSpeed) settings.speed = kDefaultSpeed;
  return settings;
}

bool WriteSettings(platform::Profile& profile, const GameSettings& settings, std::int64_t savedAt) {
  // Switches are written as 1 or 0 because ReadSwitch takes nothing but 1 as on.
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  // One write: a save that dies leaves the old settings whole, never some
  // keys new and the others old.
  return profile.WriteStrings(kSection, {{"cageShow", flag(settings.cageShow)},
                                         {"mainShow", flag(settings.mainShow)},
                                         {"bgm", flag(settings.bgm)},
                                         {"se", flag(settings.se)},
                                         {"frame_small_big", flag(settings.bigFrame)},
                                         {"currentCage", std::to_string(settings.currentCage)},
                                         {"shoplevel", std::to_string(settings.shopLevel)},
                                         {"speed", std::to_string(settings.speed)},
                                         {kLastExitKey, std::to_string(savedAt)}});
}

GameSettings CurrentSettings() {
  GameSettings settings;
  settings.cageShow = g_bCageShow;
  settings.mainShow = g_bMainShow;
  settings.currentCage = g_nCurrentCage;
  settings.bgm = g_bBgm;
  settings.se = g_bSe;
  settings.shopLevel = g_nShopLevel;
  settings.bigFrame = g_bBigFrame;
  settings.speed = g_nSpeed;
  return settings;
}

void ApplySettings(const GameSettings& settings) {
  g_bCageShow = settings.cageShow;
  g_bMainShow = settings.mainShow;
  g_nCurrentCage = settings.currentCage;
  g_bBgm = settings.bgm;
  g_bSe = settings.se;
  g_nShopLevel = settings.shopLevel;
  g_nSpeed = settings.speed;
}
