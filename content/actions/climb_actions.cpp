// Up and down the ladder. A ladder stands in its cell leaning the way it faces
// (content/objects/ladder_shape.h): its foot lies behind the cell's centre, its
// top at the edge of the landing, the next cell on the level above.
//
// "h-up" is played in the ladder's cell and ends at the ladder's top; the room
// then lifts the hamster one level, into the cell over the ladder that has no
// floor, and its only next action, "u-off", steps onto the landing. "h-down" is
// played in the cell before the ladder's foot: it starts on the landing above,
// goes down head first, steps off and turns round to face the ladder.
#include <utility>
#include <vector>

#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"
#include "content/objects/ladder_shape.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};
// Front and hind paws: the body tips over onto the rungs about them, so each
// stays on its path along the floor and the rails whatever the tilt.
const Vec3 kFrontPaws{0, 0, 150};
const Vec3 kHindPaws = HamsterHindFeet();
using ladder_shape::kFootAlong;
using ladder_shape::kTopAlong;
// The body lies along the rails while on them.
const double kLadderPitch = ladder_shape::PitchDegrees();

// Where `paws` (a rest-pose point) stands relative to the body's placement once
// the body is turned to `yaw`.
Vec3 PawOffset(const ActionRig& rig, const Vec3& paws, double yaw)
{
    return RotY(Radians(yaw)) * (paws - rig.bodyOrigin) + rig.bodyOrigin;
}

// A point along a path of (frame, point) keys, eased between keys.
Vec3 Along(const std::vector<std::pair<double, Vec3>>& keys, double f)
{
    Vec3 at = keys.front().second;
    for (size_t k = 1; k < keys.size(); ++k)
        at = at + (keys[k].second - keys[k - 1].second) * Ease(f, keys[k - 1].first, keys[k].first);
    return at;
}

// Where paws that stand `paws.y` above the floor are on the ladder's top and foot.
Vec3 LadderTop(const Vec3& ahead, const Vec3& paws) { return ahead * kTopAlong + kUp * (kCellSize + paws.y); }
Vec3 LadderFoot(const Vec3& ahead, const Vec3& paws) { return ahead * kFootAlong + kUp * paws.y; }

// Where the climb ends, relative to the ladder's cell: hind paws at the top.
Vec3 ClimbEnd(const ActionRig& rig, int facing)
{
    return LadderTop(AheadOf(facing), kHindPaws) - PawOffset(rig, kHindPaws, YawOfFacing(facing));
}

MotionData ClimbUp(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const double yaw = YawOfFacing(facing);
    const Vec3 ahead = AheadOf(facing);
    const Vec3 hind = PawOffset(rig, kHindPaws, yaw);
    // Up to the ladder, hind paws to its foot while the front climbs, rung by
    // rung to the top, and level again on the landing.
    const std::vector<std::pair<double, Vec3>> path = {
        {0, ahead * -kCellSize + hind}, {20, ahead * -330.0 + hind}, {34, LadderFoot(ahead, kHindPaws)}, {66, LadderTop(ahead, kHindPaws)}};
    return Author(rig, frames, 1, [&](double f) {
        const double tilt = Ease(f, 18, 34) * (1.0 - Ease(f, 60, 74));
        Pose pose;
        Scurry(pose, f, last, 9, 0.5 + 0.5 * Bump(f, 0, 24) - 0.4 * Ease(f, 66, last));
        pose.TurnAbout(kBody, kHindPaws, kSide, -kLadderPitch * tilt);
        Place(rig, pose, yaw, Along(path, f) - hind);
        return pose;
    });
}

MotionData StepOff(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const Vec3 start = ClimbEnd(rig, facing) - AheadOf(facing) * kCellSize - kUp * kCellSize;
    return Author(rig, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, last, 2, Bump(f, 0, last));
        pose.Move(kBody, kUp * (18.0 * Bump(f, 2, 14)));
        Place(rig, pose, YawOfFacing(facing), start * (1.0 - Travel(f, 0, last)));
        return pose;
    });
}

// `facing` is the facing at the end, after turning round at the foot. Played
// in the cell before the ladder's foot, where the climb up begins: the ladder
// fills its own cell.
MotionData ClimbDown(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const double yaw = YawOfFacing(facing) + 180.0;  // while going down
    const Vec3 ahead = -AheadOf(facing);
    const Vec3 front = PawOffset(rig, kFrontPaws, yaw);
    const Vec3 ladder = ahead * -kCellSize;  // the ladder's cell, relative to this one
    // Along the landing to the ladder's top (drawn on the upper level until
    // frame 30), tipping over head first, down the rails, off at the foot and
    // on into the middle of the cell, then round to face the ladder.
    const std::vector<std::pair<double, Vec3>> path = {
        {0, ladder + ahead * -kCellSize + kUp * kCellSize + front},
        {18, ladder + LadderTop(-ahead, kFrontPaws) - ahead * 20.0},
        {52, ladder + LadderFoot(-ahead, kFrontPaws) + ahead * 10.0},
        {70, ahead * -40.0 + kUp * kFrontPaws.y}};
    return Author(rig, frames, 1, [&](double f) {
        const double tilt = Ease(f, 16, 30) * (1.0 - Ease(f, 46, 58));
        const double round = Ease(f, 64, last);
        Pose pose;
        Scurry(pose, f, last, 9, 0.5 + 0.5 * Bump(f, 0, 18) + 0.4 * Bump(f, 52, 70) - 0.2 * round);
        pose.TurnAbout(kBody, kFrontPaws, kSide, kLadderPitch * tilt);
        const Vec3 place = Along(path, f) - front;
        Place(rig, pose, yaw + 180.0 * round, place * (1.0 - round));
        return pose;
    });
}

}  // namespace

std::vector<NamedMotion> ClimbActions(const ActionRig& rig)
{
    std::vector<NamedMotion> motions;
    for (int digit = 1; digit <= 4; ++digit) {
        const int facing = FacingAfterDigit(digit);
        motions.push_back({ActionPath("h-up", digit), ClimbUp(rig, facing)});
        motions.push_back({ActionPath("u-off", digit), StepOff(rig, facing)});
        motions.push_back({ActionPath("h-down", digit), ClimbDown(rig, facing)});
    }
    return motions;
}
