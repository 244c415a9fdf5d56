#pragma once

// The desktop character's motions: the hamster of the cages, played in place
// (the desktop program moves and turns the whole figure itself) and shrunk to
// the size the desktop camera wants.

#include <string>
#include <vector>

#include "content/kit/motion_author.h"

struct DesktopMotion {
    std::string name;  // the file name in the asset folder, without ".tra"
    MotionData motion;
};

// The desktop figure's size against the cage's.
inline constexpr double kDesktopScale = 0.6;

std::vector<DesktopMotion> DesktopMotions(const Skeleton& skeleton);
