#pragma once

// The hamster's action motions beyond idling, walking and turning: everyday
// actions, climbing, play, and the actions of two hamsters that meet. Names
// follow the behaviour tables: the last digit d leaves the hamster facing
// FacingAfterDigit(d); "h-up" climbs the ladder ahead, "h-down" goes down the
// ladder ahead, "t-eat" eats from a tray, "p-spin" and "p-sway" play on the play
// thing (and carry its tracks), "h-in" starts a meeting.

#include <vector>

#include "content/actions/action_rig.h"

// sniff, drink, sleep, wc (content/hamster has stand, walk, turnl, turnr,
// groom, rear and t-eat)
std::vector<NamedMotion> EverydayActions(const ActionRig& rig);
// h-up, u-off (off the ladder's top onto the landing), h-down
std::vector<NamedMotion> ClimbActions(const ActionRig& rig);
// p-spin (the wheel), p-sway (the swing)
std::vector<NamedMotion> PlayActions(const ActionRig& rig);
// h-in1..h-in5, nuzzle, box, sniffl, sniffr, bye, w-out
std::vector<NamedMotion> MeetActions(const ActionRig& rig);

// Where two hamsters stand in the cell they meet in: this far back from its
// centre, each on the side it came from.
inline constexpr double kMeetOffset = 300.0;
