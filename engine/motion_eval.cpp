/*
 * Samples keyframe curves into bone transforms and builds blended motions between two poses. A
 * bone's channels are evaluated one by one, then composed between its inverse rest and rest
 * transforms; playback writes the results into the attached model. Transitions sample both motions
 * through the same channel evaluation and emit ordinary two-key curves, so playback needs no
 * special case. Curves refer to the shared key array by index, so bones and keys must be replaced
 * together.
 */
#include "engine/motion.h"

#include <algorithm>

#include "engine/float_convert.h"
#include "engine/model.h"

float CMotion::EvalChannel(int bone, int channel, float t) const
{
    // Neither index is checked here: callers must pass a bone within m_boneMotions and a channel
    // below MOTION_CHANNEL_COUNT.
    const CAnimCurve& curve = m_boneMotions[static_cast<std::size_t>(bone)].m_curves[channel];
    if (curve.m_nKeys <= 0)
        return ChannelRestValue(channel);
    const AnimKey* keys = m_keys.data() + curve.m_nFirst;
    if (!(t > 0.0f))
        t = 0.0f;  // negative frames, negative zero and NaN all play frame 0
    const std::int32_t ti = TruncToInt32(t);
    // Finds the first key after ti and steps back one. With frames 0, 10 and 20 and t = 12.5, ti
    // is 12, k stops at 2 and keys[1] is used, 2.5 frames in. k starts at 1, so keys[0] serves
    // whatever lies before the second key.
    int k = 1;
    while (k < curve.m_nKeys && !(ti < keys[k].frame))
        ++k;
    const AnimKey& key = keys[k - 1];
    // Past the last key its value holds. A zero span only comes from repeated
    // frames in a damaged file; hold the value rather than divide by zero.
    if (k == curve.m_nKeys || key.span == 0.0f)
        return key.value;
    // delta is the change over the whole span: value 2, delta 4 and span 10 at 2.5 frames in give
    // 2 + 4 * 2.5 / 10 = 3.
    return key.value + key.delta * (t - static_cast<float>(key.frame)) / key.span;
}

void CMotion::EvalChannels(int bone, float t, float values[MOTION_CHANNEL_COUNT]) const
{
    for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c)
        values[c] = EvalChannel(bone, c, t);
}

CTransform CMotion::PoseFromChannels(int bone, const float values[MOTION_CHANNEL_COUNT]) const
{
    const CBoneMotion& motion = m_boneMotions[static_cast<std::size_t>(bone)];
    const CVector3 translation{values[CHANNEL_TRANSLATE_X], values[CHANNEL_TRANSLATE_Y], values[CHANNEL_TRANSLATE_Z]};
    const CVector3 scale{values[CHANNEL_SCALE_X], values[CHANNEL_SCALE_Y], values[CHANNEL_SCALE_Z]};
    // Channels are interpolated separately, so a blended direction loses its unit length and is
    // normalised again before use.
    CVector3 direction{values[CHANNEL_DIRECTION_X], values[CHANNEL_DIRECTION_Y], values[CHANNEL_DIRECTION_Z]};
    Normalize(direction);
    return motion.m_inverseRest * BoneLocalTransform(translation, scale, direction, values[CHANNEL_ROLL]) *
           motion.m_rest;
}

CTransform CMotion::EvalBone(int bone, float t) const
{
    if (bone < 0 || bone >= GetBoneCount())
        return g_identityTransform;
    const CBoneMotion& motion = m_boneMotions[static_cast<std::size_t>(bone)];
    if (motion.m_bUnanimated)
        return motion.m_cached;
    float values[MOTION_CHANNEL_COUNT];
    EvalChannels(bone, t, values);
    return PoseFromChannels(bone, values);
}

void CMotion::Apply(float t)
{
    if (!m_pModel)
        return;
    const int count = std::min(GetBoneCount(), m_pModel->GetBoneCount());
    for (int i = 0; i < count; ++i)
        m_pModel->GetBone(i).SetLocal(EvalBone(i, t));
}

void CMotion::BuildTransition(const CMotion& a, float fa, const CMotion& b, float fb, int n,
                              std::vector<CBoneMotion>& bones, std::vector<AnimKey>& keys)
{
    constexpr int kKeysPerChannel = 2;
    const int boneCount = a.GetBoneCount();
    bones.assign(static_cast<std::size_t>(boneCount), CBoneMotion{});
    keys.clear();
    keys.reserve(static_cast<std::size_t>(boneCount) * MOTION_CHANNEL_COUNT * kKeysPerChannel);
    const float lastFrame = static_cast<float>(n - 1);
    for (int i = 0; i < boneCount; ++i) {
        float from[MOTION_CHANNEL_COUNT];
        float to[MOTION_CHANNEL_COUNT];
        a.EvalChannels(i, fa, from);
        if (i < b.GetBoneCount())
            b.EvalChannels(i, fb, to);
        else
            std::copy(from, from + MOTION_CHANNEL_COUNT, to);
        // Unit length at both ends keeps the blend even: halfway between (0, 0, 2) and (1, 0, 0)
        // the raw mix leans towards the first, while normalised ends contribute equally.
        for (float* pose : {from, to}) {
            CVector3 direction{pose[CHANNEL_DIRECTION_X], pose[CHANNEL_DIRECTION_Y], pose[CHANNEL_DIRECTION_Z]};
            Normalize(direction);
            pose[CHANNEL_DIRECTION_X] = direction.x;
            pose[CHANNEL_DIRECTION_Y] = direction.y;
            pose[CHANNEL_DIRECTION_Z] = direction.z;
        }

        CBoneMotion& bone = bones[static_cast<std::size_t>(i)];
        bone.m_rest = a.m_boneMotions[static_cast<std::size_t>(i)].m_rest;
        bone.m_inverseRest = a.m_boneMotions[static_cast<std::size_t>(i)].m_inverseRest;
        for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
            bone.m_curves[c] = {kKeysPerChannel, static_cast<std::int32_t>(keys.size())};
            // With n = 11 the first key spans frames 0 to 10 and the second holds the target. With
            // n = 1 both sit on frame 0 and EvalChannel picks the second, giving the target at
            // once.
            keys.push_back({0, lastFrame, from[c], to[c] - from[c]});
            keys.push_back({n - 1, 0.0f, to[c], 0.0f});
        }
    }
}

void CMotion::MakeTransition(const CMotion& a, float fa, const CMotion& b, float fb, int n)
{
    CModel* model = a.m_pModel;
    if (this == &a || this == &b) {
        // Everything is read from a and b before this motion changes.
        std::vector<CBoneMotion> bones;
        std::vector<AnimKey> keys;
        BuildTransition(a, fa, b, fb, n, bones, keys);
        m_boneMotions.swap(bones);
        m_keys.swap(keys);
    } else {
        BuildTransition(a, fa, b, fb, n, m_boneMotions, m_keys);
    }
    m_tracks.clear();
    m_nLastFrame = n - 1;
    m_pModel = model;
}
