// The kit's writers against the engine's own loaders: what the kit writes is what
// the game and the desktop program read back.
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/mesh_builder.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_author.h"
#include "content/kit/motion_writer.h"
#include "engine/model.h"
#include "engine/motion.h"

namespace {

// A two-bone figure: a box body and an ellipsoid head on a neck that points +Z.
BacModel TwoBoneFigure()
{
    MeshBuilder mesh;
    const int body = mesh.AddBone("body", -1, {0, 100, 0}, {0, 200, 0}, {0, 100, 100});
    const int head = mesh.AddBone("head", body, {0, 150, 50}, {0, 150, 150}, {0, 250, 50});
    mesh.AddBox(body, {0, 100, 0}, {50, 40, 60}, Mat3{}, UvRect{0, 0, 31, 31});
    mesh.AddEllipsoid(head, Ellipsoid{{0, 150, 100}, Mat3{}, {40, 40, 50}}, 6, 4, UvRect{32, 0, 63, 31});
    return mesh.Build();
}

int ParseModel(CModel& model, const std::vector<uint8_t>& bytes, ModelVariant variant)
{
    return model.Parse(bytes.data(), bytes.size(), variant);
}

// Signed screen area of a polygon's first three corners as the back-face test
// computes it, for an orthographic view from +Z*far looking down -Z (screen x = world x,
// screen y = -world y).
double FrontArea(const CModel& model, const ModelPolygon& polygon, const Vec3& eyeDir)
{
    // Build a view basis: z toward the scene (-eyeDir), y down.
    const Vec3 z = -Unit(eyeDir);
    const Vec3 helper = std::fabs(z.y) < 0.9 ? Vec3{0, -1, 0} : Vec3{0, 0, 1};
    const Vec3 x = Unit(Cross(helper, z));
    const Vec3 y = Cross(z, x);
    double sx[3], sy[3];
    for (int k = 0; k < 3; ++k) {
        const CVector3& p = model.GetVertices()[polygon.corners[k].vertex];
        const Vec3 q{p.x, p.y, p.z};
        sx[k] = Dot(q, x);
        sy[k] = Dot(q, y);
    }
    return (sx[1] - sx[0]) * (sy[2] - sy[1]) - (sy[1] - sy[0]) * (sx[2] - sx[1]);
}

}  // namespace

TEST(KitModelWriter, LoadsWithBothLoaderVariantsUnchanged)
{
    const BacModel figure = TwoBoneFigure();
    const std::vector<uint8_t> bytes = EncodeModel(figure);
    for (ModelVariant variant : {ModelVariant::Desktop, ModelVariant::Game}) {
        CModel model;
        ASSERT_EQ(ParseModel(model, bytes, variant), 0);
        EXPECT_EQ(model.GetVersion(), 4);
        EXPECT_EQ(model.GetVertexCount(), static_cast<int>(figure.vertices.size()));
        EXPECT_EQ(model.GetPolygonCount(), static_cast<int>(figure.polygons.size()));
        ASSERT_EQ(model.GetBoneCount(), 2);
        EXPECT_EQ(model.GetBone(0).m_name, "body");
        EXPECT_EQ(model.GetBone(1).GetParent(), &model.GetBone(0));
        EXPECT_EQ(model.GetBone(0).GetParent(), &model.m_root);
        // A quad keeps its corners, stored 0, 1, 3, 2.
        const ModelPolygon& quad = model.GetPolygon(0);
        ASSERT_EQ(quad.cornerCount, 4);
        EXPECT_EQ(quad.corners[2].vertex, figure.polygons[0].corners[3].vertex);
        EXPECT_EQ(quad.corners[3].vertex, figure.polygons[0].corners[2].vertex);
        EXPECT_EQ(quad.attribute & 7, 0);
    }
}

TEST(KitModelWriter, ThreeTopLevelBonesAndVersionThree)
{
    BacModel model;
    model.version = 3;
    model.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    model.bones = {{"a", -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0}},
                   {"b", -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1}},
                   {"c", -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {2}}};
    model.polygons = {BacPolygon{0, {{0, 0, 0}, {1, 5, 0}, {2, 0, 5}}}};
    CModel game;
    ASSERT_EQ(ParseModel(game, EncodeModel(model), ModelVariant::Game), 0);
    EXPECT_EQ(game.GetVersion(), 3);
    EXPECT_EQ(game.GetBone(2).GetParent(), &game.GetBone(0));
    ASSERT_EQ(game.GetPolygon(0).cornerCount, 3);
    EXPECT_EQ(game.GetPolygon(0).corners[1].u, 5);
}

