/*
 * Builds the skeletons that action motions are posed on, and supplies the timing curves, shared
 * pose steps, file names and authoring call that go with them. A motion's callback turns a frame
 * number into weights with the curves, applies the pose steps to a new Pose and ends with Place.
 * Author samples that callback over the motion's length. The curves and pose steps keep no state
 * between frames.
 */
#include "content/actions/action_rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/hamster/hamster_body.h"
#include "content/objects/play_thing.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};  // the hamster's left, before any turn

}  // namespace

ActionRig MakeActionRig()
{
    return {Skeleton(BuildHamsterBody().model), HamsterBodyOrigin(), Skeleton(BuildPlayThingModel())};
}

double Ease(double frame, double a, double b)
{
    // a and b must differ: with equal ends the frame at a gives 0/0, which the clamp does not
    // repair.
    const double t = std::clamp((frame - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Hold(double frame, double a, double b, double ramp)
{
    // Ramps that overlap never reach 1: with a = 0, b = 20 and ramp = 20, frame 10 gives 0.5 * 0.5
    // = 0.25.
    return Ease(frame, a, a + ramp) * (1.0 - Ease(frame, b - ramp, b));
}

double Travel(double frame, double a, double b)
{
    const double t = std::clamp((frame - a) / (b - a), 0.0, 1.0);
    // The slope is 1 - 0.24 cos(2 pi t): 0.76 of the mean speed at both ends, 1.24 half way.
    return t - 0.12 * std::sin(2.0 * kPi * t) / kPi;
}

double Wave(double frame, double frames, double cycles, double phase)
{
    return std::sin(2.0 * kPi * (cycles * frame / frames + phase));
}

double Bump(double frame, double a, double b)
{
    if (frame <= a || frame >= b)
        return 0.0;
    const double s = std::sin(kPi * (frame - a) / (b - a));
    return s * s;
}

Vec3 AheadOf(int facing)
{
    return RotY(Radians(YawOfFacing(facing))) * Vec3{0, 0, 1};
}

void Scurry(Pose& pose, double frame, double frames, double cycles, double strength)
{
    const double swing = 32.0 * strength * Wave(frame, frames, cycles);
    pose.Turn(kLegFrontLeft, kSide, swing);
    pose.Turn(kLegBackRight, kSide, swing);
    pose.Turn(kLegFrontRight, kSide, -swing);
    pose.Turn(kLegBackLeft, kSide, -swing);
    // The absolute value makes two bounces per leg cycle, one for each swing of a diagonal pair.
    pose.Move(kBody, {0, 8.0 * strength * std::fabs(Wave(frame, frames, cycles)), 0});
    pose.Turn(kHead, kSide, 3.0 * strength * Wave(frame, frames, cycles * 2.0, 0.25));
    pose.Turn(kTail, kUp, 12.0 * strength * Wave(frame, frames, cycles));
}

void Breathe(Pose& pose, double frame, double frames, double cycles, double twitchAt)
{
    pose.Move(kBody, {0, 2.5 * (1.0 - std::cos(2.0 * kPi * cycles * frame / frames)), 0});
    const double twitch = std::exp(-std::pow((frame - twitchAt) / 2.5, 2.0));
    pose.Turn(kEarLeft, {0, 0, 1}, -12.0 * twitch);
    pose.Turn(kEarRight, {0, 0, 1}, 12.0 * twitch);
}

void Rear(Pose& pose, double degrees)
{
    pose.TurnAbout(kBody, HamsterHindFeet(), kSide, -degrees);
    // The body's turn carries the hind legs along, so an equal turn the other way cancels it.
    pose.Turn(kLegBackLeft, kSide, degrees);
    pose.Turn(kLegBackRight, kSide, degrees);
}

void PawsUp(Pose& pose, double amount)
{
    pose.Turn(kLegFrontLeft, kSide, -100.0 * amount);
    pose.Turn(kLegFrontRight, kSide, -100.0 * amount);
    // Paws meet a little in front of the chest.
    pose.Turn(kLegFrontLeft, {0, 0, 1}, 14.0 * amount);
    pose.Turn(kLegFrontRight, {0, 0, 1}, -14.0 * amount);
}

void Place(const ActionRig& rig, Pose& pose, double yaw, const Vec3& place)
{
    pose.TurnAbout(kBody, rig.bodyOrigin, kUp, yaw);
    pose.Move(kBody, place);
}

std::string ActionPath(const std::string& name)
{
    return "3d/action/" + name + ".TRA";
}

std::string ActionPath(const std::string& stem, int digit)
{
    return ActionPath(stem + "-" + std::to_string(digit));
}

MotionData Author(const ActionRig& rig, int frames, int step, const std::function<Pose(double)>& pose)
{
    // Zero frames leave no remainder, so the lower bound is what rejects them.
    if (frames < kActionPeriod || frames % kActionPeriod != 0)
        throw std::invalid_argument("an action lasts a whole number of periods");
    return AuthorMotion(rig.hamster, frames, step, pose);
}
