#include "content/hamster/hamster_motions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
// Size and place of the hamster in the dialogs' previews.
constexpr double kPreviewScale = 0.75;
const Vec3 kPreviewOffset{-83, -188, 83};
const Vec3 kSide{1, 0, 0};  // the hamster's left, before any turn

double Wave(double frame, double frames, double cycles, double phase = 0.0)
{
    return std::sin(2.0 * kPi * (cycles * frame / frames + phase));
}

// 0 before 0, 1 after 1, smooth in between.
double Smooth01(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// 0 at both ends of a motion, 1 in the middle: lets a motion start and end in the
// plain standing pose, so any action can follow any other.
double Envelope(double frame, int frameCount)
{
    const double s = std::sin(kPi * frame / (frameCount - 1));
    return s * s;
}

// Standing, nose along `yaw`, breathing and looking about.
Pose Standing(double yaw, double frame, int frameCount, double lookSide)
{
    const double last = frameCount - 1;
    Pose pose;
    pose.Move(kBody, {0, 2.5 * (1.0 - std::cos(2.0 * kPi * 2.0 * frame / last)), 0});
    // A glance to one side and back, and a sniff.
    const double look = Envelope(frame, frameCount);
    pose.Turn(kHead, kUp, lookSide * 14.0 * look);
    pose.Turn(kHead, kSide, 4.0 * Wave(frame, last, 3.0) * look);
    // The ears twitch once.
    const double twitch = std::exp(-std::pow((frame - last * 0.6) / 2.5, 2.0));
    pose.Turn(kEarLeft, {0, 0, 1}, -12.0 * twitch);
    pose.Turn(kEarRight, {0, 0, 1}, 12.0 * twitch);
    pose.Turn(kTail, kUp, 8.0 * Wave(frame, last, 1.0));
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

// Scurrying legs: diagonal pairs swing together, `strength` 0..1.
void Scurry(Pose& pose, double frame, double last, double cycles, double strength)
{
    const double swing = 30.0 * strength * Wave(frame, last, cycles);
    pose.Turn(kLegFrontLeft, kSide, swing);
    pose.Turn(kLegBackRight, kSide, swing);
    pose.Turn(kLegFrontRight, kSide, -swing);
    pose.Turn(kLegBackLeft, kSide, -swing);
    pose.Move(kBody, {0, 7.0 * strength * std::fabs(Wave(frame, last, cycles)), 0});
    pose.Turn(kHead, kSide, 3.0 * strength * Wave(frame, last, cycles * 2.0, 0.25));
    pose.Turn(kTail, kUp, 12.0 * strength * Wave(frame, last, cycles));
}

MotionData Stand(const Skeleton& skeleton, int facing, double lookSide)
{
    const int frames = kActionPeriod;
    return AuthorMotion(skeleton, frames, 2, [&](double frame) {
        return Standing(YawOfFacing(facing), frame, frames, lookSide);
    });
}

// One cell forward: from the centre of the cell behind to the centre of this one.
MotionData Walk(const Skeleton& skeleton, int facing)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const double yaw = YawOfFacing(facing);
    const Vec3 ahead = RotY(Radians(yaw)) * Vec3{0, 0, 1};
    return AuthorMotion(skeleton, frames, 1, [&](double frame) {
        const double t = frame / last;
        // Gentle start and stop, never standing still in between.
        const double travelled = t - 0.12 * std::sin(2.0 * kPi * t) / kPi;
        Pose pose;
        Scurry(pose, frame, last, 3.0, std::sqrt(Envelope(frame, frames)));
        pose.Turn(kBody, kUp, yaw);
        pose.Move(kBody, ahead * (-kCellSize * (1.0 - travelled)));
        return pose;
    });
}

// A quarter turn on the spot, ending in `facing`; left turns turn towards +yaw.
MotionData Turn(const Skeleton& skeleton, int facing, bool left)
{
    const int frames = kActionPeriod;
    const double last = frames - 1;
    const double end = YawOfFacing(facing);
    const double start = end + (left ? -90.0 : 90.0);
    return AuthorMotion(skeleton, frames, 1, [&](double frame) {
        const double t = std::clamp((frame - 4.0) / (last - 10.0), 0.0, 1.0);
        const double eased = t * t * (3.0 - 2.0 * t);
        Pose pose;
        Scurry(pose, frame, last, 2.0, 0.7 * std::sqrt(Envelope(frame, frames)));
        // The head leads the turn.
        pose.Turn(kHead, kUp, (left ? 1.0 : -1.0) * 16.0 * std::sin(kPi * std::clamp(t * 1.3, 0.0, 1.0)));
        pose.Turn(kBody, kUp, start + (end - start) * eased);
        return pose;
    });
}

// Sitting up on the hind feet by `pitch` degrees (0 = on all fours): the body
// rocks back about the hind feet, the head and hind paws keep level.
void SitUp(Pose& pose, double pitch)
{
    pose.TurnAbout(kBody, HamsterHindFeet(), kSide, -pitch);
    pose.Turn(kHead, kSide, pitch * 0.55);
    pose.Turn(kLegBackLeft, kSide, pitch);
    pose.Turn(kLegBackRight, kSide, pitch);
}

// Turns the figure to its facing about the upright through the body's origin,
// where the room stands it.
void Face(Pose& pose, double yaw) { pose.TurnAbout(kBody, HamsterBodyOrigin(), kUp, yaw); }

// Sits up and washes its face with both front paws.
MotionData Groom(const Skeleton& skeleton, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return AuthorMotion(skeleton, frames, 1, [&](double frame) {
        const double up = Smooth01(frame / 10.0) * Smooth01((last - frame) / 10.0);
        const double rub = Wave(frame, last, 7.0) * up;
        Pose pose;
        // Both paws come up in front of the muzzle and rub up and down.
        for (const std::string& paw : {kLegFrontLeft, kLegFrontRight}) {
            const double side = paw == kLegFrontLeft ? 1.0 : -1.0;
            pose.Turn(paw, kSide, -40.0 * up);
            pose.Move(paw, Vec3{-side * 44.0, 128.0 + 22.0 * rub, 150.0} * up);
        }
        pose.Turn(kHead, kSide, 6.0 * rub);
        pose.Turn(kHead, kUp, 5.0 * Wave(frame, last, 3.5) * up);
        pose.Turn(kEarLeft, {0, 0, 1}, -10.0 * up);
        pose.Turn(kEarRight, {0, 0, 1}, 10.0 * up);
        SitUp(pose, 32.0 * up);
        Face(pose, YawOfFacing(facing));
        return pose;
    });
}

// Rears up tall on the hind feet and sniffs the air, looking about.
MotionData Rear(const Skeleton& skeleton, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return AuthorMotion(skeleton, frames, 1, [&](double frame) {
        const double up = Smooth01(frame / 12.0) * Smooth01((last - frame) / 12.0);
        Pose pose;
        for (const std::string& paw : {kLegFrontLeft, kLegFrontRight})
            pose.Turn(paw, kSide, -30.0 * up);
        pose.Turn(kHead, kSide, 5.0 * Wave(frame, last, 9.0) * up);
        pose.Turn(kHead, kUp, 22.0 * std::sin(2.0 * kPi * frame / last) * up);
        pose.Turn(kTail, kSide, 20.0 * up);
        SitUp(pose, 55.0 * up);
        Face(pose, YawOfFacing(facing));
        return pose;
    });
}

// Eats from the tray it stands on: head down, nibbling, paws at the mouth.
MotionData Eat(const Skeleton& skeleton, int facing)
{
    const int frames = 2 * kActionPeriod;
    const double last = frames - 1;
    return AuthorMotion(skeleton, frames, 1, [&](double frame) {
        const double down = Smooth01(frame / 8.0) * Smooth01((last - frame) / 8.0);
        const double nibble = Wave(frame, last, 14.0) * down;
        Pose pose;
        pose.Turn(kHead, kSide, 24.0 * down + 4.0 * nibble);
        // The paws hold the seed at the chin.
        for (const std::string& paw : {kLegFrontLeft, kLegFrontRight}) {
            const double side = paw == kLegFrontLeft ? 1.0 : -1.0;
            pose.Turn(paw, kSide, -30.0 * down);
            pose.Move(paw, Vec3{-side * 36.0, 60.0 + 6.0 * nibble, 95.0} * down);
        }
        pose.Turn(kEarLeft, {0, 0, 1}, 6.0 * down);
        pose.Turn(kEarRight, {0, 0, 1}, -6.0 * down);
        pose.Move(kBody, {0, -6.0 * down, 0});
        Face(pose, YawOfFacing(facing));
        return pose;
    });
}

}  // namespace