TEST(KitModelWriter, RefusesWhatTheLoadersWouldReject)
{
    BacModel bad = TwoBoneFigure();
    bad.bones[1].vertices.push_back(static_cast<uint16_t>(bad.vertices.size()));
    EXPECT_THROW(EncodeModel(bad), std::invalid_argument);

    BacModel outOfOrder;
    outOfOrder.vertices = {{0, 0, 0}};
    // c's parent a is no longer an ancestor of b, the bone before it.
    outOfOrder.bones = {{"a", -1, {}, {0, 0, 1}, {0, 1, 0}, {0}},
                        {"b", -1, {}, {0, 0, 1}, {0, 1, 0}, {}},
                        {"c", 0, {}, {0, 0, 1}, {0, 1, 0}, {}}};
    EXPECT_THROW(EncodeModel(outOfOrder), std::invalid_argument);

    BacModel pentagon = TwoBoneFigure();
    pentagon.polygons[0].corners.push_back(pentagon.polygons[0].corners[0]);
    EXPECT_THROW(EncodeModel(pentagon), std::invalid_argument);
}

TEST(KitMeshBuilder, ClosedShapesFaceOutwards)
{
    const BacModel figure = TwoBoneFigure();
    CModel model;
    ASSERT_EQ(ParseModel(model, EncodeModel(figure), ModelVariant::Game), 0);
    // Seen from any side, a closed convex shape shows the polygons whose outward side
    // faces the eye: the back-face test must keep exactly those.
    const Vec3 centres[2] = {{0, 100, 0}, {0, 150, 100}};
    const Vec3 radii[2] = {{50, 40, 60}, {40, 40, 50}};
    for (const Vec3& eye : {Vec3{0, 0, 1}, Vec3{1, 1, 1}, Vec3{-1, 0.3, -0.2}, Vec3{0, 1, 0}}) {
        for (int i = 0; i < model.GetPolygonCount(); ++i) {
            const ModelPolygon& polygon = model.GetPolygon(i);
            const int shape = i < 6 ? 0 : 1;
            Vec3 mean;
            for (int k = 0; k < polygon.cornerCount; ++k) {
                const CVector3& q = model.GetVertices()[polygon.corners[k].vertex];
                mean = mean + Vec3{q.x, q.y, q.z} * (1.0 / polygon.cornerCount);
            }
            // The shape's outward normal at the polygon (the gradient of its surface).
            const Vec3 d = mean - centres[shape];
            const Vec3 r = radii[shape];
            const Vec3 normal = Unit({d.x / (r.x * r.x), d.y / (r.y * r.y), d.z / (r.z * r.z)});
            const double facing = Dot(normal, Unit(eye));
            if (std::fabs(facing) < 0.3)
                continue;  // near the silhouette a flat polygon may tip either way
            EXPECT_EQ(FrontArea(model, polygon, eye) > 0.0, facing > 0.0) << "polygon " << i;
        }
    }
}

