// Play on the play thing. While a hamster plays, the room turns the play thing
// like the hamster and plays this same motion on it, so each motion holds the
// play thing's tracks too: its stand turned back to the way the object faces,
// and the wheel or swing moving with the hamster. A hamster plays only when it
// faces the way the object faces, running or swinging along the object's front.
#include <cmath>

#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"
#include "content/objects/play_thing.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};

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

MotionData Spin(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const auto in = [&](double f) { return Hold(f, 0, last, 9); };
    MotionData hamster = Author(rig, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, last, 10, in(f));
        pose.TurnAbout(kBody, HamsterHindFeet(), kSide, -6.0 * in(f));
        pose.Move(kBody, kUp * (play_place::kWheelFloorY * in(f) + 40.0 * (Bump(f, 0, 9) + Bump(f, last - 9, last))));
        Place(rig, pose, YawOfFacing(facing), {});
        return pose;
    });
    // Two whole turns, so the wheel ends where it began; running forward
    // pushes its bottom backwards.
    const MotionData wheel = AuthorMotion(rig.play, frames, 1, [&](double f) {
        Pose pose;
        SpinWheel(pose, -720.0 * Travel(f, 0, last));
        pose.Turn(play_bone::kFrame, kUp, StandTurn(facing));
        return pose;
    });
    return WithPlayTracks(std::move(hamster), wheel);
}

MotionData Sway(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const Vec3 pivot{0, play_place::kSwingPivotY, 0};
    const Vec3 swingAxis = RotY(Radians(StandTurn(facing))) * kSide;
    const auto swing = [&](double f) { return 22.0 * Bump(f, 8, last - 6) * std::sin(2.0 * kPi * 2.0 * (f - 8) / (last - 14)); };
    MotionData hamster = Author(rig, frames, 1, [&](double f) {
        const double sit = Hold(f, 0, last, 10);
        Pose pose;
        PawsUp(pose, 0.3 * sit);
        Rear(pose, 12.0 * sit);
        pose.Turn(kTail, kUp, 10.0 * Wave(f, last, 3) * sit);
        pose.Move(kBody, kUp * (play_place::kSwingSeatY * sit + 50.0 * (Bump(f, 0, 10) + Bump(f, last - 10, last))));
        Place(rig, pose, YawOfFacing(facing), {});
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
