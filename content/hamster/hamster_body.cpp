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
// Sizes below are drawn for a hamster about 480 units long; the whole figure is
// scaled so that it stands 60 to 90 pixels tall in the room.
constexpr double kFigureScale = 1.2;

const Vec3 kBodyOrigin{0, 120, 20};
const Vec3 kHindFeet{0, 8, -120};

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

    const Vec3 bodyJoint = kBodyOrigin;
    const int body = mesh.AddBone(kBody, -1, bodyJoint, bodyJoint + up * 100, bodyJoint + forward * 100);
    const Vec3 neck{0, 165, 90};
    const int head = mesh.AddBone(kHead, body, neck, neck + forward * 100, neck + up * 100);
    const Vec3 earLeft{70, 286, 140}, earRight{-70, 286, 140};
    const int earL = mesh.AddBone(kEarLeft, head, earLeft, earLeft + up * 100, earLeft + forward * 100);
    const int earR = mesh.AddBone(kEarRight, head, earRight, earRight + up * 100, earRight + forward * 100);
    const Vec3 shoulderL{64, 80, 110}, shoulderR{-64, 80, 110}, hipL{92, 80, -120}, hipR{-92, 80, -120};
    const int legFL = mesh.AddBone(kLegFrontLeft, body, shoulderL, shoulderL + down * 100, shoulderL + forward * 100);
    const int legFR = mesh.AddBone(kLegFrontRight, body, shoulderR, shoulderR + down * 100, shoulderR + forward * 100);
    const int legBL = mesh.AddBone(kLegBackLeft, body, hipL, hipL + down * 100, hipL + forward * 100);
    const int legBR = mesh.AddBone(kLegBackRight, body, hipR, hipR + down * 100, hipR + forward * 100);
    const Vec3 tailRoot{0, 116, -195};
    const int tail = mesh.AddBone(kTail, body, tailRoot, tailRoot + back * 100, tailRoot + up * 100);

    HamsterBody result;
    // A plump loaf, a little higher over the hips than over the shoulders.
    result.body = mesh.AddEllipsoid(
        body, Ellipsoid{{0, 126, -35}, PoleAxes(Unit(Vec3{0, -0.12, 1}), {1, 0, 0}), {150, 124, 185}}, 12, 9,
        kBodyTexels);
    // The head: nearly as wide as the body, with full cheeks; its pole is the nose.
    result.head = mesh.AddEllipsoid(
        head, Ellipsoid{{0, 188, 150}, PoleAxes(Unit(Vec3{0, -0.15, 1}), {1, 0, 0}), {128, 112, 118}}, 12, 9,
        kHeadTexels);
    // Round ears, thin front to back and leaning outwards; the pole faces forward.
    result.ear = mesh.AddEllipsoid(
        earL, Ellipsoid{earLeft + Vec3{14, 38, 0}, PoleAxes(Unit(Vec3{0.3, 0.15, 1}), Unit(Vec3{1, -0.45, 0})), {46, 50, 14}},
        8, 4, kEarTexels);
    mesh.AddEllipsoid(
        earR, Ellipsoid{earRight + Vec3{-14, 38, 0}, PoleAxes(Unit(Vec3{-0.3, 0.15, 1}), Unit(Vec3{-1, -0.45, 0})), {46, 50, 14}},
        8, 4, kEarTexels);
    // Small paws peeping out under the body; pole forward so the toes face ahead.
    const Mat3 pawAxes = PoleAxes(forward, {1, 0, 0});
    result.paw = mesh.AddEllipsoid(legFL, Ellipsoid{{64, 30, 122}, pawAxes, {30, 26, 36}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legFR, Ellipsoid{{-64, 30, 122}, pawAxes, {30, 26, 36}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legBL, Ellipsoid{{92, 22, -120}, pawAxes, {34, 22, 46}}, 8, 4, kPawTexels);
    mesh.AddEllipsoid(legBR, Ellipsoid{{-92, 22, -120}, pawAxes, {34, 22, 46}}, 8, 4, kPawTexels);
    // A stub of a tail.
    result.tail = mesh.AddEllipsoid(
        tail, Ellipsoid{{0, 118, -210}, PoleAxes(Unit(Vec3{0, 0.5, -1}), {1, 0, 0}), {22, 22, 24}}, 6, 3,
        kTailTexels);
    // A button nose at the tip of the head.
    result.nose = mesh.AddEllipsoid(
        head, Ellipsoid{{0, 173, 266}, PoleAxes(forward, {1, 0, 0}), {17, 13, 12}}, 6, 3, kNoseTexels);

    result.model = mesh.Build();
    for (Vec3& vertex : result.model.vertices)
        vertex = vertex * kFigureScale;
    for (BacBone& bone : result.model.bones) {
        bone.origin = bone.origin * kFigureScale;
        bone.axisPoint = bone.axisPoint * kFigureScale;
        bone.rollPoint = bone.rollPoint * kFigureScale;
    }
    return result;
}

Vec3 HamsterBodyOrigin() { return kBodyOrigin * kFigureScale; }

Vec3 HamsterHindFeet() { return kHindFeet * kFigureScale; }
