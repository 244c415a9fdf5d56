#include "engine/primitive_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/model.h"
#include "engine/rasterizer.h"
#include "engine/texture.h"
#include "engine/transform.h"
#include "test_canvas.h"

namespace {

const int kTriangle[] = {10, 20, 30, 5, 15, 40};
const int kNoUv[] = {0, 0, 0, 0, 0, 0, 0, 0};

// A square of side 6 at (x, 0), as a quad in stored corner order.
std::array<int, 8> Square(int x) { return {x, 0, x + 6, 0, x, 6, x + 6, 6}; }

TEST(PrimitiveListTest, DepthGoesToItsBucketOrIsDropped) {
    CPrimitiveList list;
    EXPECT_EQ(list.BucketIndex(1000.0f), -1);  // no buckets yet
    list.SetDepthBuckets(5000, 1000.0f, 6000.0f);
    struct Case {
        float depth;
        int bucket;
    };
    for (const Case c : {Case{1000.0f, 0}, Case{2500.7f, 1500}, Case{5999.0f, 4999}, Case{999.9f, -1},
                         Case{6000.0f, -1}, Case{std::nanf(""), -1}, Case{-INFINITY, -1}, Case{INFINITY, -1}}) {
        EXPECT_EQ(list.BucketIndex(c.depth), c.bucket) << c.depth;
    }

    // A depth just below far whose index rounds up to the count lands in the last bucket.
    list.SetDepthBuckets(3, 0.0f, 3500.0f);
    const float below = std::nextafter(3500.0f, 0.0f);
    ASSERT_GE(below / (3500.0f / 3.0f), 3.0f);
    EXPECT_EQ(list.BucketIndex(below), 2);
}

TEST(PrimitiveListTest, NothingIsAddedWithoutBuckets) {
    CPrimitiveList list;
    list.AddPolygon(1.0f, 3, kTriangle, kNoUv, 0);
    list.SetDepthBuckets(0, 0.0f, 10.0f);
    list.AddPolygon(1.0f, 3, kTriangle, kNoUv, 0);
    EXPECT_EQ(list.UsedBytes(), 0);
    int l, t, r, b;
    EXPECT_EQ(list.GetBounds(l, t, r, b), 0);
}

TEST(PrimitiveListTest, RecordSizesAndBounds) {
    CPrimitiveList list;
    list.SetDepthBuckets(10, 0.0f, 10.0f);
    int l = 0, t = 0, r = 0, b = 0;
    list.ResetBounds();
    EXPECT_EQ(list.GetBounds(l, t, r, b), 0);

    list.SetScreenOffset(100, 0);
    list.AddPolygon(5.0f, 3, kTriangle, kNoUv, 0);
    EXPECT_EQ(list.UsedBytes(), 68);
    ASSERT_EQ(list.GetBounds(l, t, r, b), 1);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{110, 5, 130, 40}));

    const auto quad = Square(0);
    list.AddPolygon(5.0f, 4, quad.data(), kNoUv, 0);
    EXPECT_EQ(list.UsedBytes(), 68 + 84);
    list.AddSolidPolygon(5.0f, 3, kTriangle, 0x1234, PRIM_FLAT);
    EXPECT_EQ(list.UsedBytes(), 68 + 84 + 40);

    // Dropped polygons take no room and leave the bounds alone.
    const int farAway[] = {10, 20, 30, 5, 15, CPrimitiveList::kScreenLimit + 1};
    const int saturated[] = {std::numeric_limits<int>::max(), 0, 0, 0, 0, 5};
    list.AddPolygon(10.0f, 3, kTriangle, kNoUv, 0);
    list.AddPolygon(5.0f, 3, farAway, kNoUv, 0);
    list.AddPolygon(5.0f, 3, saturated, kNoUv, 0);
    list.AddPolygon(5.0f, 5, quad.data(), kNoUv, 0);
    EXPECT_EQ(list.UsedBytes(), 68 + 84 + 40);
    ASSERT_EQ(list.GetBounds(l, t, r, b), 1);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{100, 0, 130, 40}));

    list.Clear();
    EXPECT_EQ(list.UsedBytes(), 0);
}

// Three overlapping squares; each pixel shows which was drawn last there.
std::vector<std::uint16_t> DrawnTopRow(CPrimitiveList& list) {
    TestCanvas canvas(18, 6);
    CRasterizer r = canvas.Rasterizer();
    list.Draw(r);
    return {canvas.At(1, 1), canvas.At(4, 1), canvas.At(7, 1), canvas.At(9, 1), canvas.At(12, 1)};
}