TEST(KitMotionAuthor, EngineEvaluatesTheAuthoredPose)
{
    const BacModel figure = TwoBoneFigure();
    CModel model;
    ASSERT_EQ(ParseModel(model, EncodeModel(figure), ModelVariant::Game), 0);
    const Skeleton skeleton(figure);

    // The body turns a quarter to the left and walks forward; the head nods down.
    MotionAuthor author(skeleton);
    author.Key(0, Pose{});
    Pose end;
    end.Turn("body", {0, 1, 0}, 90).Move("body", {0, 0, 700});
    end.Turn("head", {1, 0, 0}, 30);
    author.Key(38, end);
    const std::vector<uint8_t> bytes = EncodeMotion(author.Build(39));

    CMotion motion;
    ASSERT_EQ(motion.Parse(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(motion.GetFrameCount(), 39);
    ASSERT_EQ(refresh(motion, &model), 0);
    motion.Apply(38.0f);

    // Expected: head point first nods about the neck, then the body turns about its
    // origin and moves.
    const Vec3 nose{0, 150, 150};
    const Vec3 neck{0, 150, 50};
    const Vec3 bodyOrigin{0, 100, 0};
    const Vec3 nodded = RotX(Radians(30)) * (nose - neck) + neck;
    const Vec3 expected = RotY(Radians(90)) * (nodded - bodyOrigin) + bodyOrigin + Vec3{0, 0, 700};

    CTransform headPose;
    model.GetBone(1).CopyRootRelative(headPose);
    const CVector3 moved = TransformPoint(headPose, CVector3{0, 150, 150});
    EXPECT_NEAR(moved.x, expected.x, 0.05);
    EXPECT_NEAR(moved.y, expected.y, 0.05);
    EXPECT_NEAR(moved.z, expected.z, 0.05);

    // A uniform scale of the body shrinks the head with it, about the body's origin.
    MotionAuthor shrink(skeleton);
    Pose small;
    small.Scale("body", 0.5);
    shrink.Key(0, small);
    const std::vector<uint8_t> shrunk = EncodeMotion(shrink.Build(1));
    CMotion half;
    ASSERT_EQ(half.Parse(shrunk.data(), shrunk.size()), 0);
    ASSERT_EQ(refresh(half, &model), 0);
    half.Apply(0.0f);
    model.GetBone(1).CopyRootRelative(headPose);
    const CVector3 near = TransformPoint(headPose, CVector3{0, 150, 150});
    EXPECT_NEAR(near.y, 125.0, 0.05);
    EXPECT_NEAR(near.z, 75.0, 0.05);

    // A turn about another point than the bone's origin: the body rocks back a
    // quarter about its tail end, taking the head along.
    MotionAuthor rock(skeleton);
    Pose reared;
    reared.TurnAbout("body", {0, 100, -60}, {1, 0, 0}, -90);
    rock.Key(0, reared);
    const std::vector<uint8_t> rocked = EncodeMotion(rock.Build(1));
    CMotion back;
    ASSERT_EQ(back.Parse(rocked.data(), rocked.size()), 0);
    ASSERT_EQ(refresh(back, &model), 0);
    back.Apply(0.0f);
    model.GetBone(1).CopyRootRelative(headPose);
    const CVector3 up = TransformPoint(headPose, CVector3{0, 150, 150});
    const Vec3 expectedUp = RotX(Radians(-90)) * (Vec3{0, 150, 150} - Vec3{0, 100, -60}) + Vec3{0, 100, -60};
    EXPECT_NEAR(up.y, expectedUp.y, 0.05);
    EXPECT_NEAR(up.z, expectedUp.z, 0.05);

    // Frame 0 is the rest pose.
    motion.Apply(0.0f);
    model.GetBone(1).CopyRootRelative(headPose);
    const CVector3 rest = TransformPoint(headPose, CVector3{0, 150, 150});
    EXPECT_NEAR(rest.z, 150.0, 1e-3);
}

TEST(KitMotionAuthor, KeysSpanTheMotionAndStayMinimal)
{
    const Skeleton skeleton(TwoBoneFigure());
    const MotionData still = AuthorMotion(skeleton, 78, 4, [](double) { return Pose{}; });
    ASSERT_EQ(still.tracks.size(), 2u);
    for (const MotionTrack& track : still.tracks)
        for (const auto& keys : track.channels) {
            ASSERT_EQ(keys.size(), 2u);
            EXPECT_EQ(keys.front().frame, 0);
            EXPECT_EQ(keys.back().frame, 77);
        }
    // Half a turn and more of roll keeps counting instead of jumping back.
    const MotionData spin = AuthorMotion(skeleton, 39, 2, [](double frame) {
        Pose pose;
        pose.Turn("body", {0, 1, 0}, frame * 10.0);
        return pose;
    });
    const auto& roll = spin.tracks[0].channels[kChannelRoll];
    for (size_t k = 1; k < roll.size(); ++k)
        EXPECT_GT(roll[k].value, roll[k - 1].value);
    EXPECT_NEAR(roll.back().value, 380.0f, 1e-3);

    // Two models in one motion: a track for every bone of both; a name twice is refused.
    Skeleton pair(TwoBoneFigure());
    BacModel wheel;
    wheel.vertices = {{0, 0, 0}};
    wheel.bones = {{"wheel", -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0}}};
    pair.Add(wheel);
    EXPECT_EQ(AuthorMotion(pair, 39, 13, [](double) { return Pose{}; }).tracks.size(), 3u);
    EXPECT_THROW(pair.Add(wheel), std::invalid_argument);

    MotionAuthor unfinished(skeleton);
    unfinished.Key(0, Pose{});
    EXPECT_THROW(unfinished.Build(39), std::invalid_argument);
    MotionAuthor backwards(skeleton);
    Pose flipped;
    flipped.Turn("head", {1, 0, 0}, 170);
    backwards.Key(0, flipped);
    EXPECT_THROW(backwards.Build(1), std::invalid_argument);
}
