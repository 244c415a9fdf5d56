// Up and down the ladder. A ladder stands in its cell leaning the way it faces:
// its foot lies 170 units before the cell's centre, its top 170 units past it at
// the floor of the level above, and the landing is the next cell on that level.
//
// "h-up" is played in the ladder's cell and ends at the ladder's top; the room
// then lifts the hamster one level, into the cell over the ladder that has no
// floor, and its only next action, "u-off", steps onto the landing. "h-down" is
// played in the ladder's cell below: it starts on the landing above, goes down
// head first and turns round at the foot.
#include "content/actions/action_motions.h"
#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};
// Front and hind paws, where the body tips over onto the rungs.
const Vec3 kFrontPaws{0, 0, 150};
const Vec3 kHindPaws{0, 0, -150};
// Steepness of the ladder (700 up over 340 along).
constexpr double kLadderPitch = 64.0;
// Where the body stands at the ladder's top, past the cell's centre.
constexpr double kTopStop = 344.0;

MotionData ClimbUp(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const Vec3 ahead = AheadOf(facing);
    return Author(rig, frames, 1, [&](double f) {
        // Up to the foot, then rung by rung, then level again at the top.
        const double walk = Travel(f, 0, 20);
        const double climb = Ease(f, 18, 70);
        const double tilt = Hold(f, 14, 76, 12);
        Pose pose;
        Scurry(pose, f, last, 8, 0.6 + 0.4 * Bump(f, 0, 22));
        pose.TurnAbout(kBody, kHindPaws, kSide, -kLadderPitch * 0.8 * tilt);
        Place(rig, pose, YawOfFacing(facing),
              ahead * (-700.0 + 370.0 * walk + (kTopStop + 330.0) * climb) + kUp * (kCellSize * climb));
        return pose;
    });
}

MotionData StepOff(const ActionRig& rig, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const Vec3 ahead = AheadOf(facing);
    return Author(rig, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, last, 2, Bump(f, 0, last));
        pose.Move(kBody, kUp * (18.0 * Bump(f, 2, 14)));
        Place(rig, pose, YawOfFacing(facing), ahead * ((kTopStop - kCellSize) * (1.0 - Travel(f, 0, last))));
        return pose;
    });
}

// `facing` is the facing at the end, after turning round at the foot.
MotionData ClimbDown(const ActionRig& rig, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    const Vec3 ahead = -AheadOf(facing);  // the way it goes down
    return Author(rig, frames, 1, [&](double f) {
        // Along the landing to the ladder's top (drawn on the upper level until
        // frame 30), down head first, then round at the foot.
        const double walk = Travel(f, 0, 16);
        const double down = Ease(f, 24, 60);
        const double tilt = Hold(f, 14, 66, 12);
        const double round = Ease(f, 58, last);
        Pose pose;
        Scurry(pose, f, last, 8, 0.6 + 0.4 * Bump(f, 0, 18) - 0.3 * round);
        pose.TurnAbout(kBody, kFrontPaws, kSide, kLadderPitch * 0.85 * tilt);
        const Vec3 place = ahead * (-700.0 + 370.0 * walk + 350.0 * down - 20.0 * round) +
                           kUp * (kCellSize * (1.0 - down));
        Place(rig, pose, YawOfFacing(facing) + 180.0 * (1.0 - round), place);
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