TEST(PrimitiveListTest, DrawsFarBucketsFirstAndNewestFirstWithinABucket) {
    CPrimitiveList list;
    list.SetDepthBuckets(10, 0.0f, 10.0f);
    // Squares at x 0, 4 and 8 overlap pairwise at x 4..5 and 8..9.
    list.AddSolidPolygon(9.5f, 4, Square(0).data(), 1, PRIM_FLAT);  // far
    list.AddSolidPolygon(0.5f, 4, Square(4).data(), 2, PRIM_FLAT);  // near, added first
    list.AddSolidPolygon(0.2f, 4, Square(8).data(), 3, PRIM_FLAT);  // near, added second
    // Near beats far; within the near bucket the one added first lies on top.
    EXPECT_EQ(DrawnTopRow(list), (std::vector<std::uint16_t>{1, 2, 2, 2, 3}));

    list.Clear();
    list.AddSolidPolygon(0.5f, 4, Square(0).data(), 1, PRIM_FLAT);
    list.AddSolidPolygon(9.5f, 4, Square(4).data(), 2, PRIM_FLAT);
    list.AddSolidPolygon(5.5f, 4, Square(8).data(), 3, PRIM_CHECKER);
    TestCanvas canvas(18, 6);
    CRasterizer r = canvas.Rasterizer();
    list.Draw(r);
    EXPECT_EQ(canvas.At(4, 1), 1);  // bucket 0 over bucket 9
    EXPECT_EQ(canvas.At(9, 1), 3);  // checker (x + y even) over bucket 9
    EXPECT_EQ(canvas.At(8, 1), 2);  // odd pixel of the checker shows what lies below
}

// Attribute bits 1 and 2 choose the fill; the game's option draws all keyed.
TEST(PrimitiveListTest, AttributeChoosesTheFillUnlessAllAreKeyed) {
    CTexture texture;
    texture.Create(2, 1, 1);
    texture.Texels16()[0] = 0x0000;
    texture.Texels16()[1] = 0x7C00;
    const int xy[] = {0, 0, 2, 0, 0, 1, 2, 1};
    const int uv[] = {0, 0, 2, 0, 0, 0, 2, 0};
    CModel empty;
    CCamera camera;
    struct Case {
        int attribute;
        bool allKeyed;
        std::uint16_t key;
        std::uint16_t left, right;  // pixels over texel 0 and texel 0x7C00, background 0x03E0
    };
    const std::vector<Case> cases = {
        {0, false, 0, 0x0000, 0x7C00},       // opaque
        {2, false, 0, 0x03E0, 0x7C00},       // keyed: texel 0 transparent
        {4, false, 0, 0x01E0, 0x3DE0},       // blend
        {6, false, 0, 0x03E0, 0x3DE0},       // keyed blend
        {~0xFFF9, false, 0, 0x03E0, 0x3DE0},  // stored 0xFFF9: keyed and blended
        {4, true, 0xFFFF, 0x0000, 0x7C00},    // game: keyed with 0xFFFF, so texel 0 is drawn
        {0, true, 0x7C00, 0x0000, 0x03E0},
    };
    for (const Case& c : cases) {
        CPrimitiveList list;
        list.SetDepthBuckets(4, 0.0f, 4.0f);
        list.SetDrawAllKeyed(c.allKeyed);
        list.AddModel(empty, camera, &texture);  // makes the texture current
        list.AddPolygon(1.0f, 4, xy, uv, c.attribute);
        TestCanvas canvas(2, 1, 0, 0, 0x03E0);
        CRasterizer r = canvas.Rasterizer();
        r.SetKeyTexel(c.key);
        list.Draw(r);
        EXPECT_EQ(canvas.At(0, 0), c.left) << "attribute " << c.attribute << " all keyed " << c.allKeyed;
        EXPECT_EQ(canvas.At(1, 0), c.right) << "attribute " << c.attribute << " all keyed " << c.allKeyed;
    }
}

