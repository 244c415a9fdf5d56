#pragma once

// Switching the cage the main window shows.

#include <functional>

// Asks show(target) to show the target cage; when its scene cannot be had,
// show(current) brings back the cage shown before, which stays current.
// Returns the cage now current. A target outside 0..7, or the current cage
// itself, changes nothing.
int SwitchShownCage(int current, int target, const std::function<bool(int)>& show);
