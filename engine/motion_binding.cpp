#include "engine/motion.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/model.h"

namespace {

constexpr float kPercent = 0.01f;
constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);
constexpr float kAnimatedThreshold = 1e-5f;

std::string UpperAscii(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Curves of one track, laid out in the pool once and shared by every bone that
// binds to the track.
struct BoundTrack {
    std::int32_t first[MOTION_CHANNEL_COUNT] = {};
    std::int32_t count[MOTION_CHANNEL_COUNT] = {};
    bool animated = false;
};

BoundTrack AppendTrackKeys(const CMotionTrack& track, std::vector<AnimKey>& pool)
{
    BoundTrack bound;
    for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
        const std::vector<TrackKey>& keys = track.m_channels[c].m_keys;
        bound.first[c] = static_cast<std::int32_t>(pool.size());
        bound.count[c] = static_cast<std::int32_t>(keys.size());
        if (keys.empty())
            continue;
        float smallest = keys[0].value;
        float largest = keys[0].value;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            AnimKey key;
            key.frame = keys[k].frame;
            key.value = keys[k].value;
            if (k + 1 < keys.size()) {
                key.span = static_cast<float>(keys[k + 1].frame - keys[k].frame);
                key.delta = keys[k + 1].value - keys[k].value;
            }
            smallest = std::min(smallest, keys[k].value);
            largest = std::max(largest, keys[k].value);
            if (c == CHANNEL_SCALE_X || c == CHANNEL_SCALE_Y || c == CHANNEL_SCALE_Z) {
                key.value *= kPercent;
                key.delta *= kPercent;
            } else if (c == CHANNEL_ROLL) {
                key.value *= kRadiansPerDegree;
                key.delta *= kRadiansPerDegree;
            }
            pool.push_back(key);
        }
        if (largest - smallest > kAnimatedThreshold)
            bound.animated = true;
    }
    return bound;
}

} // namespace

CTransform BoneRestPose(const CBone& bone) { return RigidInverse(bone.m_rest); }

int refresh(CMotion& motion, CModel* model)
{
    if (!model || model->GetBoneCount() == 0)
        return 1;
    const int boneCount = model->GetBoneCount();
    // A transition carries no tracks; binding it again would reset it to the rest pose.
    if (motion.m_tracks.empty() && motion.m_pModel == model && motion.GetBoneCount() == boneCount)
        return 0;

    std::vector<CBoneMotion> bones;
    std::vector<AnimKey> pool;
    std::vector<bool> cacheAtBind(static_cast<std::size_t>(boneCount), false);
    try {
        std::unordered_map<std::string, int> trackByName;
        for (int t = 0; t < motion.GetTrackCount(); ++t)
            trackByName.emplace(UpperAscii(motion.m_tracks[static_cast<std::size_t>(t)].m_name), t);

        // Every bone without a track shares one run of rest keys.
        const std::int32_t restFirst = 0;
        for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
            AnimKey key;
            key.value = ChannelRestValue(c);
            pool.push_back(key);
        }

        std::unordered_map<int, BoundTrack> boundTracks;
        bones.resize(static_cast<std::size_t>(boneCount));
        for (int i = 0; i < boneCount; ++i) {
            const CBone& bone = model->GetBone(i);
            CBoneMotion& out = bones[static_cast<std::size_t>(i)];
            out.m_rest = bone.m_rest;
            out.m_inverseRest = BoneRestPose(bone);
            const auto match = trackByName.find(UpperAscii(bone.m_name));
            if (match == trackByName.end()) {
                for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c)
                    out.m_curves[c] = {1, restFirst + c};
                out.m_bUnanimated = 1;
                out.m_cached = g_identityTransform;
                continue;
            }
            auto bound = boundTracks.find(match->second);
            if (bound == boundTracks.end())
                bound = boundTracks
                            .emplace(match->second,
                                     AppendTrackKeys(motion.m_tracks[static_cast<std::size_t>(match->second)], pool))
                            .first;
            for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c)
                out.m_curves[c] = {bound->second.count[c], bound->second.first[c]};
            cacheAtBind[static_cast<std::size_t>(i)] = !bound->second.animated;
        }
    } catch (const std::bad_alloc&) {
        return 1;
    }

    motion.m_pModel = model;
    motion.m_boneMotions = std::move(bones);
    motion.m_keys = std::move(pool);
    motion.m_tracks.clear();
    for (int i = 0; i < boneCount; ++i) {
        if (!cacheAtBind[static_cast<std::size_t>(i)])
            continue;
        CBoneMotion& bone = motion.m_boneMotions[static_cast<std::size_t>(i)];
        bone.m_cached = motion.EvalBone(i, 0.0f);
        bone.m_bUnanimated = 1;
    }
    return 0;
}
