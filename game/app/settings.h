#pragma once

// The settings file .\rooms\Carivo.ini, section STATUS: windows shown, the
// shown cage, sound switches, shop level, window size, speed and the time the
// game last saved (key lt, from which the daily updates count the days).

#include <cstdint>

#include "platform/core/profile.h"

struct GameSettings {
  bool cageShow = false;
  bool mainShow = true;
  int currentCage = 0;
  bool bgm = true;
  bool se = true;
  int shopLevel = 0;
  bool bigFrame = true;
  int speed = 2;
};

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 3;
inline constexpr int kDefaultSpeed = 2;

// The game's settings file.
platform::Profile SettingsProfile();

// Missing or empty keys give the defaults above; a cage outside 0..7 gives
// cage 0 and a speed outside 1..3 the default speed, so a damaged file cannot
// point the game at a cage it does not have or a speed it cannot run.
GameSettings ReadSettings(const platform::Profile& profile);
// Every key and lt (seconds since 1970) in one atomic write; false when the
// file could not be written, which then holds its old settings whole.
bool WriteSettings(platform::Profile& profile, const GameSettings& settings, std::int64_t savedAt);

// The settings as the game's globals hold them now, and back.
GameSettings CurrentSettings();
void ApplySettings(const GameSettings& settings);
