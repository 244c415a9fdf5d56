// Two hamsters that meet: both walk into the cell they looked at and stand
// kMeetOffset back from its centre on the side each came from, face to face or
// at right angles; there they nuzzle, tussle or sniff each other, and at the end
// each turns round where it stands and walks back out the way it came
// ("w-out", the only way on after a parting). A meeting action keeps the
// hamster's facing; only the parting turns it.
#include <cmath>

#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};
const Vec3 kForward{0, 0, 1};

Vec3 MeetSpot(int facing)
{
    return AheadOf(facing) * -kMeetOffset;
}

// From the centre of the cell it came from to its place in the meeting cell,
// with a little lift of the head at the end.
MotionData Approach(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const Vec3 ahead = AheadOf(facing);
    return Author(rig, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, last, 2.5, 1.0 - Ease(f, 24, 32));
        pose.Turn(kHead, kSide, -12.0 * Bump(f, 26, last));
        Place(rig, pose, YawOfFacing(facing), ahead * (-kCellSize + (kCellSize - kMeetOffset) * Travel(f, 0, 30)));
        return pose;
    });
}

// Face to face: leans in and rubs noses and cheeks.
MotionData Nuzzle(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return Author(rig, frames, 1, [&](double f) {
        const double lean = Hold(f, 0, last, 14);
        Pose pose;
        pose.Turn(kHead, kForward, 14.0 * Wave(f, last, 3) * lean);
        pose.Turn(kHead, kSide, 8.0 * lean);
        pose.Turn(kEarLeft, kSide, -25.0 * lean);
        pose.Turn(kEarRight, kSide, -25.0 * lean);
        pose.Turn(kTail, kUp, 15.0 * Wave(f, last, 6) * lean);
        pose.Move(kBody, kForward * (60.0 * lean));
        Breathe(pose, f, last, 3, 40);
        Place(rig, pose, YawOfFacing(facing), MeetSpot(facing));
        return pose;
    });
}

// Face to face: both stand up and paw at each other in play.
MotionData Box(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return Author(rig, frames, 1, [&](double f) {
        const double up = Hold(f, 0, last, 12);
        const double jab = Wave(f, last, 5) * up;
        Pose pose;
        Rear(pose, 52.0 * up);
        // Rearing takes the head back; lean in so the paws reach the other one.
        pose.Move(kBody, kForward * (130.0 * up));
        pose.Turn(kLegFrontLeft, kSide, (-60.0 - 30.0 * jab) * up);
        pose.Turn(kLegFrontRight, kSide, (-60.0 + 30.0 * jab) * up);
        pose.Turn(kHead, kSide, -6.0 * up + 5.0 * jab);
        pose.Move(kBody, kUp * (24.0 * std::fabs(Wave(f, last, 4)) * up));
        Place(rig, pose, YawOfFacing(facing), MeetSpot(facing));
        return pose;
    });
}

// At right angles: turns its nose to the side where the other one stands
// (side +1 its left, -1 its right) and sniffs.
MotionData SniffAside(const ActionRig& rig, int facing, double side)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return Author(rig, frames, 1, [&](double f) {
        const double look = Hold(f, 0, last, 14);
        Pose pose;
        pose.Turn(kHead, kUp, side * 38.0 * look);
        pose.Turn(kHead, kSide, 4.0 * Wave(f, last, 12) * look);
        pose.Turn(kEarLeft, kForward, -8.0 * look);
        pose.Turn(kEarRight, kForward, 8.0 * look);
        // The body turns toward the other but stays back: a step forward
        // would take its head into the other's.
        pose.Turn(kBody, kUp, side * 14.0 * look);
        Place(rig, pose, YawOfFacing(facing), MeetSpot(facing));
        return pose;
    });
}

// The parting: turns round where it stands. `facing` is the facing at the end;
// during the meeting it faced the other way.
MotionData Part(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const int before = facing > 2 ? facing - 2 : facing + 2;
    return Author(rig, frames, 1, [&](double f) {
        const double round = Ease(f, 2, last - 4);
        Pose pose;
        Scurry(pose, f, last, 3, Bump(f, 0, last));
        pose.Turn(kHead, kUp, 20.0 * Bump(f, 2, 24));
        Place(rig, pose, YawOfFacing(before) + 180.0 * round, MeetSpot(before));
        return pose;
    });
}

// After parting: from where it turned round, back the way it came, into the
// centre of the next cell.
MotionData WalkOut(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const Vec3 ahead = AheadOf(facing);
    return Author(rig, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, last, 3, Bump(f, 0, last) * 0.6 + 0.4 * (1.0 - Ease(f, 30, last)));
        Place(rig, pose, YawOfFacing(facing), ahead * ((kMeetOffset - kCellSize) * (1.0 - Travel(f, 0, last))));
        return pose;
    });
}

// The meeting names: digit 1..4 like every action, and h-in5, which the room
// gives the second of two hamsters meeting from facings 1 and 2 (it faces 2).
int MeetFacing(int k)
{
    return k == 5 ? 2 : FacingAfterDigit(k);
}

}  // namespace

std::vector<NamedMotion> MeetActions(const ActionRig& rig)
{
    std::vector<NamedMotion> motions;
    for (int k = 1; k <= 5; ++k)
        motions.push_back({ActionPath("h-in" + std::to_string(k)), Approach(rig, MeetFacing(k))});
    for (int digit = 1; digit <= 4; ++digit) {
        const int facing = FacingAfterDigit(digit);
        motions.push_back({ActionPath("nuzzle", digit), Nuzzle(rig, facing)});
        motions.push_back({ActionPath("box", digit), Box(rig, facing)});
        motions.push_back({ActionPath("sniffl", digit), SniffAside(rig, facing, 1.0)});
        motions.push_back({ActionPath("sniffr", digit), SniffAside(rig, facing, -1.0)});
        motions.push_back({ActionPath("bye", digit), Part(rig, facing)});
        motions.push_back({ActionPath("w-out", digit), WalkOut(rig, facing)});
    }
    return motions;
}
