/*
 * Builds and combines matrix-plus-translation transforms, including a camera looking at a point
 * and a bone turned onto a direction.
 */
#include "engine/transform.h"

#include <cmath>
#include <limits>

bool operator==(const CTransform& a, const CTransform& b) { return a.m == b.m && a.t == b.t; }

// Follows from a.m * (b.m * p + b.t) + a.t.
CTransform operator*(const CTransform& a, const CTransform& b) { return {a.m * b.m, a.m * b.t + a.t}; }

CTransform RigidInverse(const CTransform& a)
{
    const CMatrix3 mt = Transpose(a.m);
    return {mt, -(mt * a.t)};
}

CVector3 TransformPoint(const CTransform& a, const CVector3& p) { return a.m * p + a.t; }

CTransform LookAt(const CVector3& eye, const CVector3& target, float roll)
{
    CVector3 d = target - eye;
    // With eye equal to target this yields +Z, so the matrix stays defined.
    Normalize(d);
    const float h = d.x * d.x + d.z * d.z;
    CMatrix3 m;
    // h is the squared horizontal part of d; near vertical it approaches zero and k would blow up.
    if (h > 1e-5f) {
        const float k = 1.0f / std::sqrt(h);
        m = {{{-k * d.z, k * d.x * d.y, d.x}, {0.0f, -k * h, d.y}, {k * d.x, k * d.y * d.z, d.z}}};
    } else {
        // The determinant is s * d.y, so matching the signs keeps it positive and avoids a
        // mirrored view.
        const float s = d.y < 0.0f ? -1.0f : 1.0f;
        m = {{{-1.0f, 0.0f, d.x}, {0.0f, 0.0f, d.y}, {0.0f, s, d.z}}};
    }
    if (roll != 0.0f)
        m = AxisAngleRotation(d, roll) * m;
    return {m, eye};
}

CTransform BoneLocalTransform(const CVector3& translation, const CVector3& scale, const CVector3& direction,
                              float roll)
{
    const CVector3& d = direction;
    const float xx = d.x * d.x;
    const float yy = d.y * d.y;
    CMatrix3 r;
    // A sideways part too small for its square to be a normal float would
    // overflow t near -Z (NaN and infinity in the matrix): such a direction is
    // on the axis.
    if (xx + yy >= std::numeric_limits<float>::min()) {
        // For a unit d this equals 1 / (1 + d.z): (0.6, 0, 0.8) gives 0.2 / 0.36, about 0.556.
        const float t = (1.0f - d.z) / (xx + yy);
        r = {{{d.z + yy * t, -d.x * d.y * t, d.x}, {-d.x * d.y * t, d.z + xx * t, d.y}, {-d.x, -d.y, d.z}}};
    } else {
        // On +Z this is the identity; on -Z it is a half turn about X.
        r = {{{1.0f, 0.0f, 0.0f}, {0.0f, d.z, 0.0f}, {0.0f, 0.0f, d.z}}};
    }
    if (roll != 0.0f)
        r = r * RotationZ(roll);
    if (!(scale == CVector3{1.0f, 1.0f, 1.0f}))
        r = MatrixTimesScale(r, scale);
    return {r, translation};
}
