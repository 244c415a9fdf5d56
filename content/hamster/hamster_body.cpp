#include "content/hamster/hamster_body.h"

namespace {

// Texture atlas (texels of the 256 x 256 coat picture).
constexpr UvRect kBodyTexels{0, 0, 255, 111};
constexpr UvRect kHeadTexels{0, 112, 255, 207};
constexpr UvRect kEarTexels{0, 208, 63, 255};
constexpr UvRect kPawTexels{64, 208, 127, 255};
constexpr UvRect kTailTexels{128, 208, 191, 255};
constexpr UvRect kNoseTexels{192, 208, 255, 255};

// Axes whose local Z (the ellipsoid's pole) points along `pole` and whose local
// X lies along `side` (made perpendicular).
Mat3 PoleAxes(const Vec3& pole, const Vec3& side)
{
    const Vec3 z = Unit(pole);
    const Vec3 x = Unit(side - z * Dot(side, z));
    return MatFromColumns(x, Cross(z, x), z);
}

}  // namespace

HamsterBody BuildHamsterBody()
{
    using namespace hamster_bone;
    MeshBuilder mesh;
    const Vec3 up{0, 1, 0}, forward{0, 0, 1}, down{0, -1, 0}, back{0, 0, -1};

    const Vec3 bodyJoint = hamster_joint::kBody;
    const int body = mesh.AddBone(kBody, -1, bodyJoint, bodyJoint + up * 100, bodyJoint + forward * 100);
    const Vec3 neck = hamster_joint::kNeck;
    const int head = mesh.AddBone(kHead, body, neck, neck + forward * 100, neck + up * 100);
    const Vec3 earLeft{72, 292, 128}, earRight{-72, 292, 128};
    const int earL = mesh.AddBone(kEarLeft, head, earLeft, earLeft + up * 100, earLeft + forward * 100);
    const int earR = mesh.AddBone(kEarRight, head, earRight, earRight + up * 100, earRight + forward * 100);
    const Vec3 shoulderL{66, 80, 105}, shoulderR{-66, 80, 105}, hipL{92, 80, -120}, hipR{-92, 80, -120};
    const int legFL = mesh.AddBone(kLegFrontLeft, body, shoulderL, shoulderL + down * 100, shoulderL + forward * 100);
    const int legFR = mesh.AddBone(kLegFrontRight, body, shoulderR, shoulderR + down * 100, shoulderR + forward * 100);
    const int legBL = mesh.AddBone(kLegBackLeft, body, hipL, hipL + down * 100, hipL + forward * 100);
    const int legBR = mesh.AddBone(kLegBackRight, body, hipR, hipR + down * 100, hipR + forward * 100);
    const Vec3 tailRoot{0, 120, -195};
    const int tail = mesh.AddBone(kTail, body, tailRoot, tailRoot + back * 100, tailRoot + up * 100);

    HamsterBody result;
    // A plump loaf, a little higher over the hips than over the shoulders.
    result.body = mesh.AddEllipsoid(
        body, Ellipsoid{{0, 135, -35}, PoleAxes(Unit(Vec3{0, -0.12, 1}), {1, 0, 0}), {150, 128, 185}}, 12, 9,
        kBodyTexels);
    // The head: nearly as wide as the body, with full cheeks; its pole is the nose.
    result.head = mesh.AddEllipsoid(
        head, Ellipsoid{{0, 195, 150}, PoleAxes(Unit(Vec3{0, -0.15, 1}), {1, 0, 0}), {128, 112, 118}}, 12, 9,
        kHeadTexels);
    // Round ears, thin front to back and leaning outwards; the pole faces forward.
    result.ear = mesh.AddEllipsoid(
        earL, Ellipsoid{earLeft + Vec3{10, 22, 0}, PoleAxes(Unit(Vec3{0.25, 0.1, 1}), Unit(Vec3{1, -0.55, 0})), {44, 40, 13}},
        8, 4, kEarTexels);
    mesh.AddEllipsoid(
        earR, Ellipsoid{earRight + Vec3{-10, 22, 0}, PoleAxes(Unit(Vec3{-0.25, 0.1, 1}), Unit(Vec3{-1, -0.55, 0})), {44, 40, 13}},
        8, 4, kEarTexels);
    // Small paws peeping out under the body; pole forward so the toes face ahead.
    const Mat3 pawAxes = PoleAxes(forward, {1, 0, 0});
    result.paw = mesh.AddEllipsoid(legFL, Ellipsoid{{66, 24, 140}, pawAxes, {28, 22, 34}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legFR, Ellipsoid{{-66, 24, 140}, pawAxes, {28, 22, 34}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legBL, Ellipsoid{{92, 22, -120}, pawAxes, {34, 22, 46}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legBR, Ellipsoid{{-92, 22, -120}, pawAxes, {34, 22, 46}}, 8, 4, kPawTexels);
    // A stub of a tail.
    result.tail = mesh.AddEllipsoid(
        tail, Ellipsoid{{0, 122, -215}, PoleAxes(Unit(Vec3{0, 0.4, -1}), {1, 0, 0}), {20, 20, 30}}, 6, 3,
        kTailTexels);
    // A button nose at the tip of the head.
    result.nose = mesh.AddEllipsoid(
        head, Ellipsoid{{0, 180, 266}, PoleAxes(forward, {1, 0, 0}), {17, 13, 12}}, 6, 3, kNoseTexels);

    result.model = mesh.Build();
    return result;
}