int FacingAfterDigit(int digit)
{
    static constexpr int kFacing[4] = {3, 4, 1, 2};
    if (digit < 1 || digit > 4)
        throw std::invalid_argument("facing digit out of range");
    return kFacing[digit - 1];
}

double YawOfFacing(int facing)
{
    // The room turns the figure by a quarter about +Y, taking the model's +Z to
    // the world's +X (grid +x, facing 2); grid +y runs along world -Z.
    static constexpr double kYaw[4] = {90.0, 0.0, -90.0, 180.0};
    if (facing < 1 || facing > 4)
        throw std::invalid_argument("facing out of range");
    return kYaw[facing - 1];
}

std::vector<NamedMotion> HamsterMotions(const Skeleton& skeleton)
{
    std::vector<NamedMotion> motions;
    for (int digit = 1; digit <= 4; ++digit) {
        const int facing = FacingAfterDigit(digit);
        const std::string d = std::to_string(digit);
        motions.push_back({"3d/action/stand-" + d + ".TRA", Stand(skeleton, facing, digit % 2 == 0 ? 1.0 : -1.0)});
        motions.push_back({"3d/action/walk-" + d + ".TRA", Walk(skeleton, facing)});
        motions.push_back({"3d/action/turnl-" + d + ".TRA", Turn(skeleton, facing, true)});
        motions.push_back({"3d/action/turnr-" + d + ".TRA", Turn(skeleton, facing, false)});
        motions.push_back({"3d/action/groom-" + d + ".TRA", Groom(skeleton, facing)});
        motions.push_back({"3d/action/rear-" + d + ".TRA", Rear(skeleton, facing)});
        motions.push_back({"3d/action/t-eat-" + d + ".TRA", Eat(skeleton, facing)});
    }
    // The dialogs' previews draw the figure unturned, five times the room's size,
    // moved to (0, -50, -200) of the room's corner camera: the preview idle turns
    // the hamster to look straight at that camera and brings it to the middle of
    // the picture at a size that fits.
    const int previewFrames = 2 * kActionPeriod;
    motions.push_back({"3d/hamster/hamster.tra", AuthorMotion(skeleton, previewFrames, 2, [&](double frame) {
                           Pose pose = Standing(45.0, frame, previewFrames, 1.0);
                           pose.Scale(kBody, kPreviewScale);
                           pose.Move(kBody, kPreviewOffset);
                           return pose;
                       })});
    return motions;
}