// The observer sees each record as it is drawn: in drawing order, with the
// type drawn (keyed in an all-keyed list), its corners and its texture.
TEST(PrimitiveListTest, ObserverSeesRecordsInDrawingOrder) {
    CTexture texture;
    texture.Create(4, 3, 1);
    const int uv[] = {0, 0, 3, 0, 0, 2, 3, 2};
    CModel empty;
    CCamera camera;
    CPrimitiveList list;
    list.SetDepthBuckets(10, 0.0f, 10.0f);
    list.SetDrawAllKeyed(true);
    list.AddModel(empty, camera, &texture);
    list.AddPolygon(0.5f, 4, Square(0).data(), uv, 4);             // near: drawn last
    list.AddSolidPolygon(9.5f, 3, Square(4).data(), 7, PRIM_FLAT);  // far: drawn first
    struct Seen {
        PrimitiveType type;
        int count, x0;
        const void* texels;
        int pitch, height, u3;
        std::uint16_t colour;
    };
    std::vector<Seen> seen;
    list.SetDrawObserver([&seen](const DrawnRecord& r) {
        seen.push_back({r.type, r.count, r.xy[0], r.texels, r.pitch, r.height, r.uv ? r.uv[6] : -1, r.colour});
    });
    TestCanvas canvas(12, 6);
    CRasterizer rasterizer = canvas.Rasterizer();
    list.Draw(rasterizer);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, PRIM_FLAT);
    EXPECT_EQ(seen[0].count, 3);
    EXPECT_EQ(seen[0].x0, 4);
    EXPECT_EQ(seen[0].texels, nullptr);
    EXPECT_EQ(seen[0].colour, 7);
    EXPECT_EQ(seen[1].type, PRIM_KEYED);
    EXPECT_EQ(seen[1].count, 4);
    EXPECT_EQ(seen[1].x0, 0);
    EXPECT_EQ(seen[1].texels, texture.m_pPixels);
    EXPECT_EQ(seen[1].pitch, 4);
    EXPECT_EQ(seen[1].height, 3);
    EXPECT_EQ(seen[1].u3, 3);

    list.SetDrawObserver(nullptr);
    list.Draw(rasterizer);
    EXPECT_EQ(seen.size(), 2u);
}

// A flat model in the plane z = 0 seen by an orthographic camera (scale 1) from
// (0, 0, 1000): view x = world x, view y = -world y, depth = 1000 - world z.
struct FlatScene {
    FlatScene() {
        camera.SetOrthographic(1.0f);
        camera.SetLocal(LookAt({0.0f, 0.0f, 1000.0f}, {0.0f, 0.0f, 0.0f}, 0.0f));
    }

    // One bone carrying every vertex; polygons given as vertex index triples.
    void Build(const std::vector<CVector3>& vertices, const std::vector<std::array<int, 3>>& triangles,
               int attribute = 0) {
        model.AllocVertices(static_cast<int>(vertices.size()));
        std::copy(vertices.begin(), vertices.end(), model.GetVertices());
        model.AllocBones(1);
        model.GetBone(0).SetParent(&model.m_root);
        model.GetBone(0).SetLocal(g_identityTransform);
        for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
            model.GetBone(0).m_indices.push_back(i);
        }
        model.AllocPolygons(static_cast<int>(triangles.size()));
        for (int p = 0; p < static_cast<int>(triangles.size()); ++p) {
            ModelPolygon& polygon = model.GetPolygon(p);
            polygon.attribute = attribute;
            polygon.cornerCount = 3;
            for (int c = 0; c < 3; ++c) {
                polygon.corners[c].vertex = triangles[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            }
        }
        model.m_root.SetLocal(g_identityTransform);
    }

    CModel model;
    CCamera camera;
    CTexture texture;
};

TEST(PrimitiveListTest, AddModelKeepsFrontFacingPolygonsInRange) {
    FlatScene scene;
    // Screen corners (0, 0), (0, -10), (10, 0) run the kept way round; the same
    // triangle the other way round faces away.
    scene.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}, {0, 2, 1}});
    CPrimitiveList list;
    list.SetDepthBuckets(10, 500.0f, 1500.0f);
    list.AddModel(scene.model, scene.camera, &scene.texture);
    EXPECT_EQ(list.UsedBytes(), 68);
    int l, t, r, b;
    ASSERT_EQ(list.GetBounds(l, t, r, b), 1);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{0, -10, 10, 0}));

    FlatScene doubleSided;
    doubleSided.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}, {0, 2, 1}}, POLY_DOUBLE_SIDED);
    list.Clear();
    list.AddModel(doubleSided.model, doubleSided.camera, &doubleSided.texture);
    EXPECT_EQ(list.UsedBytes(), 2 * 68);
}

