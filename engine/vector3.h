#pragma once

#include <cmath>

// Three 32-bit floats: points, directions, scale factors and translations alike.
struct CVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline constexpr CVector3 g_zeroVector{0.0f, 0.0f, 0.0f};

inline CVector3 operator+(const CVector3& a, const CVector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline CVector3 operator-(const CVector3& a, const CVector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline CVector3 operator-(const CVector3& a) { return {-a.x, -a.y, -a.z}; }
inline CVector3 operator*(const CVector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline bool operator==(const CVector3& a, const CVector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline float Dot(const CVector3& a, const CVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline CVector3 Cross(const CVector3& a, const CVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const CVector3& a) { return std::sqrt(Dot(a, a)); }

// Divides the vector by its length in place and returns it. A vector too short to
// have a direction (zero, or so small its length underflows) becomes +Z, the rest
// direction of every bone, so no NaN reaches a pose.
inline CVector3& Normalize(CVector3& a)
{
    const float length = Length(a);
    if (length == 0.0f)
        a = {0.0f, 0.0f, 1.0f};
    else
        a = {a.x / length, a.y / length, a.z / length};
    return a;
}

// Normalised copy.
inline CVector3 Normalized(CVector3 a) { return Normalize(a); }
