#include "content/desktop/desktop_motions.h"

#include <cmath>

#include "content/actions/action_rig.h"
#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};  // the hamster's left
const Vec3 kAhead{0, 0, 1};

// The last step of every pose: the whole figure shrunk about its body and
// set back on the ground. `size` 1 is the desktop size.
void Shrink(Pose& pose, double size = 1.0)
{
    const double factor = kDesktopScale * size;
    pose.Scale(kBody, factor);
    pose.Move(kBody, {0, -(1.0 - factor) * HamsterBodyOrigin().y, 0});
}

// Looking about while standing: a glance to each side and a sniff.
void LookAbout(Pose& pose, double frame, double frames)
{
    pose.Turn(kHead, kUp, 18.0 * Wave(frame, frames, 1.0) * Bump(frame, 0, frames));
    pose.Turn(kHead, kSide, 4.0 * Wave(frame, frames, 4.0) * Bump(frame, 0, frames));
}

MotionData Stand(const Skeleton& skeleton)
{
    const int frames = 40;
    return AuthorMotion(skeleton, frames, 2, [&](double f) {
        Pose pose;
        Breathe(pose, f, frames - 1, 2.0, 28.0);
        LookAbout(pose, f, frames - 1);
        pose.Turn(kTail, kUp, 8.0 * Wave(f, frames - 1, 1.0));
        Shrink(pose);
        return pose;
    });
}

// Scurrying on the spot; `lean` tilts the head into a curve.
MotionData Walk(const Skeleton& skeleton, double lean)
{
    const int frames = 20;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, frames - 1, 2.0, 1.0);
        pose.Turn(kHead, kUp, lean);
        Shrink(pose);
        return pose;
    });
}

// Paws shuffling while the program turns the figure; the head leads.
MotionData Turn(const Skeleton& skeleton, double side)
{
    const int frames = 20;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, frames - 1, 2.0, 0.6);
        pose.Turn(kHead, kUp, side * 20.0 * Bump(f, 0, frames - 1));
        Shrink(pose);
        return pose;
    });
}

// Pops out of nothing: grows from a dot with a little bounce, then looks about.
MotionData Appear(const Skeleton& skeleton)
{
    const int frames = 40;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        const double grow = Ease(f, 0, 14);
        const double bounce = 1.0 + 0.12 * Bump(f, 10, 22);
        Pose pose;
        Breathe(pose, f, frames - 1, 2.0, 30.0);
        LookAbout(pose, std::max(0.0, f - 16.0), frames - 17);
        Shrink(pose, std::max(0.02, grow * bounce));
        return pose;
    });
}

// Curls up and sleeps: body low, head tucked, slow breathing.
MotionData Sleep(const Skeleton& skeleton)
{
    const int frames = 80;
    return AuthorMotion(skeleton, frames, 2, [&](double f) {
        const double down = Hold(f, 0, frames - 1, 12);
        Pose pose;
        pose.Turn(kHead, kSide, 26.0 * down);
        pose.Turn(kHead, kUp, 25.0 * down);
        for (const std::string& leg : {kLegFrontLeft, kLegFrontRight, kLegBackLeft, kLegBackRight})
            pose.Turn(leg, kSide, (leg == kLegBackLeft || leg == kLegBackRight ? -60.0 : 60.0) * down);
        pose.Turn(kEarLeft, {0, 0, 1}, 18.0 * down);
        pose.Turn(kEarRight, {0, 0, 1}, -18.0 * down);
        pose.Turn(kTail, kUp, 30.0 * down);
        pose.Move(kBody, {0, -30.0 * down + 3.0 * down * (1.0 - std::cos(2.0 * kPi * 3.0 * f / (frames - 1))), 0});
        Shrink(pose);
        return pose;
    });
}

// Sits up and washes its face.
MotionData Groom(const Skeleton& skeleton)
{
    const int frames = 60;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        const double up = Hold(f, 0, frames - 1, 10);
        const double rub = Wave(f, frames - 1, 6.0) * up;
        Pose pose;
        PawsUp(pose, up * (0.8 + 0.2 * rub));
        pose.Turn(kHead, kSide, 8.0 * rub);
        Rear(pose, 35.0 * up);
        Shrink(pose);
        return pose;
    });
}

// Rears up tall and sniffs the air, looking about.
MotionData RearUp(const Skeleton& skeleton)
{
    const int frames = 60;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        const double up = Hold(f, 0, frames - 1, 12);
        Pose pose;
        for (const std::string& paw : {kLegFrontLeft, kLegFrontRight}) pose.Turn(paw, kSide, -35.0 * up);
        pose.Turn(kHead, kSide, 5.0 * Wave(f, frames - 1, 8.0) * up);
        pose.Turn(kHead, kUp, 24.0 * Wave(f, frames - 1, 1.0) * up);
        pose.Turn(kTail, kSide, 20.0 * up);
        Rear(pose, 55.0 * up);
        Shrink(pose);
        return pose;
    });
}

// Held up by the mouse: legs paddling in the air, body swinging.
MotionData Dangle(const Skeleton& skeleton)
{
    const int frames = 20;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        Pose pose;
        Scurry(pose, f, frames - 1, 3.0, 1.0);
        pose.Turn(kBody, kAhead, 8.0 * Wave(f, frames - 1, 1.0));
        pose.Move(kBody, {0, 60.0, 0});
        Shrink(pose);
        return pose;
    });
}

// Says goodbye: sits up, waves a paw, and shrinks away to nothing.
MotionData Goodbye(const Skeleton& skeleton)
{
    const int frames = 40;
    return AuthorMotion(skeleton, frames, 1, [&](double f) {
        const double up = Ease(f, 0, 8);
        Pose pose;
        pose.Turn(kLegFrontRight, kSide, -120.0 * up);
        pose.Turn(kLegFrontRight, {0, 0, 1}, -25.0 * up * (1.0 + Wave(f, frames - 1, 4.0)));
        pose.Turn(kHead, kUp, -10.0 * up);
        Rear(pose, 40.0 * up);
        Shrink(pose, std::max(0.02, 1.0 - Ease(f, 26, frames - 1)));
        return pose;
    });
}

}  // namespace

std::vector<DesktopMotion> DesktopMotions(const Skeleton& skeleton)
{
    return {
        {"stand", Stand(skeleton)},     {"walk", Walk(skeleton, 0.0)},  {"curve", Walk(skeleton, 12.0)},
        {"turnl", Turn(skeleton, 1.0)}, {"turnr", Turn(skeleton, -1.0)}, {"appear", Appear(skeleton)},
        {"sleep", Sleep(skeleton)},     {"groom", Groom(skeleton)},     {"rear", RearUp(skeleton)},
        {"dangle", Dangle(skeleton)},   {"bye", Goodbye(skeleton)},
    };
}
