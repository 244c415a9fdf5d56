#pragma once

#include "engine/matrix3.h"
#include "engine/vector3.h"

// A rigid transform: p -> M p + t. A * B applies B first, then A.
struct CTransform {
    CMatrix3 m = g_identityMatrix;
    CVector3 t = g_zeroVector;
};

inline constexpr CTransform g_identityTransform{g_identityMatrix, g_zeroVector};

bool operator==(const CTransform& a, const CTransform& b);
CTransform operator*(const CTransform& a, const CTransform& b);

// (M^T, -(M^T t)): the true inverse only when M is orthonormal.
CTransform RigidInverse(const CTransform& a);

CVector3 TransformPoint(const CTransform& a, const CVector3& p);

// Transform placed at the eye whose +Z axis points at the target; a level view has
// its second column (0, -1, 0), so screen y runs down the world's Y axis.
CTransform LookAt(const CVector3& eye, const CVector3& target, float roll);

// R(+Z onto direction) x RotationZ(roll) x diag(scale), then the translation.
// direction must be a unit vector.
CTransform BoneLocalTransform(const CVector3& translation, const CVector3& scale, const CVector3& direction,
                              float roll);