// The caller may leave polygons out (those hidden inside something else);
// a mask shorter than the model leaves the rest drawn.
TEST(PrimitiveListTest, AddModelLeavesOutTheHiddenPolygons) {
    FlatScene scene;
    scene.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}}, {{0, 1, 2}, {2, 4, 3}, {0, 4, 3}});
    struct Case {
        std::vector<std::uint8_t> hidden;
        int polygons;
    };
    for (const Case& c : {Case{{}, 3}, Case{{0, 1, 0}, 2}, Case{{1, 1, 1}, 0}, Case{{1}, 2}}) {
        CPrimitiveList list;
        list.SetDepthBuckets(10, 500.0f, 1500.0f);
        list.AddModel(scene.model, scene.camera, &scene.texture, c.hidden);
        EXPECT_EQ(list.UsedBytes(), 68 * c.polygons) << c.hidden.size();
    }
}

TEST(PrimitiveListTest, DepthIsTheMidpointOfTheNearestAndFarthestCorner) {
    FlatScene scene;
    // Depths 1000, 900 and 960: the midpoint 950 is kept by [925, 975), which
    // drops both the nearest and the farthest corner's depth.
    scene.Build({{0, 0, 0}, {0, 10, 100}, {10, 0, 40}}, {{0, 1, 2}});
    CPrimitiveList list;
    list.SetDepthBuckets(1, 925.0f, 975.0f);
    list.AddModel(scene.model, scene.camera, &scene.texture);
    EXPECT_EQ(list.UsedBytes(), 68);
}

TEST(PrimitiveListTest, PolygonsBehindTheEyeOrOrphanedAreDropped) {
    CPrimitiveList list;
    list.SetDepthBuckets(10, 500.0f, 1500.0f);

    // Depths -500 and 2500: the midpoint 1000 is in range, but a corner lies behind the eye.
    FlatScene behind;
    behind.Build({{0, 0, 1500}, {0, 10, -1500}, {10, 0, 0}}, {{0, 1, 2}});
    list.AddModel(behind.model, behind.camera, &behind.texture);
    EXPECT_EQ(list.UsedBytes(), 0);

    FlatScene nan;
    nan.Build({{0, 0, std::nanf("")}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}});
    list.AddModel(nan.model, nan.camera, &nan.texture);
    EXPECT_EQ(list.UsedBytes(), 0);

    // Far off the screen: the back-face products overflow 32 bits (and must wrap),
    // the projection saturates, and the polygon is dropped before it is set up.
    for (const float far : {1.0e9f, 1.0e30f, -1.0e30f}) {
        FlatScene offScreen;
        offScreen.Build({{0, 0, 0}, {0, far, 0}, {far, 0, 0}}, {{0, 1, 2}}, POLY_DOUBLE_SIDED);
        list.AddModel(offScreen.model, offScreen.camera, &offScreen.texture);
        EXPECT_EQ(list.UsedBytes(), 0) << far;
    }

    FlatScene orphan;
    orphan.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}});
    orphan.model.GetPolygon(0).carried = 0;
    list.AddModel(orphan.model, orphan.camera, &orphan.texture);
    EXPECT_EQ(list.UsedBytes(), 0);
}

TEST(PrimitiveListTest, AVertexListedByTwoBonesTakesTheLastBonesProjection) {
    FlatScene scene;
    scene.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}});
    scene.model.AllocBones(2);
    for (int b = 0; b < 2; ++b) {
        scene.model.GetBone(b).SetParent(&scene.model.m_root);
        scene.model.GetBone(b).m_indices = {0, 1, 2};
    }
    scene.model.GetBone(0).SetLocal(g_identityTransform);
    CTransform shifted = g_identityTransform;
    shifted.t = {-5.0f, 0.0f, 0.0f};
    scene.model.GetBone(1).SetLocal(shifted);
    CPrimitiveList list;
    list.SetDepthBuckets(10, 500.0f, 1500.0f);
    list.AddModel(scene.model, scene.camera, &scene.texture);
    int l, t, r, b;
    ASSERT_EQ(list.GetBounds(l, t, r, b), 1);
    EXPECT_EQ((std::array{l, r}), (std::array{-5, 5}));
}

