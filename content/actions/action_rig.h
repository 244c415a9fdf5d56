#pragma once

// What every action motion is posed with: the hamster's skeleton, the play
// thing's skeleton (play actions carry its tracks too), and small helpers for
// timing and for the poses that many actions share.
//
// An action starts and ends in the plain standing pose (only the body turned
// and placed), so any action can follow any other without a jump. Positions are
// in the room's model space before the room's fixed turn: the figure stands on
// y = 0 at the centre of the cell it was placed in, and a cell is kCellSize wide
// and high.

#include <functional>
#include <string>
#include <vector>

#include "content/hamster/hamster_motions.h"
#include "content/kit/motion_author.h"

struct ActionRig {
    Skeleton hamster;
    Vec3 bodyOrigin;  // where the body turns to its facing
    Skeleton play;    // the wheel and swing stand
};

ActionRig MakeActionRig();

// Timing: 0 before frame a, 1 after frame b, an eased S between.
double Ease(double frame, double a, double b);
// 0 before frame a and after b, 1 between, eased in and out over `ramp` frames.
double Hold(double frame, double a, double b, double ramp);
// Share of a journey made by frame `frame` of a..b, setting off and arriving
// gently (never standing still in between).
double Travel(double frame, double a, double b);
// sin of `cycles` whole turns over `frames`, starting at `phase` turns.
double Wave(double frame, double frames, double cycles, double phase = 0.0);
// 0 at frames a and b, 1 half way, 0 outside: a bump that starts and ends still.
double Bump(double frame, double a, double b);

// The direction a hamster of this facing looks, in model space.
Vec3 AheadOf(int facing);

// Legs scurrying in diagonal pairs, with the little bounce and tail swing that go
// with it; strength 0..1.
void Scurry(Pose& pose, double frame, double frames, double cycles, double strength);
// Quiet breathing and an ear twitch at `twitchAt`.
void Breathe(Pose& pose, double frame, double frames, double cycles, double twitchAt);
// Rears up by `degrees` (nose up) about the hind feet, keeping the hind legs
// planted.
void Rear(Pose& pose, double degrees);
// Lifts both front paws to the face, 0 (down) .. 1 (at the mouth).
void PawsUp(Pose& pose, double amount);

// The last steps of every body pose: turn the body to `yaw` about its rest
// origin (offsets posed so far turn with it), then put it at `place`.
void Place(const ActionRig& rig, Pose& pose, double yaw, const Vec3& place);

// Every action motion under its file name in the game folder.
std::string ActionPath(const std::string& name);
std::string ActionPath(const std::string& stem, int digit);

// A motion of `frames` frames keyed every `step` frames.
MotionData Author(const ActionRig& rig, int frames, int step, const std::function<Pose(double)>& pose);
