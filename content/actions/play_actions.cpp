// Play on the play thing. While a hamster plays, the room turns the play thing
// like the hamster and plays this same motion on it, so each motion holds the
// play thing's tracks too: its stand turned back to the way the object faces,
// and the wheel or swing moving with the hamster. A hamster plays only when it
// faces the way the object faces, as it walked in between the stand's sides.
#include <algorithm>
#include <cmath>

#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"
#include "content/objects/play_thing.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};

// The running pose in the wheel: up off the slats by kRunLift, onto the
// band's curve where the paws reach out fore and aft, its middle over the axle
// (kRunAhead in front of its body's origin); head and tail up along the curve
// (degrees) and a short stride.
constexpr double kRunLift = 60.0;
constexpr double kRunAhead = 10.0;
constexpr double kRunHeadUp = 20.0;
constexpr double kRunTailUp = -40.0;
constexpr double kRunSlope = 4.0;
constexpr double kRunStride = 0.6;
// How far the swing swings each way (degrees), and where on the seat the
// hamster sits: its body's origin this far ahead of the seat's middle.
constexpr double kSwayDegrees = 15.0;
constexpr double kSwayAhead = 60.0;

// The object's own turn by facing (radians, as the room has them) less the
// room's fixed turn of a playing object, in degrees.
double StandTurn(int facing)
{
    static constexpr double kObjectTurn[4] = {0.0, 4.71, 3.14, 1.57};
    return (kObjectTurn[facing - 1] - 1.57) * 180.0 / kPi;
}

MotionData WithPlayTracks(MotionData hamster, const MotionData& play)
{
    hamster.tracks.insert(hamster.tracks.end(), play.tracks.begin(), play.tracks.end());
    return hamster;
}

// The way a hamster of this yaw looks, in model space.
Vec3 HeadingOfYaw(double yaw) { return RotY(Radians(yaw)) * Vec3{0, 0, 1}; }

// In through the wheel's open face, the hamster turns a quarter to run across
// the axle at the bottom of the band, with its head and tail up along the
// band's curve, and turns back at the end to the way it came in, from which
// it walks out.
MotionData Spin(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    constexpr double kTurnFrames = 12;
    const double runYaw = YawOfFacing(facing) + 90.0;
    const Vec3 heading = HeadingOfYaw(runYaw);
    // Up onto the curve first: the hind paws swing out wide as it turns.
    const auto up = [&](double f) { return Hold(f, 0, last, 6); };
    const auto across = [&](double f) { return Hold(f, 3, last - 3, kTurnFrames); };
    const auto running = [&](double f) { return Hold(f, kTurnFrames - 2, last - kTurnFrames + 2, 6); };
    MotionData hamster = Author(rig, frames, 1, [&](double f) {
        const double run = running(f);
        const double turned = across(f);
        Pose pose;
        Scurry(pose, f, last, 10,
               kRunStride * std::max(run, Bump(f, 0, kTurnFrames) + Bump(f, last - kTurnFrames, last)));
        pose.Turn(kHead, kSide, -kRunHeadUp * run);
        pose.Turn(kTail, kSide, kRunTailUp * run);
        pose.TurnAbout(kBody, rig.bodyOrigin, kSide, kRunSlope * run);
        pose.Move(kBody, kUp * (kRunLift * up(f)));
        // Every facing turns about the same body origin; the run puts it over
        // the axle.
        Place(rig, pose, YawOfFacing(facing) + 90.0 * turned,
              (Vec3{0, 0, -rig.bodyOrigin.z} + heading * kRunAhead) * turned);
        return pose;
    });
    // Two whole turns, so the wheel ends where it began; running forward
    // pushes its bottom backwards.
    const Vec3 headingOnStand = RotY(Radians(-StandTurn(facing))) * heading;
    const double backwards = headingOnStand.x > 0.0 ? -1.0 : 1.0;
    const MotionData wheel = AuthorMotion(rig.play, frames, 1, [&](double f) {
        Pose pose;
        SpinWheel(pose, backwards * 720.0 * Travel(f, kTurnFrames, last - kTurnFrames));
        pose.Turn(play_bone::kFrame, kUp, StandTurn(facing));
        return pose;
    });
    return WithPlayTracks(std::move(hamster), wheel);
}

// Steps onto the seat, which rests at the floor, sits up and swings to and
// fro with it along the way it came in.
MotionData Sway(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const Vec3 pivot{0, play_place::kSwingPivotY, 0};
    const Vec3 swingAxis = RotY(Radians(StandTurn(facing))) * kSide;
    const auto swing = [&](double f) {
        return kSwayDegrees * Bump(f, 8, last - 6) * std::sin(2.0 * kPi * 2.0 * (f - 8) / (last - 14));
    };
    MotionData hamster = Author(rig, frames, 1, [&](double f) {
        const double sit = Hold(f, 0, last, 10);
        Pose pose;
        PawsUp(pose, 0.3 * sit);
        Rear(pose, 12.0 * sit);
        pose.Turn(kTail, kUp, 10.0 * Wave(f, last, 3) * sit);
        // Its hind feet well on the seat, the front of it over the seat's edge.
        Place(rig, pose, YawOfFacing(facing),
              (Vec3{0, 0, -rig.bodyOrigin.z} + AheadOf(facing) * kSwayAhead) * sit);
        // The seat's swing about the top bar carries the hamster sitting on it.
        pose.TurnAbout(kBody, pivot, swingAxis, -swing(f));
        return pose;
    });
    const MotionData seat = AuthorMotion(rig.play, frames, 1, [&](double f) {
        Pose pose;
        SwaySwing(pose, swing(f));
        pose.Turn(play_bone::kFrame, kUp, StandTurn(facing));
        return pose;
    });
    return WithPlayTracks(std::move(hamster), seat);
}

}  // namespace

std::vector<NamedMotion> PlayActions(const ActionRig& rig)
{
    std::vector<NamedMotion> motions;
    for (int digit = 1; digit <= 4; ++digit) {
        const int facing = FacingAfterDigit(digit);
        motions.push_back({ActionPath("p-spin", digit), Spin(rig, facing)});
        motions.push_back({ActionPath("p-sway", digit), Sway(rig, facing)});
    }
    return motions;
}
