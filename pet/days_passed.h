#pragma once

// Whole days since the game last exited (the key lt of section STATUS in
// .\rooms\Carivo.ini), as the daily updates count them: 0 when the time is
// missing, or when it lies on today's day of the month; at least 1 when the
// day of the month changed. A clock set back counts as no time passed.
int DaysPassed();

// Where the settings file lies, and the key of the last exit.
inline constexpr const char* kSettingsFile = ".\\rooms\\Carivo.ini";
inline constexpr const char* kSettingsStatusSection = "STATUS";
inline constexpr const char* kLastExitKey = "lt";
