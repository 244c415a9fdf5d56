#pragma once

#include "engine/vector3.h"

// Nine 32-bit floats, row-major, acting on column vectors: p' = M p. The columns of
// a rotation are the images of the X, Y and Z axes.
struct CMatrix3 {
    float m[3][3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
};

inline constexpr CMatrix3 g_identityMatrix{{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};

bool operator==(const CMatrix3& a, const CMatrix3& b);
CMatrix3 operator*(const CMatrix3& a, const CMatrix3& b);
CVector3 operator*(const CMatrix3& a, const CVector3& v);
CMatrix3 Transpose(const CMatrix3& a);

// a x diag(s): column j of a multiplied by component j of s.
CMatrix3 MatrixTimesScale(const CMatrix3& a, const CVector3& s);

CMatrix3 RotationY(float angle);
CMatrix3 RotationZ(float angle);

// Rotation by angle about axis n (Rodrigues form); n is used as passed.
CMatrix3 AxisAngleRotation(const CVector3& n, float angle);

// Angle between two unit vectors in [0, pi]; never NaN.
float AngleBetween(const CVector3& a, const CVector3& b);

// Rotation turning unit vector a onto unit vector b.
CMatrix3 RotationBetween(const CVector3& a, const CVector3& b);
