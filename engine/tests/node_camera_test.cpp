/*
 * Checks how nodes combine local transforms down a parent chain, and how a camera projects points
 * to whole pixels. A node's world transform includes the root, while its root-relative one leaves
 * the root out. Results are cached, so several tests query a node, change an ancestor and query
 * again to catch stale values. The camera is itself a node: its inverted world transform serves as
 * the view passed to ProjectIndexed.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/node.h"

namespace {

CTransform Shift(float x, float y, float z) { return {g_identityMatrix, {x, y, z}}; }

CTransform Turn(float angle) { return {RotationZ(angle), {0, 0, 0}}; }

TEST(Node, RootReturnsItsLocalTransform)
{
    CNode root;
    CTransform out;
    for (float x : {1.0f, 2.0f, -7.5f}) {
        root.SetLocal(Shift(x, 0, 0));
        root.CopyWorld(out);
        EXPECT_EQ(out, Shift(x, 0, 0));
    }
    EXPECT_EQ(root.HasLocal(), 1);
}

// Root, a, b and c, each the parent of the next; a, b and c shift by one unit
// along x, y and z in turn.
class NodeChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.SetLocal(g_identityTransform);
        a.SetLocal(Shift(1, 0, 0));
        b.SetLocal(Shift(0, 1, 0));
        c.SetLocal(Shift(0, 0, 1));
    }

    // The order matters: children take their parent's address, so parents are constructed first
    // and destroyed last.
    CNode root;
    CNode a{&root};
    CNode b{&a};
    CNode c{&b};
};

TEST_F(NodeChain, WorldAndRootRelativeComposeDownTheChain)
{
    root.SetLocal(Shift(100, 0, 0));
    a.SetLocal(Turn(0.5f));
    b.SetLocal(Shift(0, 3, 0));
    c.SetLocal(Turn(-0.2f));

    CTransform world;
    CTransform relative;
    c.CopyWorld(world);
    c.CopyRootRelative(relative);
    // The comparison is exact and float products depend on grouping, so the expected value
    // multiplies from the root downward, just as the chain does.
    EXPECT_EQ(world, ((root.GetLocal() * a.GetLocal()) * b.GetLocal()) * c.GetLocal());
    EXPECT_EQ(relative, (a.GetLocal() * b.GetLocal()) * c.GetLocal());

    // A node directly under the root is its own root-relative transform.
    a.CopyRootRelative(relative);
    EXPECT_EQ(relative, a.GetLocal());
}

TEST_F(NodeChain, DescendantsSeeEveryAncestorChange)
{
    CTransform out;
    // These two queries fill the caches. Without them the later checks would compute everything
    // for the first time and could not reveal a stale value.
    c.CopyRootRelative(out);
    c.CopyWorld(out);

    // A change two levels up, with the child's caches still marked valid.
    a.SetLocal(Shift(5, 0, 0));
    c.CopyRootRelative(out);
    EXPECT_EQ(out.t, (CVector3{5, 1, 1}));
    root.SetTranslation({0, 0, 100});
    c.CopyWorld(out);
    EXPECT_EQ(out.t, (CVector3{5, 1, 101}));

    // Querying the middle first, then the child, gives the same answer.
    b.SetLocal(Shift(0, 2, 0));
    b.CopyWorld(out);
    c.CopyWorld(out);
    EXPECT_EQ(out.t, (CVector3{5, 2, 101}));

    // Reparenting moves the subtree.
    CNode other(&root);
    other.SetLocal(Shift(-50, 0, 0));
    b.SetParent(&other);
    c.CopyRootRelative(out);
    EXPECT_EQ(out.t, (CVector3{-50, 2, 1}));
}

TEST_F(NodeChain, RaisedRecomputeFlagPropagatesDownward)
{
    int flag = 0;
    c.GetRootRelative(flag);
    EXPECT_EQ(flag, 1);  // first query computes
    // Reset before each query, so that a 1 afterwards can only come from that query.
    flag = 0;
    c.GetRootRelative(flag);
    EXPECT_EQ(flag, 0);  // nothing changed: all from cache
    b.SetLocal(Shift(0, 4, 0));
    flag = 0;
    EXPECT_EQ(c.GetRootRelative(flag).t, (CVector3{1, 4, 1}));
    EXPECT_EQ(flag, 1);
}

TEST(Node, VeryDeepChainNeedsNoDeepRecursion)
{
    // Deep enough that one call per ancestor could exhaust the stack. The sum stays exact, since a
    // float holds whole numbers up to 16777216. Owning nodes by pointer keeps parent addresses
    // valid while the vector grows.
    constexpr int kDepth = 100000;
    CNode root;
    root.SetLocal(g_identityTransform);
    std::vector<std::unique_ptr<CNode>> chain;
    CNode* parent = &root;
    for (int i = 0; i < kDepth; ++i) {
        chain.push_back(std::make_unique<CNode>(parent));
        chain.back()->SetLocal(Shift(1, 0, 0));
        parent = chain.back().get();
    }
    CTransform out;
    chain.back()->CopyWorld(out);
    EXPECT_EQ(out.t.x, static_cast<float>(kDepth));
    chain.back()->CopyRootRelative(out);
    EXPECT_EQ(out.t.x, static_cast<float>(kDepth));
}

TEST(Camera, DefaultsAndFocalLength)
{
    CCamera camera;
    // Focal length is half the screen width over the tangent of half the field of view: 320 /
    // tan(30 degrees) = 554.256. Changing either input must update it, so width 700 gives 350 /
    // 0.57735 = 606.218.
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), 554.25624f);
    EXPECT_FLOAT_EQ(camera.GetFov(), 1.0471976f);
    EXPECT_EQ(camera.GetScreenWidth(), 640.0f);
    EXPECT_EQ(camera.IsOrthographic(), 0);
    camera.SetScreenWidth(700);
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), 606.2178f);
    camera.SetFov(1.7453293f);
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), 350.0f / std::tan(1.7453293f * 0.5f));
}

TEST(Camera, ProjectionTruncatesTowardZero)
{
    CCamera camera;
    // 100 * 554.256 / 1000 is 55.4, which becomes 55, and the mirrored point becomes -55 where
    // rounding down would give -56. Results are stored by vertex index, not list position, so the
    // output needs a slot for the highest index used. Listing vertex 0 twice changes nothing.
    const std::vector<CVector3> vertices{{100, 0, 1000}, {-100, 0, 1000}, {101, -3, 50}, {7, 7, 7}};
    const std::vector<std::int32_t> indices{0, 1, 0};
    std::vector<ProjectedVertex> out(4);
    out[3].x = 1234;
    camera.ProjectIndexed(g_identityTransform, vertices.data(), indices.data(), 3, out.data());
    EXPECT_EQ(out[0].x, 55);
    EXPECT_EQ(out[0].y, 0);
    EXPECT_EQ(out[0].z, 1000.0f);
    EXPECT_EQ(out[1].x, -55);
    EXPECT_EQ(out[3].x, 1234);  // not in the list: untouched

    camera.SetOrthographic(0.5f);
    const std::vector<std::int32_t> one{2};
    camera.ProjectIndexed(g_identityTransform, vertices.data(), one.data(), 1, out.data());
    // Orthographic mode multiplies by the scale and ignores depth for x and y: 101 * 0.5 = 50.5
    // becomes 50, and -1.5 becomes -1.
    EXPECT_EQ(out[2].x, 50);
    EXPECT_EQ(out[2].y, -1);
    EXPECT_EQ(out[2].z, 50.0f);
}

TEST(Camera, ProjectionThroughAViewTransform)
{
    CCamera camera;
    // The camera has no parent, so its world transform is this local one. The downward y comes
    // from the view frame; the projection itself keeps the sign, as the other tests show.
    camera.SetLocal(LookAt({0, 600, 3000}, {0, 600, 0}, 0.0f));
    CTransform world;
    camera.CopyWorld(world);
    const CTransform view = RigidInverse(world);
    // A point above the axis lands at negative y: screen y grows downward.
    const std::vector<CVector3> vertices{{0, 600, 0}, {300, 900, 0}};
    const std::vector<std::int32_t> indices{0, 1};
    std::vector<ProjectedVertex> out(2);
    camera.ProjectIndexed(view, vertices.data(), indices.data(), 2, out.data());
    EXPECT_EQ(out[0].x, 0);
    EXPECT_EQ(out[0].y, 0);
    EXPECT_EQ(out[0].z, 3000.0f);
    EXPECT_EQ(out[1].x, 55);   // trunc(300 * 554.256 / 3000)
    EXPECT_EQ(out[1].y, -55);
}

TEST(Camera, DegenerateDepthsSaturateInsteadOfOverflowing)
{
    CCamera camera;
    // 100 * 554.256 / 1e-30 is about 5.5e34: finite as a float but far outside 32 bits, and
    // converting it directly would be undefined. The result is therefore clamped to the integer
    // limits.
    const std::vector<CVector3> vertices{{100, -100, 1e-30f}, {0, 0, 0}};
    const std::vector<std::int32_t> indices{0, 1};
    std::vector<ProjectedVertex> out(2);
    camera.ProjectIndexed(g_identityTransform, vertices.data(), indices.data(), 2, out.data());
    EXPECT_EQ(out[0].x, INT32_MAX);
    EXPECT_EQ(out[0].y, INT32_MIN);
    EXPECT_EQ(out[1].z, 0.0f);  // 0 / 0: the depth alone marks it unusable
}

} // namespace