// The record block grows only when the model might not fit, and records added
// before the growth are still drawn after it.
TEST(PrimitiveListTest, BufferGrowsOnlyWhenAModelMightNotFit) {
    std::vector<CVector3> vertices;
    std::vector<std::array<int, 3>> triangles;
    for (int i = 0; i < 700; ++i) {
        const float x = static_cast<float>(i % 20);
        vertices.push_back({x, 0, 0});
        vertices.push_back({x, 4, 0});
        vertices.push_back({x + 4, 0, 0});
        triangles.push_back({3 * i, 3 * i + 1, 3 * i + 2});
    }
    FlatScene scene;
    scene.Build(vertices, triangles);
    scene.texture.Create(1, 1, 1);
    scene.texture.Texels16()[0] = 0x7FFF;

    CPrimitiveList list;
    list.SetDepthBuckets(10, 500.0f, 1500.0f);
    list.AddSolidPolygon(1400.0f, 4, Square(30).data(), 0x0001, PRIM_FLAT);
    list.AddModel(scene.model, scene.camera, &scene.texture);  // 48 + 700 x 84 <= 65536
    EXPECT_EQ(list.BufferBytes(), 65536);
    EXPECT_EQ(list.UsedBytes(), 48 + 700 * 68);
    EXPECT_GE(list.VertexCapacity(), 2100);

    list.AddModel(scene.model, scene.camera, &scene.texture);
    EXPECT_EQ(list.BufferBytes(), 48 + 700 * 68 + 700 * 84 + 16384);
    EXPECT_EQ(list.UsedBytes(), 48 + 2 * 700 * 68);

    TestCanvas canvas(40, 8, 0, -4);
    CRasterizer r = canvas.Rasterizer();
    list.Draw(r);
    EXPECT_EQ(canvas.At(31, 1), 0x0001);  // the record from before the growth
    EXPECT_EQ(canvas.At(5, -1), 0x7FFF);
}

}  // namespace

namespace {

// The digest tells polygons added alike from any that differ in what a
// picture would show of them, and starts again once taken.
TEST(PrimitiveListTest, TheDigestTellsPolygonsAddedAlikeFromAnyThatDiffer) {
    CPrimitiveList list;
    list.SetDepthBuckets(100, 0.0f, 100.0f);
    const int uv[] = {0, 0, 7, 0, 0, 7};
    const int otherUv[] = {0, 0, 7, 1, 0, 7};
    const int moved[] = {10, 20, 30, 5, 15, 41};
    const auto digest = [&list](float depth, const int* xy, const int* texels, int attribute) {
        list.AddPolygon(depth, 3, xy, texels, attribute);
        return list.TakeDigest();
    };
    const std::uint64_t first = digest(10.0f, kTriangle, uv, 0);
    EXPECT_EQ(digest(10.0f, kTriangle, uv, 0), first) << "added alike";
    EXPECT_EQ(digest(10.5f, kTriangle, uv, 0), first) << "a depth in the same bucket";
    EXPECT_NE(digest(20.0f, kTriangle, uv, 0), first) << "another bucket";
    EXPECT_NE(digest(10.0f, moved, uv, 0), first) << "a corner moved";
    EXPECT_NE(digest(10.0f, kTriangle, otherUv, 0), first) << "other texels";
    EXPECT_NE(digest(10.0f, kTriangle, uv, POLY_KEYED), first) << "another type";
    list.AddSolidPolygon(10.0f, 3, kTriangle, 0x1234, PRIM_FLAT);
    const std::uint64_t solid = list.TakeDigest();
    list.AddSolidPolygon(10.0f, 3, kTriangle, 0x1235, PRIM_FLAT);
    EXPECT_NE(list.TakeDigest(), solid) << "another colour";
    list.AddPolygon(10.0f, 3, kTriangle, uv, 0);
    list.AddPolygon(10.0f, 3, kTriangle, uv, 0);
    EXPECT_NE(list.TakeDigest(), first) << "twice is not once";
    EXPECT_EQ(list.TakeDigest(), list.TakeDigest()) << "nothing added since";
}

}  // namespace

namespace {

// Drawn within a rectangle, only the records that can reach it go to the
// rasterizer, and the rectangle's pixels are the ones a whole draw gives.
TEST(PrimitiveListTest, DrawnWithinARectangleOnlyRecordsReachingItAreDrawnAndItsPixelsAreTheSame) {
    CPrimitiveList list;
    list.SetDepthBuckets(10, 0.0f, 10.0f);
    for (int i = 0; i < 6; ++i) list.AddSolidPolygon(1.0f + i, 4, Square(6 * i).data(), static_cast<std::uint16_t>(i + 1), PRIM_FLAT);
    const int big[] = {0, 0, 36, 0, 0, 6};
    list.AddSolidPolygon(9.0f, 3, big, 9, PRIM_FLAT);
    int drawn = 0;
    list.SetDrawObserver([&drawn](const DrawnRecord&) { ++drawn; });
    TestCanvas whole(36, 6);
    CRasterizer all = whole.Rasterizer();
    list.Draw(all);
    ASSERT_EQ(drawn, 7);
    struct Case {
        int left, right;
        int records;
    };
    // The squares span x 0..6, 6..12, ...; a pixel more each way reaches the
    // neighbours whose corners lie on the rectangle's edges.
    for (const Case c : {Case{13, 17, 3}, Case{12, 18, 4}, Case{0, 36, 7}, Case{20, 21, 2}}) {
        SCOPED_TRACE(c.left);
        drawn = 0;
        TestCanvas part(36, 6);
        CRasterizer clipped = part.Rasterizer();
        clipped.SetClip(0, 6, c.left, c.right);
        list.Draw(clipped, c.left, 0, c.right, 6);
        EXPECT_EQ(drawn, c.records);
        for (int y = 0; y < 6; ++y) {
            for (int x = c.left; x < c.right; ++x) ASSERT_EQ(part.At(x, y), whole.At(x, y)) << x << "," << y;
        }
    }
}

}  // namespace

