/*
 * Supplies the 3x3 matrix arithmetic behind the engine's transforms and builds rotations from
 * angles, axes and pairs of directions. RotationBetween ties the pieces together: AngleBetween
 * gives the amount of turn, a cross product or a substitute gives the axis, and AxisAngleRotation
 * makes the matrix. The functions share no state and return new values.
 */
#include "engine/matrix3.h"

#include <cmath>

bool operator==(const CMatrix3& a, const CMatrix3& b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (a.m[r][c] != b.m[r][c])
                return false;
    return true;
}

CMatrix3 operator*(const CMatrix3& a, const CMatrix3& b)
{
    CMatrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
    return out;
}

CVector3 operator*(const CMatrix3& a, const CVector3& v)
{
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

CMatrix3 Transpose(const CMatrix3& a)
{
    CMatrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = a.m[c][r];
    return out;
}

CMatrix3 MatrixTimesScale(const CMatrix3& a, const CVector3& s)
{
    CMatrix3 out;
    for (int r = 0; r < 3; ++r) {
        out.m[r][0] = a.m[r][0] * s.x;
        out.m[r][1] = a.m[r][1] * s.y;
        out.m[r][2] = a.m[r][2] * s.z;
    }
    return out;
}

CMatrix3 RotationY(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{{c, 0.0f, s}, {0.0f, 1.0f, 0.0f}, {-s, 0.0f, c}}};
}

CMatrix3 RotationZ(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{{c, -s, 0.0f}, {s, c, 0.0f}, {0.0f, 0.0f, 1.0f}}};
}

CMatrix3 AxisAngleRotation(const CVector3& n, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // With n = (0, 0, 1) the terms reduce to RotationZ(angle). The result is a pure rotation only
    // when n has unit length.
    const float k = 1.0f - c;
    const float x = n.x;
    const float y = n.y;
    const float z = n.z;
    return {{{c + k * x * x, k * x * y - s * z, k * x * z + s * y},
             {k * x * y + s * z, c + k * y * y, k * y * z - s * x},
             {k * x * z - s * y, k * y * z + s * x, c + k * z * z}}};
}

float AngleBetween(const CVector3& a, const CVector3& b)
{
    // Rounding can carry the dot product of unit vectors slightly past 1, and the square root
    // below would then be NaN, hence the clamp.
    float d = Dot(a, b);
    if (d > 1.0f)
        d = 1.0f;
    if (d < -1.0f)
        d = -1.0f;
    // (1 + d)(1 - d) is the squared sine. Taking atan2 of sine and cosine stays accurate near 0
    // and pi, where acos loses precision.
    return std::atan2(std::sqrt((1.0f + d) * (1.0f - d)), d);
}

namespace {

// Axis for a half turn away from a: perpendicular to a, built from X (or from Y
// when a lies along X).
CVector3 HalfTurnAxis(const CVector3& a)
{
    if (std::fabs(1.0f - std::fabs(a.x)) < 1e-5f)
        return {-a.z, 0.0f, a.x};
    return {0.0f, a.z, -a.y};
}

} // namespace

CMatrix3 RotationBetween(const CVector3& a, const CVector3& b)
{
    const float theta = AngleBetween(a, b);
    if (theta < 1e-5f)
        return g_identityMatrix;
    // Within about 1e-5 of pi the cross product is almost zero and its direction is mostly
    // rounding noise. In the ordinary case a = X and b = Z give axis (0, -1, 0) and a quarter
    // turn.
    CVector3 axis = theta > 3.1415827f ? HalfTurnAxis(a) : Cross(a, b);
    if (Length(axis) == 0.0f) {
        // Parallel vectors whose angle rounding kept away from 0 or pi: the cross
        // product has no direction, so decide by the sign of the dot product.
        if (Dot(a, b) >= 0.0f)
            return g_identityMatrix;
        axis = HalfTurnAxis(a);
    }
    return AxisAngleRotation(Normalize(axis), theta);
}
