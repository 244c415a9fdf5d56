#pragma once

// Giving the selected hamster a snack: one of the five foods (types 101 to
// 105) from the stock, with its scene and the feeding event.

#include <functional>
#include <string>

inline constexpr int kFirstSnackType = 101;
inline constexpr int kSnackCount = 5;
inline constexpr int kSnackSceneMs = 2000;

// Out of stock: the player is told and nothing else happens; false.
// Otherwise the scene "food" + n with the sound "f_" + n + ".wav" (n the
// variant) plays, showing the hamster in its coat (the texture stem), the
// stock goes down by one and `applyEvent` runs the snack event for the
// hamster; true.
bool GiveSnack(int type, const std::string& coat, const std::function<void()>& applyEvent);
