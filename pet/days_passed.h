#pragma once

// Local calendar days since the game last saved its settings (the key lt of
// section STATUS in .\rooms\Carivo.ini), as the daily updates count them: 0
// when the time is missing or lies on today's date; a clock set back onto an
// earlier day counts as one day. A clock years away counts kMostDaysCounted
// days: the day events step through the days one by one, and no hamster
// lives that long.
int DaysPassed();
inline constexpr int kMostDaysCounted = 3650;

// Where the settings file lies, and the key of the last exit.
inline constexpr const char* kSettingsFile = ".\\rooms\\Carivo.ini";
inline constexpr const char* kSettingsStatusSection = "STATUS";
inline constexpr const char* kLastExitKey = "lt";
