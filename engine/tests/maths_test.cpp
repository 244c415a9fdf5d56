/*
 * Pins down the conventions of the vector, matrix and transform functions: matrices act on column
 * vectors, products apply the right operand first, and turns are right-handed. It also fixes what
 * degenerate input gives, such as zero vectors, opposite directions and views straight up or down.
 * Exact equality is kept for results that must match to the last bit, while rounded ones go to the
 * two Near helpers.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/float_convert.h"
#include "engine/matrix3.h"
#include "engine/transform.h"

namespace {

// As a float this is not quite pi, so the cosine of kPi / 2 comes out near -4e-8 rather than 0;
// quarter turns need a tolerance.
constexpr float kPi = 3.14159265358979f;

void ExpectMatrixNear(const CMatrix3& actual, const CMatrix3& expected, float tolerance = 1e-6f)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], tolerance) << "row " << r << " column " << c;
}

// The default is ten times looser than for matrices because components here reach 11, where
// neighbouring floats are already about 1e-6 apart.
void ExpectVectorNear(const CVector3& actual, const CVector3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Maths, NormalizeScalesToUnitLengthAndTurnsZeroIntoPlusZ)
{
    CVector3 v{3, 0, 4};
    Normalize(v);
    EXPECT_EQ(v, (CVector3{0.6f, 0.0f, 0.8f}));
    CVector3 zero{0, 0, 0};
    EXPECT_EQ(Normalize(zero), (CVector3{0, 0, 1}));
    // 1e-60 lies far under the smallest float, about 1.4e-45, so the computed length is 0 although
    // the vector is not.
    CVector3 tiny{1e-30f, 0, 0};  // its squared length underflows
    EXPECT_EQ(Normalize(tiny), (CVector3{0, 0, 1}));
}

TEST(Maths, TransformCompositionAppliesTheRightOperandFirst)
{
    const CTransform turn{RotationZ(kPi / 2), {0, 0, 0}};
    const CTransform shift{g_identityMatrix, {10, 0, 0}};
    // Shift first, then turn: (1,0,0) -> (11,0,0) -> (0,11,0).
    ExpectVectorNear(TransformPoint(turn * shift, {1, 0, 0}), {0, 11, 0});
    // Turn first, then shift: (1,0,0) -> (0,1,0) -> (10,1,0).
    ExpectVectorNear(TransformPoint(shift * turn, {1, 0, 0}), {10, 1, 0});

    // Rotation and shift without scale, as a rigid inverse requires. The axis is off the
    // coordinate axes, so a mixed-up element cannot hide behind a zero.
    const CTransform placed{AxisAngleRotation(Normalized({1, 2, 3}), 0.7f), {5, -6, 7}};
    const CTransform back = RigidInverse(placed) * placed;
    ExpectMatrixNear(back.m, g_identityMatrix);
    ExpectVectorNear(back.t, {0, 0, 0});
}

TEST(Maths, MatrixTimesScaleScalesColumns)
{
    const CMatrix3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    // The first column 1, 4, 7 doubles to 2, 8, 14; scaling rows instead would begin with 2, 4, 6.
    EXPECT_EQ(MatrixTimesScale(m, {2, 3, 4}), (CMatrix3{{{2, 6, 12}, {8, 15, 24}, {14, 24, 36}}}));
}

TEST(Maths, RotationsFollowTheRightHandRule)
{
    ExpectVectorNear(RotationZ(kPi / 2) * CVector3{1, 0, 0}, {0, 1, 0});
    // Right-handed about Y takes +Z to +X and therefore +X to -Z, the sign that is easiest to
    // reverse.
    ExpectVectorNear(RotationY(kPi / 2) * CVector3{1, 0, 0}, {0, 0, -1});
    ExpectMatrixNear(AxisAngleRotation({0, 0, 1}, 0.3f), RotationZ(0.3f));
}

TEST(Maths, AngleBetweenClampsRoundedDotProducts)
{
    // The dot product is about 1.0000002, for which acos would return NaN; clamped to 1 it gives
    // exactly 0.
    EXPECT_EQ(AngleBetween({1.0000001f, 0, 0}, {1.0000001f, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(AngleBetween({1, 0, 0}, {0, 1, 0}), kPi / 2);
    EXPECT_FLOAT_EQ(AngleBetween({1, 0, 0}, {-1.0000001f, 0, 0}), kPi);
}

TEST(Maths, RotationBetweenEdgeCases)
{
    EXPECT_EQ(RotationBetween({0, 0, 1}, {0, 0, 1}), g_identityMatrix);
    // A general unit vector's dot with itself rounds below 1; it still gives identity.
    const CVector3 v = Normalized({1, 2, 3});
    EXPECT_EQ(RotationBetween(v, v), g_identityMatrix);

    // Any axis at right angles would serve for opposite vectors, so these two fix the choice: X
    // turns about Z, and Z turns about Y.
    ExpectMatrixNear(RotationBetween({1, 0, 0}, {-1, 0, 0}), {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}});
    ExpectMatrixNear(RotationBetween({0, 0, 1}, {0, 0, -1}), {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}});
    // Opposite vectors off the axes, where rounding keeps the angle short of pi.
    const CMatrix3 half = RotationBetween(v, -v);
    // Near pi the angle reacts strongly to the dot product: an error of 6e-8 there moves it by
    // about 3.5e-4, hence the wide tolerance.
    ExpectVectorNear(half * v, -v, 1e-3f);

    const CVector3 a = Normalized({1, 1, 0});
    const CVector3 b = Normalized({0, 1, 1});
    ExpectVectorNear(RotationBetween(a, b) * a, b);
}

TEST(Maths, LookAtLevelAndStraightDown)
{
    const CTransform level = LookAt({0, 600, 3000}, {0, 600, 0}, 0.0f);
    // The columns are the camera's axes in the world: X to the right, Y downwards, Z along the
    // view.
    EXPECT_EQ(level.m, (CMatrix3{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}));
    EXPECT_EQ(level.t, (CVector3{0, 600, 3000}));

    const CTransform down = LookAt({0, 100, 0}, {0, 0, 0}, 0.0f);
    // Looking along the vertical leaves no sideways direction to derive, so the first column is
    // fixed at -X, for down and up alike.
    EXPECT_EQ(down.m, (CMatrix3{{{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}}));
    const CTransform up = LookAt({0, 0, 0}, {0, 100, 0}, 0.0f);
    EXPECT_EQ(up.m, (CMatrix3{{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}}));

    // A roll turns the frame about the viewing direction, which stays the third column.
    const CTransform rolled = LookAt({0, 600, 3000}, {0, 600, 0}, kPi / 2);
    ExpectVectorNear({rolled.m.m[0][2], rolled.m.m[1][2], rolled.m.m[2][2]}, {0, 0, -1});
    // Quarter roll: the camera's X axis lands where the level view had its Y axis, which settles
    // the direction of the roll.
    ExpectVectorNear(rolled.m * CVector3{1, 0, 0}, {0, -1, 0});

    // An oblique view looks along its third column.
    const CTransform room = LookAt({1000, 1000, 1000}, {0, 0, 0}, 0.0f);
    ExpectVectorNear(room.m * CVector3{0, 0, 1}, Normalized({-1, -1, -1}));
}

TEST(Maths, BoneLocalTransformTurnsPlusZOntoTheDirection)
{
    const CTransform rest = BoneLocalTransform({1, 2, 3}, {1, 1, 1}, {0, 0, 1}, 0.0f);
    EXPECT_EQ(rest.m, g_identityMatrix);
    EXPECT_EQ(rest.t, (CVector3{1, 2, 3}));

    // Straight down is a half turn about X here, unlike RotationBetween, which turns +Z to -Z
    // about Y.
    EXPECT_EQ(BoneLocalTransform({}, {1, 1, 1}, {0, 0, -1}, 0.0f).m, (CMatrix3{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}));

    const CVector3 d = Normalized({1, -2, 2});
    const CTransform turned = BoneLocalTransform({}, {1, 1, 1}, d, 0.0f);
    ExpectVectorNear(turned.m * CVector3{0, 0, 1}, d);
    // This product is the identity exactly when the columns have unit length and stand at right
    // angles.
    const CMatrix3 shouldBeIdentity = Transpose(turned.m) * turned.m;
    ExpectMatrixNear(shouldBeIdentity, g_identityMatrix);

    // Scale first, then roll, then the turn.
    const CTransform full = BoneLocalTransform({}, {2, 3, 4}, {0, 0, 1}, kPi / 2);
    // X is scaled to 2 and then rolled onto Y. Rolling first would pick up the Y scale and give 3.
    ExpectVectorNear(full.m * CVector3{1, 0, 0}, {0, 2, 0});
    ExpectVectorNear(full.m * CVector3{0, 0, 1}, {0, 0, 4});
}

// Directions within a hair of -Z: the tiny sideways part must not turn the
// matrix into NaN and infinity. Those whose part squares below the smallest
// normal float are straight down; the others still turn +Z onto D.
TEST(Maths, BoneLocalTransformNearMinusZStaysFinite)
{
    const CMatrix3 straightDown{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
    // 1e-20 squares to 1e-40, below the smallest normal float of about 1.2e-38.
    const std::vector<CVector3> onTheAxis = {{1e-20f, 0, -1}, {0, -1e-20f, -1}, {1e-30f, 1e-30f, -1}, {-1e-39f, 0, -1}};
    for (const CVector3& d : onTheAxis)
        EXPECT_EQ(BoneLocalTransform({}, {1, 1, 1}, d, 0.0f).m, straightDown) << d.x << "," << d.y;

    // 3e-19 squares to 9e-38, just above that limit, so the sideways part still has to count.
    const std::vector<CVector3> offTheAxis = {{1e-18f, 0, -1}, {0, 3e-19f, -1}, Normalized({1e-3f, -1e-3f, -1})};
    for (const CVector3& d : offTheAxis) {
        const CMatrix3 m = BoneLocalTransform({}, {1, 1, 1}, d, 0.0f).m;
        for (const auto& row : m.m)
            for (const float value : row)
                ASSERT_TRUE(std::isfinite(value)) << d.x << "," << d.y;
        ExpectVectorNear(m * CVector3{0, 0, 1}, d);
        ExpectMatrixNear(Transpose(m) * m, g_identityMatrix);
    }
}

TEST(Maths, TruncToInt32TruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(TruncToInt32(55.9f), 55);
    EXPECT_EQ(TruncToInt32(-55.9f), -55);
    // Converting an out-of-range float with a plain cast is undefined in C++, so the limits and
    // the 0 for NaN have to come from the function itself.
    EXPECT_EQ(TruncToInt32(3e9f), INT32_MAX);
    EXPECT_EQ(TruncToInt32(-3e9f), INT32_MIN);
    EXPECT_EQ(TruncToInt32(std::numeric_limits<float>::infinity()), INT32_MAX);
    EXPECT_EQ(TruncToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace
