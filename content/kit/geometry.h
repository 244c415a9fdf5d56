/*
 * Provides the vector and 3x3 matrix arithmetic that shapes and poses are computed with, as inline
 * functions that return new values and leave their arguments alone. Matrices multiply column
 * vectors from the left, so in a product the right-hand factor acts first. Lengths, unit vectors
 * and the products build on Dot and the operators, and the three axis turns go through
 * AxisRotation. Angles are in radians; Radians converts from degrees.
 */
#pragma once

#include <cmath>

// Double-precision helpers for the generators. The files store 32-bit floats;
// authoring works in doubles so that rounding happens once, when a file is written.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(double s, const Vec3& a) { return a * s; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
// The vector must not have zero length: the division would then yield components that are not
// finite. Callers check or guarantee this beforehand.
inline Vec3 Unit(const Vec3& a) { return a * (1.0 / Length(a)); }
// t is not clamped: 0 gives a, 1 gives about b, and values outside that range extrapolate along
// the line.
inline Vec3 Lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }

// Row-major 3x3 matrix acting on column vectors.
struct Mat3 {
    // Starts as the identity, so Mat3{} serves as "not rotated".
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 Column(int j) const { return {m[0][j], m[1][j], m[2][j]}; }
};

inline Mat3 operator*(const Mat3& a, const Mat3& b)
{
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

inline Vec3 operator*(const Mat3& a, const Vec3& v)
{
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

// For a pure rotation the transpose is also the inverse, which spares a general matrix inversion.
inline Mat3 Transposed(const Mat3& a)
{
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[j][i];
    return r;
}

inline Mat3 MatFromColumns(const Vec3& x, const Vec3& y, const Vec3& z)
{
    Mat3 r;
    r.m[0][0] = x.x, r.m[0][1] = y.x, r.m[0][2] = z.x;
    r.m[1][0] = x.y, r.m[1][1] = y.y, r.m[1][2] = z.y;
    r.m[2][0] = x.z, r.m[2][1] = y.z, r.m[2][2] = z.z;
    return r;
}

// Rotation by angle (radians) about a unit axis, right-handed.
inline Mat3 AxisRotation(const Vec3& n, double a)
{
    // The axis must have length 1, or the result also scales and shears. For a quarter turn about
    // Z, c = 0, s = 1 and k = 1, so m[1][0] = 1 and m[0][1] = -1: +X goes to +Y.
    const double c = std::cos(a), s = std::sin(a), k = 1.0 - c;
    Mat3 r;
    r.m[0][0] = c + k * n.x * n.x, r.m[0][1] = k * n.x * n.y - s * n.z, r.m[0][2] = k * n.x * n.z + s * n.y;
    r.m[1][0] = k * n.x * n.y + s * n.z, r.m[1][1] = c + k * n.y * n.y, r.m[1][2] = k * n.y * n.z - s * n.x;
    r.m[2][0] = k * n.x * n.z - s * n.y, r.m[2][1] = k * n.y * n.z + s * n.x, r.m[2][2] = c + k * n.z * n.z;
    return r;
}

inline Mat3 RotX(double a) { return AxisRotation({1, 0, 0}, a); }
inline Mat3 RotY(double a) { return AxisRotation({0, 1, 0}, a); }
inline Mat3 RotZ(double a) { return AxisRotation({0, 0, 1}, a); }

inline constexpr double kPi = 3.14159265358979323846;
inline double Radians(double degrees) { return degrees * kPi / 180.0; }
