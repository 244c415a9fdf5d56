// Actions on the spot beyond the hamster kit's grooming, rearing and eating:
// sniffing, drinking, sleeping and the sand bath.
#include <cmath>

#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};
const Vec3 kForward{0, 0, 1};

void Ears(Pose& pose, double back)
{
    pose.Turn(kEarLeft, kSide, -back);
    pose.Turn(kEarRight, kSide, -back);
}

// Nose to the floor, sniffing, with a small step forward and back.
MotionData Sniff(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    return Author(rig, frames, 1, [&](double f) {
        const double down = Bump(f, 0, frames - 1);
        Pose pose;
        Rear(pose, -7.0 * down);
        pose.Turn(kHead, kSide, 22.0 * down + 4.0 * Wave(f, frames - 1, 8) * down);
        pose.Turn(kHead, kUp, 10.0 * Wave(f, frames - 1, 1) * down);
        pose.Turn(kTail, kUp, 15.0 * Wave(f, frames - 1, 4) * down);
        pose.Move(kBody, kForward * (30.0 * down));
        Place(rig, pose, YawOfFacing(facing), {});
        return pose;
    });
}

// Reaches up to the bottle's spout, which hangs just ahead of its nose at the
// back of the cell, and licks at it.
MotionData Drink(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    return Author(rig, frames, 1, [&](double f) {
        const double reach = Hold(f, 0, frames - 1, 14);
        Pose pose;
        Scurry(pose, f, frames - 1, 4, Bump(f, 0, 16) + Bump(f, 61, frames - 1));
        PawsUp(pose, 0.25 * reach);
        pose.Turn(kHead, kSide, 20.0 * reach + 4.0 * Wave(f, frames - 1, 14) * reach);
        pose.Move(kBody, kForward * (-20.0 * reach));
        Place(rig, pose, YawOfFacing(facing), {});
        return pose;
    });
}

// Curls up into a ball in the middle of the house, sleeps with slow breaths,
// and wakes with a little stretch.
MotionData Sleep(const ActionRig& rig, int facing)
{
    const int frames = 4 * kActionPeriod;
    const double last = frames - 1;
    return Author(rig, frames, 2, [&](double f) {
        const double curl = Hold(f, 0, last - 10, 22);
        const double breath = 0.5 - 0.5 * std::cos(2.0 * kPi * 4.0 * f / last);
        const double yawn = Bump(f, last - 26, last - 4);
        Pose pose;
        pose.Turn(kLegFrontLeft, kSide, -35.0 * curl);
        pose.Turn(kLegFrontRight, kSide, -35.0 * curl);
        pose.Turn(kLegBackLeft, kSide, 30.0 * curl);
        pose.Turn(kLegBackRight, kSide, 30.0 * curl);
        pose.Turn(kHead, kSide, 40.0 * curl - 20.0 * yawn);
        pose.Turn(kHead, kUp, 28.0 * curl);
        pose.Turn(kTail, kUp, 30.0 * curl);
        Ears(pose, 35.0 * curl);
        pose.Scale(kBody, 1.0 + 0.03 * breath * curl);
        pose.TurnAbout(kBody, {0, 0, 0}, kSide, 10.0 * curl);
        pose.Move(kBody, {0, -34.0 * curl, 0});
        Rear(pose, 10.0 * yawn);
        Place(rig, pose, YawOfFacing(facing), {});
        return pose;
    });
}

// Squats in the sand bath with a wiggle, then kicks a little sand behind it.
MotionData SandBath(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    return Author(rig, frames, 1, [&](double f) {
        const double squat = Hold(f, 0, frames - 1, 10);
        const double kick = Bump(f, 48, 70) * Wave(f, frames - 1, 10);
        Pose pose;
        pose.Turn(kLegBackLeft, kSide, 45.0 * kick);
        pose.Turn(kLegBackRight, kSide, -45.0 * kick);
        pose.Turn(kTail, kSide, -30.0 * squat);
        pose.Turn(kBody, kUp, 8.0 * Wave(f, frames - 1, 5) * Bump(f, 6, 46));
        pose.Move(kBody, {0, -18.0 * squat, 0});
        Breathe(pose, f, frames - 1, 2, 30);
        Place(rig, pose, YawOfFacing(facing), {});
        return pose;
    });
}

}  // namespace

std::vector<NamedMotion> EverydayActions(const ActionRig& rig)
{
    std::vector<NamedMotion> motions;
    for (int digit = 1; digit <= 4; ++digit) {
        const int facing = FacingAfterDigit(digit);
        motions.push_back({ActionPath("sniff", digit), Sniff(rig, facing)});
        motions.push_back({ActionPath("drink", digit), Drink(rig, facing)});
        motions.push_back({ActionPath("sleep", digit), Sleep(rig, facing)});
        motions.push_back({ActionPath("wc", digit), SandBath(rig, facing)});
    }
    return motions;
}