namespace {

// A memo's polygons are the ones projection gives: kept while nothing it reads
// changed, projected again after any change of the model, its pose, its place
// or the camera.
TEST(PrimitiveListTest, AModelDrawnWithItsMemoGivesWhatProjectionGives) {
    const std::vector<CVector3> vertices = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {20, 10, 30}};
    const std::vector<std::array<int, 3>> triangles = {{0, 1, 2}, {2, 1, 3}};
    struct Case {
        const char* change;
        std::function<void(FlatScene&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](FlatScene&) {}},
        {"the model moved", [](FlatScene& s) { s.model.m_root.SetTranslation({3.0f, -2.0f, 0.0f}); }},
        {"the model turned", [](FlatScene& s) { s.model.m_root.SetLocal({RotationY(0.3f), g_zeroVector}); }},
        {"a bone turned", [](FlatScene& s) { s.model.GetBone(0).SetLocal({RotationZ(0.2f), g_zeroVector}); }},
        {"the camera moved",
         [](FlatScene& s) { s.camera.SetLocal(LookAt({5.0f, 0.0f, 1000.0f}, {5.0f, 0.0f, 0.0f}, 0.0f)); }},
        {"the camera's scale", [](FlatScene& s) { s.camera.SetOrthographic(2.0f); }},
        {"the model built again", [vertices](FlatScene& s) { s.Build(vertices, {{0, 1, 2}}); }},
    };
    for (const Case& c : cases) {
        FlatScene scene;
        scene.Build(vertices, triangles, POLY_DOUBLE_SIDED);
        CPoseMemo memo;
        CPrimitiveList remembered;
        remembered.SetDepthBuckets(100, 0.0f, 2000.0f);
        remembered.AddModel(scene.model, scene.camera, &scene.texture, memo);
        c.apply(scene);
        remembered.Clear();
        remembered.TakeDigest();
        remembered.AddModel(scene.model, scene.camera, &scene.texture, memo);
        CPrimitiveList projected;
        projected.SetDepthBuckets(100, 0.0f, 2000.0f);
        projected.AddModel(scene.model, scene.camera, &scene.texture);
        EXPECT_EQ(remembered.TakeDigest(), projected.TakeDigest()) << c.change;
        EXPECT_EQ(remembered.UsedBytes(), projected.UsedBytes()) << c.change;
    }
}

// What the memo cannot see shows that it does not project: a vertex edited
// in place through the accessors (which nothing in the game does).
TEST(PrimitiveListTest, AMemoThatKnowsThePoseDoesNotProjectAgainUntilForgotten) {
    FlatScene scene;
    scene.Build({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, {{0, 1, 2}});
    CPoseMemo memo;
    CPrimitiveList list;
    list.SetDepthBuckets(10, 500.0f, 1500.0f);
    list.AddModel(scene.model, scene.camera, &scene.texture, memo);
    const std::uint64_t before = list.TakeDigest();
    scene.model.GetVertices()[2] = {20.0f, 0.0f, 0.0f};
    list.Clear();
    list.AddModel(scene.model, scene.camera, &scene.texture, memo);
    EXPECT_EQ(list.TakeDigest(), before) << "kept";
    memo.Forget();
    list.Clear();
    list.AddModel(scene.model, scene.camera, &scene.texture, memo);
    EXPECT_NE(list.TakeDigest(), before) << "projected after forgetting";
    int l, t, r, b;
    ASSERT_EQ(list.GetBounds(l, t, r, b), 1);
    EXPECT_EQ(r, 20);
}

}  // namespace
