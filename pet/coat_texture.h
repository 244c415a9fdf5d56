#pragma once

#include <string>

inline constexpr int kHighestCoat = 9;

// A coat texture stem for the coat level: its letter (a for 8 and 9 down to e
// for 0 and 1) and a number drawn from the level's range in the table
// Texture. "0" for a level outside 0..9 or a range the table lacks.
std::string TextureName(int coat);
