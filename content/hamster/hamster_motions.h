#pragma once

// The hamster's motions: the idle, walk and turn actions of 3d/action/ and the
// preview idle 3d/hamster/hamster.tra.
//
// Action names end in a digit d that tells the facing after the action: 1 leaves
// the hamster facing 3, 2 -> 4, 3 -> 1, 4 -> 2 (facing 1 is grid +y, 2 +x, 3 -y,
// 4 -x). The room turns every hamster by the same fixed angle, so each motion
// turns the body itself. A move ends at the centre of the cell it enters, where
// the room has already placed the figure.

#include <string>
#include <vector>

#include "content/kit/motion_author.h"

struct NamedMotion {
    std::string path;  // inside the game folder, e.g. "3d/action/stand-1.TRA"
    MotionData motion;
};

// Every action motion is a whole number of these frames long.
inline constexpr int kActionPeriod = 39;
// Distance between the centres of neighbouring cells.
inline constexpr double kCellSize = 700.0;

// Facing 1..4 after an action whose name ends in digit 1..4.
int FacingAfterDigit(int digit);
// The turn about +Y (degrees) that points the hamster's nose along a facing,
// with the room's fixed turn of the figure taken into account.
double YawOfFacing(int facing);

std::vector<NamedMotion> HamsterMotions(const Skeleton& skeleton);
