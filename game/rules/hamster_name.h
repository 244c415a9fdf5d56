#pragma once

// The rule for a hamster's name: at most 12 columns wide, a full-width
// character taking two columns and a half-width one (ASCII, half-width
// katakana) one, so six full-width or twelve half-width characters.

#include <string>
#include <string_view>

inline constexpr int kMaxNameWidth = 12;
// "名字請設定在全型6個字、或半型12個字以內"
inline constexpr int kStrNameTooLong = 2248;

// Columns of UTF-8 text; a byte that is no UTF-8 counts as one full-width
// character, as the old code page's lead byte did.
int NameDisplayWidth(std::string_view name);
bool NameFits(std::string_view name);
// The longest head of the name that fits, never cutting a character.
std::string FittingName(std::string_view name);
