/*
 * Builds still hamster poses by recording turns, moves and scales per named bone in a fresh Pose.
 * Each function shapes legs, head, ears or tail first and ends by turning the body about the
 * vertical by yaw, which carries the whole animal round. Angles are degrees; mirrored limbs take
 * opposite signs about the ahead axis and equal signs about the side axis.
 */
#include "content/scenes/hamster_poses.h"

#include "content/hamster/hamster_body.h"

namespace {

using namespace hamster_bone;

const Vec3 kUp{0, 1, 0};
const Vec3 kSide{1, 0, 0};  // the hamster's left
const Vec3 kAhead{0, 0, 1};

// Both legs of a pair swung about the hamster's side axis (negative swings
// forward).
void SwingPair(Pose& pose, const std::string& left, const std::string& right, double degrees)
{
    pose.Turn(left, kSide, degrees);
    pose.Turn(right, kSide, degrees);
}

}  // namespace

Pose HoldingPose(double yaw)
{
    Pose pose;
    SwingPair(pose, kLegFrontLeft, kLegFrontRight, -70.0);
    pose.Turn(kLegFrontLeft, kAhead, 12.0);
    pose.Turn(kLegFrontRight, kAhead, -12.0);
    // The hind legs swing back almost as far as the body tips up: 55 - 52 leaves them about 3
    // degrees from upright.
    SwingPair(pose, kLegBackLeft, kLegBackRight, 55.0);
    pose.Turn(kHead, kSide, 28.0);
    pose.Turn(kTail, kSide, 30.0);
    pose.Turn(kBody, kSide, -52.0);
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

Pose NursingPose(double yaw)
{
    Pose pose;
    // Short legs go with the lowered body below: shrinking them without the drop would leave her
    // hovering.
    for (const std::string& leg : {kLegFrontLeft, kLegFrontRight, kLegBackLeft, kLegBackRight})
        pose.Scale(leg, 0.6);
    pose.Turn(kHead, kSide, 16.0);
    pose.Turn(kHead, kUp, 24.0);
    pose.Turn(kHead, kAhead, 10.0);
    pose.Turn(kEarLeft, kSide, -12.0);
    pose.Turn(kEarRight, kSide, -12.0);
    pose.Turn(kEarRight, kUp, 40.0);
    pose.Move(kBody, {0, -30, 0});
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

Pose SleepingPose(double yaw)
{
    Pose pose;
    // Legs are shorter than in NursingPose and the body drops further, 40 units instead of 30, to
    // lie flat.
    for (const std::string& leg : {kLegFrontLeft, kLegFrontRight, kLegBackLeft, kLegBackRight})
        pose.Scale(leg, 0.45);
    pose.Turn(kHead, kSide, 26.0);
    pose.Turn(kHead, kAhead, 14.0);
    // Small relaxed ears, leaning forward over the bowed head.
    pose.Scale(kEarLeft, 0.8);
    pose.Scale(kEarRight, 0.8);
    pose.Turn(kEarLeft, kSide, 20.0);
    pose.Turn(kEarRight, kSide, 20.0);
    // The far ear (the camera sees the left side) turned to show its face.
    pose.Turn(kEarRight, kUp, 50.0);
    pose.Turn(kTail, kUp, 25.0);
    pose.Move(kBody, {0, -40, 0});
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

// Diagonal legs move together: front left and back right reach forward while the other two push
// back.
Pose WalkingPose(double yaw)
{
    Pose pose;
    pose.Turn(kLegFrontLeft, kSide, -28.0);
    pose.Turn(kLegBackRight, kSide, -28.0);
    pose.Turn(kLegFrontRight, kSide, 28.0);
    pose.Turn(kLegBackLeft, kSide, 28.0);
    pose.Turn(kTail, kUp, 12.0);
    pose.Turn(kHead, kSide, -6.0);
    pose.Move(kBody, {0, 6, 0});
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

Pose StretchingPose(double yaw)
{
    Pose pose;
    SwingPair(pose, kLegFrontLeft, kLegFrontRight, -60.0);
    pose.Turn(kLegFrontLeft, kAhead, 55.0);
    pose.Turn(kLegFrontRight, kAhead, -55.0);
    // As in HoldingPose, 70 nearly cancels the body's -68, keeping the hind legs upright.
    SwingPair(pose, kLegBackLeft, kLegBackRight, 70.0);
    pose.Turn(kHead, kSide, 30.0);
    pose.Turn(kEarLeft, kAhead, 10.0);
    pose.Turn(kEarRight, kAhead, -10.0);
    pose.Turn(kBody, kSide, -68.0);
    pose.Turn(kBody, kUp, yaw);
    return pose;
}

Pose StandingPose(double yaw)
{
    Pose pose;
    pose.Turn(kHead, kSide, -10.0);
    pose.Turn(kHead, kAhead, 8.0);
    pose.Turn(kTail, kSide, -20.0);
    pose.Turn(kBody, kUp, yaw);
    return pose;
}
