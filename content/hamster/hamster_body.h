#pragma once

// The hamster's body model: a round low-poly figure with a big head, ears, four
// paws and a stub tail, each part carried by its own bone. It faces +Z and stands
// on y = 0; +X is its left side.

#include <string>

#include "content/kit/mesh_builder.h"
#include "content/kit/model_writer.h"

// Where each part lies in the coat texture, so the painter can colour texels by
// the point of the body they land on. The part shapes keep the units they were
// drawn in; the model itself is scaled up to the room's size.
struct HamsterBody {
    BacModel model;
    EllipsoidTexels body;
    EllipsoidTexels head;
    EllipsoidTexels ear;   // both ears share one picture (in the left ear's place)
    EllipsoidTexels paw;   // all four paws share one picture
    EllipsoidTexels tail;
    EllipsoidTexels nose;
};

inline constexpr int kCoatTextureSize = 256;

// Bone names, shared by the model and its motions.
namespace hamster_bone {
inline const std::string kBody = "body";
inline const std::string kHead = "head";
inline const std::string kEarLeft = "ear_l";
inline const std::string kEarRight = "ear_r";
inline const std::string kLegFrontLeft = "leg_fl";
inline const std::string kLegFrontRight = "leg_fr";
inline const std::string kLegBackLeft = "leg_bl";
inline const std::string kLegBackRight = "leg_br";
inline const std::string kTail = "tail";
}  // namespace hamster_bone

HamsterBody BuildHamsterBody();

// Points motions turn the whole figure about, in model units: the body's origin
// (where it turns to a facing) and the middle of the hind feet (where it rocks
// back to sit up).
Vec3 HamsterBodyOrigin();
Vec3 HamsterHindFeet();
