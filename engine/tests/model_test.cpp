/*
 * Feeds CModel byte images that ModelBytes makes from altered records, in memory through Parse and
 * from disk through Load. A result of 0 means a usable model; 1 means failure, after which nothing
 * of an earlier model may remain except the root's own transform. The Desktop and Game variants
 * read the same bytes but differ in where later top-level bones hang and in what becomes of
 * polygons with a vertex no bone carries. The rest frame computed from a bone's three points is
 * tested separately.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine_file_bytes.h"
#include "scratch_file.h"

namespace {

// Desktop is the default, so tests of what the game does differently have to name the variant.
int ParseInto(CModel& model, const std::vector<std::uint8_t>& bytes, ModelVariant variant = ModelVariant::Desktop)
{
    return model.Parse(bytes.data(), bytes.size(), variant);
}

// A version of -1 marks a model that holds nothing; 0 would not be distinct from a stored number.
void ExpectEmpty(const CModel& model)
{
    EXPECT_EQ(model.GetVersion(), -1);
    EXPECT_EQ(model.GetBoneCount(), 0);
    EXPECT_EQ(model.GetVertexCount(), 0);
    EXPECT_EQ(model.GetPolygonCount(), 0);
}

// Goes by cornerCount, so a triangle yields three entries and a quad four, in the parsed order
// rather than the file's.
std::vector<std::int32_t> CornerVertices(const ModelPolygon& polygon)
{
    std::vector<std::int32_t> out;
    for (int i = 0; i < polygon.cornerCount; ++i)
        out.push_back(polygon.corners[i].vertex);
    return out;
}

// Five vertices, one bone carrying all of them, and polygons as the case sets.
ModelRecord FiveVertexModel(std::uint32_t version, std::vector<PolygonRecord> polygons)
{
    ModelRecord m;
    m.version = version;
    // With five vertices the valid indices are 0 to 4, so 5 is the first one out of range in the
    // failure cases.
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}};
    // A vertex without a bone would make the desktop variant drop its polygons, so the bone
    // carries them all.
    m.bones[0].indices = {0, 1, 2, 3, 4};
    m.polygons = std::move(polygons);
    return m;
}

// The default attribute 0xFFFF is the complement of 0 and so sets no flags; u and v keep the
// record's defaults, 0 to 3 and 4 to 7.
PolygonRecord Polygon(std::array<std::uint16_t, 4> vertices, std::uint16_t storedAttribute = 0xFFFF)
{
    PolygonRecord p;
    p.vertex = vertices;
    p.storedAttribute = storedAttribute;
    return p;
}

// expected is Parse's return value. check runs on success alone, so failing cases leave it null.
struct ParseCase {
    const char* name;
    ModelRecord record;
    int expected;
    std::function<void(const CModel&)> check;
};

TEST(ModelParse, TableOfFixtures)
{
    const std::vector<ParseCase> cases = {
        {"version 3 triangle in file order", FiveVertexModel(3, {Polygon({2, 0, 1, 1})}), 0,
         [](const CModel& m) {
             EXPECT_EQ(m.GetVersion(), 3);
             ASSERT_EQ(m.GetPolygonCount(), 1);
             EXPECT_EQ(m.GetPolygon(0).attribute, 0);
             // The fourth index repeats the third, so the polygon has three corners, and their
             // order is kept.
             EXPECT_EQ(CornerVertices(m.GetPolygon(0)), (std::vector<std::int32_t>{2, 0, 1}));
             // Corner 1 takes the second entry of each default list: u is 1 and v is 5.
             EXPECT_EQ(m.GetPolygon(0).corners[1].u, 1);
             EXPECT_EQ(m.GetPolygon(0).corners[1].v, 5);
             EXPECT_EQ(m.GetVertices()[4], (CVector3{2, 2, 0}));
         }},
        {"version 4 vertices and attributes", FiveVertexModel(4, {Polygon({0, 1, 2, 2}, 0xFFFE), Polygon({1, 2, 3, 3}, 0xFFF9)}),
         0,
         [](const CModel& m) {
             EXPECT_EQ(m.GetVersion(), 4);
             EXPECT_EQ(m.GetVertices()[3], (CVector3{1, 1, 0}));
             // Attributes are stored complemented: 0xFFFE stands for 0x0001, the double-sided bit,
             // and 0xFFF9 for 0x0006, keyed and blend together.
             const std::int32_t a = m.GetPolygon(0).attribute;
             EXPECT_TRUE(a & POLY_DOUBLE_SIDED);
             EXPECT_FALSE(a & (POLY_KEYED | POLY_BLEND));
             const std::int32_t b = m.GetPolygon(1).attribute;
             EXPECT_FALSE(b & POLY_DOUBLE_SIDED);
             EXPECT_EQ(b & (POLY_KEYED | POLY_BLEND), POLY_KEYED | POLY_BLEND);
         }},
        {"quad corners exchanged", FiveVertexModel(3, {Polygon({0, 1, 2, 3}), Polygon({0, 1, 2, 2})}), 0,
         [](const CModel& m) {
             EXPECT_EQ(m.GetPolygon(0).cornerCount, 4);
             // The file's order 0, 1, 2, 3 zigzags across the unit square (0,0), (1,0), (0,1),
             // (1,1). Exchanging the last two corners walks around its outline.
             EXPECT_EQ(CornerVertices(m.GetPolygon(0)), (std::vector<std::int32_t>{0, 1, 3, 2}));
             EXPECT_EQ(m.GetPolygon(0).corners[2].u, 3);  // the uv travels with its corner
             EXPECT_EQ(CornerVertices(m.GetPolygon(1)), (std::vector<std::int32_t>{0, 1, 2}));
         }},
        {"uv stored signed", [] {
             ModelRecord m = FiveVertexModel(3, {Polygon({0, 1, 2, 2})});
             // As signed 16-bit values 0xFFFF is -1 and 0x8000 is -32768; read unsigned they would
             // be 65535 and 32768.
             m.polygons[0].u[0] = 0xFFFF;
             m.polygons[0].v[0] = 0x8000;
             return m;
         }(), 0,
         [](const CModel& m) {
             EXPECT_EQ(m.GetPolygon(0).corners[0].u, -1);
             EXPECT_EQ(m.GetPolygon(0).corners[0].v, -32768);
         }},
        {"duplicate indices dropped", [] {
             ModelRecord m = FiveVertexModel(3, {});
             // Eight vertices make index 7 valid, so duplicates are the one thing this case tests.
             m.vertices.resize(8);
             // The first occurrence of an index decides its place: 5, 3, 5, 7, 3 becomes 5, 3, 7.
             m.bones[0].indices = {5, 3, 5, 7, 3};
             return m;
         }(), 0,
         [](const CModel& m) { EXPECT_EQ(m.GetBone(0).m_indices, (std::vector<std::int32_t>{5, 3, 7})); }},
        {"wrong version", [] {
             ModelRecord m = FiveVertexModel(3, {});
             m.version = 5;
             return m;
         }(), 1, nullptr},
        {"bone index equal to the vertex count", [] {
             ModelRecord m = FiveVertexModel(3, {});
             // One past the last valid index, 4, to catch a comparison that lets the count itself
             // through.
             m.bones[0].indices = {0, 5};
             return m;
         }(), 1, nullptr},
        {"corner index equal to the vertex count", FiveVertexModel(3, {Polygon({0, 1, 5, 5})}), 1, nullptr},
        {"fourth quad corner out of range", FiveVertexModel(3, {Polygon({0, 1, 2, 9})}), 1, nullptr},
        {"bone tree one record short", [] {
             ModelRecord m = FiveVertexModel(3, {});
             // The only record has neither child nor sibling, so the tree closes after one bone
             // while the count promises two.
             m.boneCount = 2;
             return m;
         }(), 1, nullptr},
        {"bone tree one record long", [] {
             ModelRecord m = FiveVertexModel(3, {});
             // The opposite mismatch: the sibling flag calls for a second record, but the count
             // allows one.
             m.bones[0].hasSibling = true;
             m.bones.push_back(BoneRecord{});
             m.boneCount = 1;
             return m;
         }(), 1, nullptr},
        {"no bones at all", [] {
             ModelRecord m = FiveVertexModel(3, {});
             // Count and list agree here, yet a model without bones is still refused.
             m.boneCount = 0;
             m.bones.clear();
             return m;
         }(), 1, nullptr},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CModel model;
        // A wrong result ends the test at once, so the checks below do not index into a model that
        // was not filled.
        ASSERT_EQ(ParseInto(model, ModelBytes(c.record)), c.expected);
        if (c.expected != 0)
            ExpectEmpty(model);
        else if (c.check)
            c.check(model);
    }
}

ModelRecord TreeModel()
{
    // torso { head, arm { hand } }, then a second top-level bone "tail".
    ModelRecord m;
    // All six vertices are carried by some bone, so both polygons survive in either variant.
    m.vertices.resize(6);
    m.boneCount = 5;
    // The torso's sibling flag refers to the tail, whose record comes last, after the head, arm
    // and hand beneath the torso.
    m.bones = {
        BoneRecord{true, true, "torso", {}, {0, 0, 1}, {0, 1, 0}, {0}},
        BoneRecord{false, true, "head", {}, {0, 0, 1}, {0, 1, 0}, {1}},
        BoneRecord{true, false, "arm", {}, {0, 0, 1}, {0, 1, 0}, {2}},
        BoneRecord{false, false, "hand", {}, {0, 0, 1}, {0, 1, 0}, {3}},
        BoneRecord{false, false, "tail", {}, {0, 0, 1}, {0, 1, 0}, {4, 5}},
    };
    m.polygons = {Polygon({0, 1, 2, 2}), Polygon({3, 4, 5, 5})};
    return m;
}

TEST(ModelParse, BoneTreeIsReadDepthFirst)
{
    for (ModelVariant variant : {ModelVariant::Desktop, ModelVariant::Game}) {
        CModel model;
        ASSERT_EQ(ParseInto(model, ModelBytes(TreeModel()), variant), 0);
        ASSERT_EQ(model.GetBoneCount(), 5);
        EXPECT_EQ(model.GetBone(0).m_name, "torso");
        // Parents are compared by address: a top-level bone's parent is the model's own m_root,
        // which is not one of the counted bones.
        EXPECT_EQ(model.GetBone(0).GetParent(), &model.m_root);
        EXPECT_EQ(model.GetBone(1).GetParent(), &model.GetBone(0));
        EXPECT_EQ(model.GetBone(2).GetParent(), &model.GetBone(0));
        EXPECT_EQ(model.GetBone(3).GetParent(), &model.GetBone(2));
        EXPECT_EQ(model.GetBone(2).m_bHasChild, 1);
        EXPECT_EQ(model.GetBone(1).m_bHasSibling, 1);
        // Later top-level bones hang under the root for the desktop, under bone 0 for the game.
        const CNode* tailParent = variant == ModelVariant::Desktop ? &model.m_root : &model.GetBone(0);
        EXPECT_EQ(model.GetBone(4).GetParent(), tailParent);
    }
}

TEST(ModelParse, ThreeTopLevelBones)
{
    ModelRecord m = FiveVertexModel(3, {});
    m.boneCount = 3;
    m.bones = {BoneRecord{false, true, "a", {}, {0, 0, 1}, {0, 1, 0}, {0}},
               BoneRecord{false, true, "b", {}, {0, 0, 1}, {0, 1, 0}, {1}},
               BoneRecord{false, false, "c", {}, {0, 0, 1}, {0, 1, 0}, {2}}};
    CModel desktop;
    ASSERT_EQ(ParseInto(desktop, ModelBytes(m)), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(desktop.GetBone(i).GetParent(), &desktop.m_root);
    CModel game;
    ASSERT_EQ(ParseInto(game, ModelBytes(m), ModelVariant::Game), 0);
    EXPECT_EQ(game.GetBone(0).GetParent(), &game.m_root);
    // The later bones do not chain: c hangs under bone 0, not under b, although b is the record
    // before it.
    EXPECT_EQ(game.GetBone(1).GetParent(), &game.GetBone(0));
    EXPECT_EQ(game.GetBone(2).GetParent(), &game.GetBone(0));
}

TEST(ModelParse, OrphanPolygonsDroppedForTheDesktopAndMarkedForTheGame)
{
    // The second polygon uses vertex 4; the third is a quad, and its file order 1, 2, 3, 0 is
    // parsed as 1, 2, 0, 3.
    ModelRecord m = FiveVertexModel(3, {Polygon({0, 1, 2, 2}), Polygon({0, 4, 1, 1}), Polygon({1, 2, 3, 0})});
    m.bones[0].indices = {0, 1, 2, 3};  // vertex 4 has no bone
    CModel desktop;
    ASSERT_EQ(ParseInto(desktop, ModelBytes(m)), 0);
    // Dropping closes the gap, so the file's third polygon is number 1 here; indices match the
    // file only if nothing was dropped.
    ASSERT_EQ(desktop.GetPolygonCount(), 2);
    EXPECT_EQ(CornerVertices(desktop.GetPolygon(0)), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(CornerVertices(desktop.GetPolygon(1)), (std::vector<std::int32_t>{1, 2, 0, 3}));
    EXPECT_EQ(desktop.GetPolygon(1).carried, 1);

    CModel game;
    ASSERT_EQ(ParseInto(game, ModelBytes(m), ModelVariant::Game), 0);
    // The game keeps the file's numbering and sets carried to 0 on the polygon with the boneless
    // vertex.
    ASSERT_EQ(game.GetPolygonCount(), 3);
    EXPECT_EQ(game.GetPolygon(0).carried, 1);
    EXPECT_EQ(game.GetPolygon(1).carried, 0);
    EXPECT_EQ(game.GetPolygon(2).carried, 1);
}

TEST(ModelParse, EveryTruncationFailsAndLeavesTheModelEmpty)
{
    // Version 4 has extra fields before vertices and polygons, which add places to cut.
    for (std::uint32_t version : {3u, 4u}) {
        ModelRecord m = TreeModel();
        m.version = version;
        const std::vector<std::uint8_t> bytes = ModelBytes(m);
        CModel model;
        // The model is filled first and then reused, so the first failing parse has to clear real
        // contents.
        ASSERT_EQ(ParseInto(model, bytes), 0);
        // Runs from no bytes to one byte short. Since even the last cut fails, the parser must
        // need the final byte.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // A separate copy ends exactly at the cut, so a read beyond it leaves the allocation,
            // where a memory checker can notice, instead of finding the rest of the image.
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_EQ(model.Parse(cut.data(), cut.size()), 1) << "version " << version << " length " << length;
            ExpectEmpty(model);
        }
    }
}

TEST(ModelParse, HugeCountsInATinyFileFailBeforeAllocating)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    ByteWriter vertices;
    // 4294967295 vertices of 12 bytes would need about 51 GB, while 64 bytes follow. The count
    // must be weighed against the remaining bytes before memory is reserved.
    vertices.U32(3).Zeros(12).U32(0xFFFFFFFF).Zeros(64);
    ByteWriter bones;
    // No vertices, then 65535 bones. A bone record takes at least 41 bytes (flags, empty name,
    // three points, index count), so 64 hold one.
    bones.U32(3).Zeros(12).U32(0).U16(0xFFFF).Zeros(64);
    ByteWriter indices;
    // One vertex and one complete bone come first (the 36 zeros are its three points), so parsing
    // gets as far as the index count; 8 bytes hold four of the 65535 indices.
    indices.U32(3).Zeros(12).U32(1).Zeros(12).U16(1).U8(0).U8(0).Str("b").Zeros(36).U16(0xFFFF).Zeros(8);
    ByteWriter polygons;
    // The same start with an empty index list. A version 3 polygon takes 4 * 6 = 24 bytes, so the
    // 30 bytes hold one of 65535.
    polygons.U32(3).Zeros(12).U32(1).Zeros(12).U16(1).U8(0).U8(0).Str("b").Zeros(36).U16(0).U16(0xFFFF).Zeros(30);
    for (const Case& c : {Case{"vertices", vertices.Bytes()}, Case{"bones", bones.Bytes()},
                          Case{"indices", indices.Bytes()}, Case{"polygons", polygons.Bytes()}}) {
        CModel model;
        EXPECT_EQ(ParseInto(model, c.bytes), 1) << c.name;
        ExpectEmpty(model);
    }
}

TEST(ModelParse, DeepBoneChainIsReadWithoutRecursion)
{
    // Deep enough that a call per level could exhaust the stack, and still within the 16-bit bone
    // count.
    constexpr int kBones = 30000;
    ModelRecord m;
    m.vertices = {{0, 0, 0}};
    m.boneCount = kBones;
    m.bones.assign(kBones, BoneRecord{true, false, "link", {}, {0, 0, 1}, {0, 1, 0}, {}});
    // The last link must close the chain, or the tree would ask for one record more than the
    // count.
    m.bones.back().hasChild = false;
    m.bones[0].indices = {0};
    m.polygons.clear();
    CModel model;
    ASSERT_EQ(ParseInto(model, ModelBytes(m)), 0);
    EXPECT_EQ(model.GetBone(kBones - 1).GetParent(), &model.GetBone(kBones - 2));
    // Every bone shifts by 1 along X, so the last lies 30000 from the root. Whole numbers of that
    // size are exact in a float, hence the equality below.
    for (int i = 0; i < kBones; ++i)
        model.GetBone(i).SetLocal(CTransform{g_identityMatrix, {1, 0, 0}});
    CTransform out;
    model.GetBone(kBones - 1).CopyRootRelative(out);
    EXPECT_EQ(out.t.x, static_cast<float>(kBones));
}

// Compares all nine elements with a fixed tolerance and prints the row and column that differ.
void ExpectMatrixNear(const CMatrix3& actual, const CMatrix3& expected)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-6f) << r << "," << c;
}

TEST(RestFrame, FromThreePoints)
{
    // A at the origin, B on +Z and C on +Y is already the rest pose, so the transform must be
    // exactly the identity.
    const CTransform identity = RestTransformFromPoints({0, 0, 0}, {0, 0, 10}, {0, 5, 0});
    EXPECT_EQ(identity.m, g_identityMatrix);
    EXPECT_EQ(identity.t, (CVector3{0, 0, 0}));

    // C on +X: a quarter turn about Z brings it onto +Y.
    const CTransform quarter = RestTransformFromPoints({0, 0, 0}, {0, 0, 10}, {5, 0, 0});
    ExpectMatrixNear(quarter.m, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}});
    const CVector3 c = TransformPoint(quarter, {5, 0, 0});
    EXPECT_NEAR(c.x, 0, 1e-6f);
    EXPECT_NEAR(c.y, 5, 1e-5f);

    // A general bone: A to the origin, B onto +Z, C into the YZ plane on +Y.
    const CVector3 a{10, 20, 30};
    const CVector3 b{13, 24, 30};
    const CVector3 cc{0, 0, 0};
    const CTransform rest = RestTransformFromPoints(a, b, cc);
    const CVector3 ra = TransformPoint(rest, a);
    const CVector3 rb = TransformPoint(rest, b);
    const CVector3 rc = TransformPoint(rest, cc);
    EXPECT_NEAR(Length(ra), 0, 1e-4f);
    EXPECT_NEAR(rb.x, 0, 1e-4f);
    EXPECT_NEAR(rb.y, 0, 1e-4f);
    // B - A is (3, 4, 0) with length 5, and the transform keeps lengths, so B ends up 5 along Z.
    EXPECT_NEAR(rb.z, 5, 1e-4f);
    // C lies about 37 from A, so rounding in the rotation is magnified here and the tolerance is
    // wider.
    EXPECT_NEAR(rc.x, 0, 1e-3f);
    // Being in the YZ plane leaves two half-turn solutions; the sign of y picks one.
    EXPECT_GT(rc.y, 0);

    // A = B has no axis: the rest direction +Z stands in, never NaN.
    const CTransform degenerate = RestTransformFromPoints({1, 1, 1}, {1, 1, 1}, {1, 2, 1});
    ExpectMatrixNear(degenerate.m, g_identityMatrix);
    // With no rotation the shift is simply -A, which still brings A to the origin.
    EXPECT_EQ(degenerate.t, (CVector3{-1, -1, -1}));
}

// ScratchFileTest supplies Write and m_path; the suffix passed to it is the extension of the model
// files.
class ModelFile : public ScratchFileTest {
protected:
    ModelFile() : ScratchFileTest(".bac") {}
};

TEST_F(ModelFile, LoadsAndFailsAsAWhole)
{
    CModel model;
    // Set before loading, so that both a successful and a failed load can be seen to leave it
    // alone.
    model.m_root.SetLocal(CTransform{g_identityMatrix, {1, 2, 3}});
    Write(ModelBytes(TreeModel()));
    ASSERT_EQ(model.Load(m_path), 0);
    EXPECT_EQ(model.GetBoneCount(), 5);
    EXPECT_EQ(model.GetPolygonCount(), 2);
    EXPECT_EQ(model.m_root.GetLocal().t, (CVector3{1, 2, 3}));  // loading never moves the root

    // The file exists but holds nothing, so the failure comes from its contents rather than from
    // opening it.
    Write({});
    EXPECT_EQ(model.Load(m_path), 1);
    ExpectEmpty(model);
    EXPECT_EQ(model.m_root.GetLocal().t, (CVector3{1, 2, 3}));

    // The model is filled again so that the missing file has something to clear; without this the
    // last check would pass on the earlier failure.
    Write(ModelBytes(TreeModel()));
    ASSERT_EQ(model.Load(m_path, ModelVariant::Game), 0);
    EXPECT_EQ(model.Load(m_path + ".missing"), 1);
    ExpectEmpty(model);
}

TEST_F(ModelFile, LargerThanTheFirstReadBlock)
{
    ModelRecord m = FiveVertexModel(4, {});
    m.vertices.assign(9000, CVector3{1, 2, 3});  // 144 kB of vertices
    // The last vertex differs from the rest, so a lost or misplaced final block cannot pass
    // unnoticed.
    m.vertices.back() = {7, 8, 9};
    Write(ModelBytes(m));
    CModel model;
    ASSERT_EQ(model.Load(m_path), 0);
    ASSERT_EQ(model.GetVertexCount(), 9000);
    EXPECT_EQ(model.GetVertices()[8999], (CVector3{7, 8, 9}));
}

} // namespace
