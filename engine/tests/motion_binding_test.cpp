/*
 * Checks how parsed motion tracks become per-bone curves for a model, and how those curves are
 * evaluated, applied and blended. The helpers build model and motion images in memory, parse them,
 * then bind with refresh, which matches tracks to bones by name and frees the tracks. Poses are
 * read back through EvalBone, or from the model's bones after Apply. A bound motion keeps a
 * pointer to its model, so tests that bind declare the model first and let it outlive the motion.
 * Transitions are made from two bound motions and carry curves but no tracks.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine_file_bytes.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A model whose bones all have the identity rest frame, so a bone's local transform
// is exactly the animated BoneLocalTransform.
void LoadModel(CModel& model, const std::vector<std::string>& boneNames)
{
    ModelRecord m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.boneCount = static_cast<std::uint16_t>(boneNames.size());
    m.bones.clear();
    // The second flag is set on all records but the last and the first flag stays false, so the
    // bones load side by side with no parent among them. ApplyPosesTheModel sets the first flag to
    // nest a child instead.
    for (std::size_t i = 0; i < boneNames.size(); ++i)
        m.bones.push_back(BoneRecord{false, i + 1 < boneNames.size(), boneNames[i], {}, {0, 0, 10}, {0, 5, 0}, {0, 1, 2}});
    const std::vector<std::uint8_t> bytes = ModelBytes(m);
    ASSERT_EQ(model.Parse(bytes.data(), bytes.size()), 0);
}

// Parses before refreshing because refresh turns the parsed tracks into curves. The byte image
// dies on return, so later evaluation must not depend on it. A failed ASSERT leaves just this
// helper, not the test that called it.
void Bind(CMotion& motion, CModel& model, std::uint16_t frames, const std::vector<TrackRecord>& tracks)
{
    const std::vector<std::uint8_t> bytes = MotionBytes(frames, tracks);
    ASSERT_EQ(motion.Parse(bytes.data(), bytes.size()), 0);
    ASSERT_EQ(refresh(motion, &model), 0);
}

// Starts from the rest track and replaces one channel, so any other motion seen in a test comes
// from a channel that test sets itself.
TrackRecord TranslateXTrack(const std::string& name, ChannelKeys keys)
{
    TrackRecord t = RestTrack(name);
    t.channels[CHANNEL_TRANSLATE_X] = std::move(keys);
    return t;
}

// Equals the raw translate X key value only because LoadModel gives identity rest frames; with
// another rest frame the shift would come back rotated, as in EvalBoneComposesRestFrames.
float TranslationX(const CMotion& motion, int bone, float t) { return motion.EvalBone(bone, t).t.x; }

TEST(MotionBinding, RefreshNeedsALoadedModel)
{
    CMotion motion;
    const std::vector<std::uint8_t> bytes = MotionBytes(5, {RestTrack("a")});
    ASSERT_EQ(motion.Parse(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(refresh(motion, nullptr), 1);
    // A model that was never parsed is refused just like a null one. Both refusals must come
    // before the tracks are consumed, so that a later refresh can still bind them.
    CModel empty;
    EXPECT_EQ(refresh(motion, &empty), 1);
    EXPECT_EQ(motion.GetTrackCount(), 1);  // unchanged
    EXPECT_EQ(motion.GetModel(), nullptr);
}

TEST(MotionBinding, NamesMatchIgnoringCaseAndTheFirstTrackWins)
{
    CModel model;
    LoadModel(model, {"arm_L", "leg", "tail"});
    CMotion motion;
    Bind(motion, model, 10,
         {TranslateXTrack("ARM_l", {{0, 1}, {10, 11}}), TranslateXTrack("leg", {{0, 2}, {10, 12}}),
          TranslateXTrack("LEG", {{0, 3}, {10, 13}})});
    EXPECT_EQ(motion.GetModel(), &model);
    EXPECT_EQ(motion.GetTrackCount(), 0);  // tracks are freed by binding
    ASSERT_EQ(motion.GetBoneCount(), 3);
    // Frame 5 is halfway between the keys at 0 and 10: 1 + 10 * 0.5 = 6. For the next bone, "leg"
    // gives 2 + 5 = 7, whereas the duplicate "LEG" would give 8.
    EXPECT_FLOAT_EQ(TranslationX(motion, 0, 5), 6);
    EXPECT_FLOAT_EQ(TranslationX(motion, 1, 5), 7);
    // A bone without a track is at rest at every frame.
    for (float t : {0.0f, 3.5f, 100.0f})
        EXPECT_EQ(motion.EvalBone(2, t), g_identityTransform);
    EXPECT_EQ(motion.GetBoneMotion(2).m_bUnanimated, 1);
}

TEST(MotionBinding, AnimatedOnlyWhenAChannelMovesMoreThanTheThreshold)
{
    CModel model;
    LoadModel(model, {"still", "moving", "empty"});
    // The two tracks straddle the threshold: a change of about 0.000005 counts as still, one of
    // about 0.00002 as moving. Both are tiny next to the value 1.0, so the test pins the limit and
    // not just zero against nonzero.
    TrackRecord still = TranslateXTrack("still", {{0, 1.0f}, {5, 1.000005f}});
    TrackRecord moving = TranslateXTrack("moving", {{0, 1.0f}, {5, 1.00002f}});
    TrackRecord empty = RestTrack("empty");
    for (auto& keys : empty.channels)
        keys.clear();
    CMotion motion;
    Bind(motion, model, 6, {still, moving, empty});
    EXPECT_EQ(motion.GetBoneMotion(0).m_bUnanimated, 1);
    EXPECT_EQ(motion.GetBoneMotion(1).m_bUnanimated, 0);
    EXPECT_EQ(motion.GetBoneMotion(2).m_bUnanimated, 1);
    // The cached pose of an unanimated bone is its frame-0 pose.
    EXPECT_EQ(motion.EvalBone(0, 5).t.x, 1.0f);
    // Channels without keys read as the rest pose.
    EXPECT_EQ(motion.EvalBone(2, 3), g_identityTransform);
}

TEST(MotionBinding, UnitsAreConvertedToFactorsAndRadians)
{
    CModel model;
    LoadModel(model, {"b"});
    TrackRecord track = RestTrack("b");
    // Keys hold scale in percent and roll in degrees. Binding turns 150 into 1.5 and 90 into pi/2,
    // so evaluation needs no further conversion.
    track.channels[CHANNEL_SCALE_X] = {{0, 150}, {10, 50}};
    track.channels[CHANNEL_ROLL] = {{0, 90}, {10, 0}};
    CMotion motion;
    Bind(motion, model, 11, {track});
    const CBoneMotion& bone = motion.GetBoneMotion(0);
    EXPECT_EQ(bone.m_bUnanimated, 0);
    // Pose at frame 0: scale x 1.5, then a quarter roll: X goes to (0, 1.5, 0).
    const CTransform pose = motion.EvalBone(0, 0);
    const CVector3 x = pose.m * CVector3{1, 0, 0};
    EXPECT_NEAR(x.x, 0, 1e-6f);
    EXPECT_NEAR(x.y, 1.5f, 1e-6f);
    // The roll takes Y to -X with length 1, which shows that the 1.5 scale on x leaves the y axis
    // alone.
    const CVector3 y = pose.m * CVector3{0, 1, 0};
    EXPECT_NEAR(y.x, -1, 1e-6f);
    // Halfway: scale 1.0 and roll pi/4.
    const CTransform half = motion.EvalBone(0, 5);
    EXPECT_NEAR(Length(half.m * CVector3{1, 0, 0}), 1.0f, 1e-6f);
    // The first matrix column is the image of the X axis, so the atan2 of its y over its x gives
    // the roll: halfway from 90 to 0 degrees is 45, or pi/4. The uniform factor 1.0 does not
    // disturb the angle.
    EXPECT_NEAR(std::atan2(half.m.m[1][0], half.m.m[0][0]), kPi / 4, 1e-6f);
}

TEST(MotionBinding, EmptyMotionLeavesEveryBoneAtRest)
{
    CModel model;
    LoadModel(model, {"a", "b"});
    CMotion motion;
    // Zero frames and no tracks still bind: one entry per model bone is made, so Apply has a pose
    // for both bones even at frame 3, past the end.
    Bind(motion, model, 0, {});
    EXPECT_EQ(motion.GetBoneCount(), 2);
    motion.Apply(3);
    CTransform out;
    model.GetBone(1).CopyRootRelative(out);
    EXPECT_EQ(out, g_identityTransform);
}

TEST(MotionBinding, BindingToAnotherModelStartsAtRest)
{
    CModel first;
    LoadModel(first, {"a"});
    CModel second;
    LoadModel(second, {"a"});
    CMotion motion;
    Bind(motion, first, 10, {TranslateXTrack("a", {{0, 0}, {10, 10}})});
    // The first binding freed the tracks, so building the curves anew here would lose them.
    // Refresh therefore has to notice that the model is unchanged and return 0 without touching
    // anything.
    ASSERT_EQ(refresh(motion, &first), 0);  // already bound here: kept
    EXPECT_FLOAT_EQ(TranslationX(motion, 0, 4), 4);
    ASSERT_EQ(refresh(motion, &second), 0);  // its tracks are gone: rest pose
    EXPECT_EQ(motion.GetModel(), &second);
    EXPECT_EQ(motion.EvalBone(0, 4), g_identityTransform);
}

TEST(MotionEvaluation, InterpolatesBetweenKeysAndHoldsOutsideThem)
{
    CModel model;
    LoadModel(model, {"b", "one", "late"});
    CMotion motion;
    Bind(motion, model, 30,
         {TranslateXTrack("b", {{0, 0}, {10, 5}}), TranslateXTrack("one", {{4, 7}}),
          TranslateXTrack("late", {{10, 0}, {20, 10}, {30, 30}})});
    struct Case {
        int bone;
        float t;
        float expected;
    };
    // Bone 0 climbs 0.5 per frame, so frame 4.5 gives 2.25. Frame -3 gives 0 and not -1.5, because
    // negative frames are taken as frame 0. Bone 1 has a single key and therefore no slope, so it
    // reads 7 everywhere. Past key 20 of bone 2 the slope is 2, so frame 20.5 gives 10 + 1 = 11.
    // NaN also reads as frame 0, where the first slope of 1 extends back to -10.
    const Case cases[] = {
        {0, 4.5f, 2.25f}, {0, 10, 5}, {0, 25, 5}, {0, -3, 0}, {0, -0.0f, 0}, {0, 9.99f, 4.995f},
        {1, 0, 7}, {1, 100, 7},
        // Before the first key, key 0's slope extrapolates; the search uses the whole frame.
        {2, 5, -5}, {2, 15, 5}, {2, 20, 10}, {2, 20.5f, 11}, {2, 31, 30},
        // Absurd frames neither overflow nor read past the keys.
        {2, 3e9f, 30}, {2, std::nanf(""), -10},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TranslationX(motion, c.bone, c.t), c.expected) << "bone " << c.bone << " t " << c.t;
}

TEST(MotionEvaluation, EvalBoneComposesRestFrames)
{
    // A bone whose rest frame is a quarter turn about Z at (10, 0, 0): its animated
    // translation is in the bone frame and comes back through the inverse rest.
    ModelRecord m;
    m.vertices = {{0, 0, 0}};
    // The three points are the bone's origin, a point along its z axis and a point along its y
    // axis. With z on +Z and y on +X, the bone's x axis is y cross z, which is -Y.
    m.bones = {BoneRecord{false, false, "b", {10, 0, 0}, {10, 0, 10}, {15, 0, 0}, {0}}};
    m.polygons.clear();
    const std::vector<std::uint8_t> bytes = ModelBytes(m);
    CModel model;
    ASSERT_EQ(model.Parse(bytes.data(), bytes.size()), 0);
    CMotion motion;
    Bind(motion, model, 2, {TranslateXTrack("b", {{0, 0}, {1, 3}})});
    // m_rest maps model space into the bone frame, and the rest pose maps back out of it.
    EXPECT_EQ(BoneRestPose(model.GetBone(0)), RigidInverse(model.GetBone(0).m_rest));
    const CTransform at = motion.EvalBone(0, 1);
    // Read right to left: into the bone frame, apply the animated shift of 3, then back to model
    // space. The comparison is exact, so the product must be grouped the way EvalBone computes it.
    const CTransform expected = BoneRestPose(model.GetBone(0)) *
                                BoneLocalTransform({3, 0, 0}, {1, 1, 1}, {0, 0, 1}, 0) * model.GetBone(0).m_rest;
    EXPECT_EQ(at, expected);
    // The bone's own x axis is the model's -Y here, so a bone-frame shift of 3 in x
    // moves points by (0, -3, 0).
    const CVector3 moved = TransformPoint(at, {10, 0, 0});
    EXPECT_NEAR(moved.x, 10, 1e-5f);
    EXPECT_NEAR(moved.y, -3, 1e-5f);
}

TEST(MotionEvaluation, DirectionThroughZeroFallsBackToRest)
{
    CModel model;
    LoadModel(model, {"b"});
    TrackRecord track = RestTrack("b");
    track.channels[CHANNEL_DIRECTION_X] = {{0, -1}, {10, 1}};
    // The rest direction is +Z, so z has to be zeroed to let x cross through nothing. At frame 5,
    // x is -1 + 2 * 0.5 = 0 and the whole vector is zero, leaving nothing to normalise.
    track.channels[CHANNEL_DIRECTION_Z] = {{0, 0}};
    CMotion motion;
    Bind(motion, model, 11, {track});
    EXPECT_EQ(motion.EvalBone(0, 5), g_identityTransform);
    const CTransform end = motion.EvalBone(0, 10);
    const CVector3 z = end.m * CVector3{0, 0, 1};
    EXPECT_NEAR(z.x, 1, 1e-6f);
}

TEST(MotionEvaluation, ApplyPosesTheModel)
{
    CModel model;
    ModelRecord m;
    m.vertices = {{0, 0, 0}};
    m.boneCount = 2;
    // The first flag makes the next record a child of this one, so the child's root-relative
    // transform includes the parent's pose.
    m.bones = {BoneRecord{true, false, "parent", {}, {0, 0, 1}, {0, 1, 0}, {0}},
               BoneRecord{false, false, "child", {}, {0, 0, 1}, {0, 1, 0}, {}}};
    m.polygons.clear();
    const std::vector<std::uint8_t> bytes = ModelBytes(m);
    ASSERT_EQ(model.Parse(bytes.data(), bytes.size()), 0);
    CMotion motion;
    Bind(motion, model, 11, {TranslateXTrack("parent", {{0, 0}, {10, 10}}), TranslateXTrack("child", {{0, 1}, {10, 3}})});
    motion.Apply(5);
    CTransform out;
    model.GetBone(1).CopyRootRelative(out);
    EXPECT_FLOAT_EQ(out.t.x, 7);  // parent 5 + child 2
    // Apply replaces the previous pose rather than adding to it: frame 10 gives 10 + 3 = 13,
    // whatever frame 5 left behind.
    motion.Apply(10);
    model.GetBone(1).CopyRootRelative(out);
    EXPECT_FLOAT_EQ(out.t.x, 13);
}

// Supplies a moving source and a constant destination on the same two bones. m_model is declared
// first so that it is destroyed last, after both motions that point at it.
class Transitions : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadModel(m_model, {"a", "b"});
        TrackRecord a = TranslateXTrack("a", {{0, 0}, {10, 10}});
        // Scale y runs from 1 to 3 as translation runs from 0 to 10, so a source frame can be
        // recognised by either value: frame 10 means x 10 and scale 3.
        a.channels[CHANNEL_SCALE_Y] = {{0, 100}, {10, 300}};
        Bind(m_from, m_model, 11, {a, TranslateXTrack("b", {{0, 2}})});
        TrackRecord b = TranslateXTrack("a", {{0, 20}});
        b.channels[CHANNEL_SCALE_Y] = {{0, 200}};
        b.channels[CHANNEL_DIRECTION_X] = {{0, 3}};  // any length; normalised
        b.channels[CHANNEL_DIRECTION_Z] = {{0, 0}};
        Bind(m_to, m_model, 5, {b, TranslateXTrack("b", {{0, -8}})});
    }

    CModel m_model;
    CMotion m_from;
    CMotion m_to;
};

TEST_F(Transitions, BlendLinearlyChannelByChannel)
{
    CMotion blend;
    // Arguments are source, source frame, destination, destination frame and length. Eleven frames
    // span 0 to 10, so frame 5 is the exact middle.
    blend.MakeTransition(m_from, 10, m_to, 0, 11);
    EXPECT_EQ(blend.m_nLastFrame, 10);
    EXPECT_EQ(blend.GetModel(), &m_model);
    EXPECT_EQ(blend.GetBoneCount(), 2);
    // Two bones, each channel holding two keys: one for the source pose and one for the
    // destination pose. Keys lying between them in the source motions are not copied.
    EXPECT_EQ(blend.GetKeyCount(), 2 * MOTION_CHANNEL_COUNT * 2);
    EXPECT_EQ(blend.EvalBone(0, 0), m_from.EvalBone(0, 10));
    EXPECT_EQ(blend.EvalBone(0, 10), m_to.EvalBone(0, 0));
    // Frame 5: translation 15, scale y 2.5, direction halfway from +Z to +X.
    const CTransform half = blend.EvalBone(0, 5);
    EXPECT_FLOAT_EQ(half.t.x, 15);
    // The destination direction must be normalised before blending. The mean of (0, 0, 1) and a
    // raw (3, 0, 0) would be (1.5, 0, 0.5), which leans well past the 45 degrees expected here.
    const CVector3 z = half.m * CVector3{0, 0, 1};
    EXPECT_NEAR(z.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(z.z, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(Length(half.m * CVector3{0, 1, 0}), 2.5f, 1e-6f);
    // The unanimated bone b blends from its curves too.
    EXPECT_FLOAT_EQ(blend.EvalBone(1, 5).t.x, -3);
}

TEST_F(Transitions, OneAndZeroFramesGiveTheDestinationPose)
{
    // With one frame or none there is no room to blend, so the source pose is dropped. Zero frames
    // leave m_nLastFrame at -1, unlike a parsed motion with a frame count of 0, which gives 0.
    for (int n : {1, 0}) {
        CMotion blend;
        blend.MakeTransition(m_from, 3, m_to, 0, n);
        EXPECT_EQ(blend.m_nLastFrame, n - 1);
        for (float t : {0.0f, 0.5f, 4.0f})
            EXPECT_EQ(blend.EvalBone(0, t), m_to.EvalBone(0, 0)) << "n " << n << " t " << t;
    }
}

TEST_F(Transitions, SafeWhenTheDestinationIsASource)
{
    CMotion expected;
    // The reference is built in a separate motion first, because the next call overwrites m_from.
    // MakeTransition has to read both source poses before it writes its destination.
    expected.MakeTransition(m_from, 4, m_to, 0, 11);
    m_from.MakeTransition(m_from, 4, m_to, 0, 11);
    for (float t : {0.0f, 2.5f, 10.0f})
        EXPECT_EQ(m_from.EvalBone(0, t), expected.EvalBone(0, t));
    // Now the destination is the second source instead of the first. Frame 0 must still be the
    // starting pose taken from the other motion.
    m_to.MakeTransition(expected, 0, m_to, 0, 3);
    EXPECT_EQ(m_to.EvalBone(0, 0), expected.EvalBone(0, 0));
}

TEST_F(Transitions, BonesTheDestinationLacksHoldTheSourcePose)
{
    CModel small;
    LoadModel(small, {"a"});
    CMotion shortMotion;
    Bind(shortMotion, small, 1, {TranslateXTrack("a", {{0, 50}})});
    CMotion blend;
    // The blend covers the bones of the source motion. Bone 1 has no counterpart in the one-bone
    // destination, so it stays at its source value of 2 to the end.
    blend.MakeTransition(m_from, 0, shortMotion, 0, 11);
    EXPECT_FLOAT_EQ(blend.EvalBone(0, 10).t.x, 50);
    for (float t : {0.0f, 5.0f, 10.0f})
        EXPECT_FLOAT_EQ(blend.EvalBone(1, t).t.x, 2);
}

TEST_F(Transitions, RefreshKeepsATransitionIntact)
{
    CMotion blend;
    blend.MakeTransition(m_from, 10, m_to, 0, 11);
    // A transition has no tracks to bind again. It survives only because it already points at
    // m_model; refreshing it as a new binding would put the bones at rest.
    ASSERT_EQ(refresh(blend, &m_model), 0);
    EXPECT_FLOAT_EQ(blend.EvalBone(0, 5).t.x, 15);
    blend.Apply(5);
    CTransform out;
    m_model.GetBone(0).CopyRootRelative(out);
    EXPECT_FLOAT_EQ(out.t.x, 15);
}

TEST_F(Transitions, OppositeDirectionsNeverGiveNaN)
{
    TrackRecord down = RestTrack("a");
    down.channels[CHANNEL_DIRECTION_Z] = {{0, -1}};
    CMotion flipped;
    Bind(flipped, m_model, 1, {down});
    CMotion blend;
    // Source frame 0 is chosen for its scale y of 100 percent. The midpoint of +Z and -Z is zero,
    // so with unit scale the fallback gives exactly the identity matrix.
    blend.MakeTransition(m_from, 0, flipped, 0, 11);
    const CTransform mid = blend.EvalBone(0, 5);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(std::isfinite(mid.m.m[r][c]));
    EXPECT_EQ(mid.m, g_identityMatrix);  // the zero direction reads as the rest direction
}

} // namespace

namespace {

// A parsed motion bound into another leaves its tracks for the next binding,
// poses exactly as a motion bound by refresh, and binding again into the same
// destination reuses its storage.
TEST(MotionBinding, BindMotionKeepsTheParsedTracksAndReusesTheDestination)
{
    CModel model;
    LoadModel(model, {"arm", "leg", "twin"});
    // The tracks are listed in a different order from the bones and one differs in case, so a
    // binding by position would fail. "twin" has two equal keys, which makes it the unanimated
    // bone of the set.
    const std::vector<TrackRecord> tracks = {TranslateXTrack("arm", {{0, 1}, {10, 11}}),
                                             TranslateXTrack("twin", {{0, 2}, {4, 2}}),
                                             TranslateXTrack("LEG", {{0, -3}, {6, 9}, {10, 0}})};
    const std::vector<std::uint8_t> bytes = MotionBytes(11, tracks);
    CMotion parsed;
    ASSERT_EQ(parsed.Parse(bytes.data(), bytes.size()), 0);
    CMotion byRefresh;
    Bind(byRefresh, model, 11, tracks);

    CMotion destination;
    EXPECT_EQ(BindMotion(destination, parsed, nullptr), 1);
    ASSERT_EQ(BindMotion(destination, parsed, &model), 0);
    EXPECT_EQ(parsed.GetTrackCount(), 3);
    EXPECT_EQ(destination.GetTrackCount(), 0);
    EXPECT_EQ(destination.GetModel(), &model);
    EXPECT_EQ(destination.GetFrameCount(), 11);
    ASSERT_EQ(destination.GetBoneCount(), 3);
    EXPECT_EQ(destination.GetKeyCount(), byRefresh.GetKeyCount());
    for (int bone = 0; bone < 3; ++bone) {
        EXPECT_EQ(destination.GetBoneMotion(bone).m_bUnanimated, byRefresh.GetBoneMotion(bone).m_bUnanimated);
        for (const float t : {0.0f, 2.5f, 7.0f, 20.0f})
            EXPECT_EQ(destination.EvalBone(bone, t), byRefresh.EvalBone(bone, t)) << bone << " at " << t;
    }

    const std::size_t keyCount = static_cast<std::size_t>(destination.GetKeyCount());
    // Keeps the address of the first bone entry. If the next binding allocated a new array, the
    // address would be expected to change; the equal key count then shows that old keys were
    // replaced, not appended to.
    const CBoneMotion* bones = &destination.GetBoneMotion(0);
    ASSERT_EQ(BindMotion(destination, parsed, &model), 0);
    EXPECT_EQ(&destination.GetBoneMotion(0), bones) << "the bone storage is reused";
    EXPECT_EQ(static_cast<std::size_t>(destination.GetKeyCount()), keyCount);
    // Halfway from -3 at frame 0 to 9 at frame 6: -3 + 12 * 0.5 = 3.
    EXPECT_FLOAT_EQ(TranslationX(destination, 1, 3), 3);
}

// Transitions built again and again into one destination reuse its storage.
TEST(MotionBinding, TransitionsReuseTheirDestination)
{
    CModel model;
    LoadModel(model, {"arm", "leg"});
    CMotion a, b;
    Bind(a, model, 10, {TranslateXTrack("arm", {{0, 0}, {9, 9}})});
    Bind(b, model, 10, {TranslateXTrack("arm", {{0, 20}, {9, 29}})});
    CMotion transition;
    transition.MakeTransition(a, 9.0f, b, 0.0f, 11);
    const CBoneMotion* bones = &transition.GetBoneMotion(0);
    // Swapped sources and a shorter length make leftovers visible: frame 0 must be b at frame 9,
    // which is 29, and frame 4 must be a at frame 0, which is 0.
    transition.MakeTransition(b, 9.0f, a, 0.0f, 5);
    EXPECT_EQ(&transition.GetBoneMotion(0), bones);
    EXPECT_EQ(transition.GetFrameCount(), 5);
    EXPECT_FLOAT_EQ(TranslationX(transition, 0, 0), 29);
    EXPECT_FLOAT_EQ(TranslationX(transition, 0, 4), 0);
}

} // namespace
