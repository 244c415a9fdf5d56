/*
 * Binds parsed tracks to a model's bones by name, turning their keys into curves in one shared
 * pool. BindTracks does the work for both entry points: refresh converts a motion in place and
 * consumes its tracks, while BindMotion fills another motion and leaves the parsed one reusable.
 * Bones without a track get rest keys, and bones whose track stays constant get a pose computed
 * once. The curves must all be in place before those poses are evaluated.
 */
#include "engine/motion.h"

#include <algorithm>
#include <new>

#include "engine/model.h"

namespace {

constexpr float kPercent = 0.01f;
constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);
// Compared with the raw file values, so it means percent for scale and degrees for roll.
constexpr float kAnimatedThreshold = 1e-5f;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameNameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    return true;
}

// The first track, in file order, that the bone's name matches; -1 for none.
int MatchingTrack(const std::vector<CMotionTrack>& tracks, const std::string& boneName)
{
    for (std::size_t t = 0; t < tracks.size(); ++t)
        if (SameNameIgnoringAsciiCase(tracks[t].m_name, boneName))
            return static_cast<int>(t);
    return -1;
}

// Appends the track's keys to the pool as curves of the bone; true when some
// channel changes by more than the threshold.
bool AppendTrackKeys(const CMotionTrack& track, CBoneMotion& bone, std::vector<AnimKey>& pool)
{
    bool animated = false;
    for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
        const std::vector<TrackKey>& keys = track.m_channels[c].m_keys;
        // The curve records where its keys will start, so this must come before any of them is
        // pushed.
        bone.m_curves[c] = {static_cast<std::int32_t>(keys.size()), static_cast<std::int32_t>(pool.size())};
        if (keys.empty())
            continue;
        float smallest = keys[0].value;
        float largest = keys[0].value;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            AnimKey key;
            key.frame = keys[k].frame;
            key.value = keys[k].value;
            // Span and delta to the next key are stored with each key; the last one keeps 0 for
            // both. Scale keys of 100 at frame 0 and 150 at frame 10 give the first key span 10,
            // value 1 and delta 0.5.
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
        // The whole range is compared, not neighbouring keys, so a slow drift in tiny steps still
        // counts as animation.
        if (largest - smallest > kAnimatedThreshold)
            animated = true;
    }
    return animated;
}

} // namespace

CTransform BoneRestPose(const CBone& bone) { return RigidInverse(bone.m_rest); }

void CMotion::BindTracks(const std::vector<CMotionTrack>& tracks, CModel& model)
{
    const int boneCount = model.GetBoneCount();
    // Room for the rest keys plus every key of every track. Since a track is appended at most
    // once, this is an upper bound and the pool does not reallocate while it is filled.
    std::size_t keyCount = MOTION_CHANNEL_COUNT;
    for (const CMotionTrack& track : tracks)
        for (const CTrackChannel& channel : track.m_channels)
            keyCount += channel.m_keys.size();
    m_keys.clear();
    m_keys.reserve(keyCount);
    m_boneMotions.assign(static_cast<std::size_t>(boneCount), CBoneMotion{});
    m_pModel = &model;

    // Every bone without a track shares one run of rest keys.
    const std::int32_t restFirst = 0;
    for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
        AnimKey key;
        key.value = ChannelRestValue(c);
        m_keys.push_back(key);
    }
    for (int i = 0; i < boneCount; ++i) {
        const CBone& bone = model.GetBone(i);
        CBoneMotion& out = m_boneMotions[static_cast<std::size_t>(i)];
        out.m_rest = bone.m_rest;
        out.m_inverseRest = BoneRestPose(bone);
        out.m_nTrack = MatchingTrack(tracks, bone.m_name);
        if (out.m_nTrack < 0) {
            // Rest key c belongs to channel c, so each channel gets a one-key curve:
            // CHANNEL_SCALE_X, which is 3, points at pool entry 3 with value 1.
            for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c)
                out.m_curves[c] = {1, restFirst + c};
            out.m_bUnanimated = 1;
            // Bone transforms here go from model space to animated model space, so identity means
            // the rest pose.
            out.m_cached = g_identityTransform;
            continue;
        }
        // Bones that bind to one track share its curves in the pool.
        const CBoneMotion* sharing = nullptr;
        // Looks only at earlier bones, whose curves are already set. The first match will do,
        // because all bones on one track hold the same offsets.
        for (int j = 0; j < i && sharing == nullptr; ++j)
            if (m_boneMotions[static_cast<std::size_t>(j)].m_nTrack == out.m_nTrack)
                sharing = &m_boneMotions[static_cast<std::size_t>(j)];
        if (sharing != nullptr) {
            std::copy(std::begin(sharing->m_curves), std::end(sharing->m_curves), std::begin(out.m_curves));
            out.m_bUnanimated = sharing->m_bUnanimated;
        } else {
            out.m_bUnanimated = AppendTrackKeys(tracks[static_cast<std::size_t>(out.m_nTrack)], out, m_keys) ? 0 : 1;
        }
    }
    // A bone whose track never changes keeps its pose at frame 0, worked out
    // once every curve is in place.
    for (int i = 0; i < boneCount; ++i) {
        CBoneMotion& bone = m_boneMotions[static_cast<std::size_t>(i)];
        if (bone.m_nTrack < 0 || !bone.m_bUnanimated)
            continue;
        // The flag says that m_cached holds the pose, which is not true yet, so it is lowered
        // until the evaluated pose has been stored. Bones sharing a track are still evaluated one
        // by one, because their rest frames can differ.
        bone.m_bUnanimated = 0;
        bone.m_cached = EvalBone(i, 0.0f);
        bone.m_bUnanimated = 1;
    }
}

int refresh(CMotion& motion, CModel* model)
{
    if (!model || model->GetBoneCount() == 0)
        return 1;
    // A transition carries no tracks; binding it again would reset it to the rest pose.
    if (motion.m_tracks.empty() && motion.m_pModel == model && motion.GetBoneCount() == model->GetBoneCount())
        return 0;
    // Bound beside the motion, so that a failure leaves it as it was.
    CMotion bound;
    try {
        bound.BindTracks(motion.m_tracks, *model);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    bound.m_nLastFrame = motion.m_nLastFrame;
    // Swapping cannot fail, so the motion changes only after all allocation has succeeded. The old
    // arrays go away with bound.
    motion.m_boneMotions.swap(bound.m_boneMotions);
    motion.m_keys.swap(bound.m_keys);
    motion.m_pModel = model;
    // With the tracks gone, another refresh to the same model returns early, while binding to a
    // different model would give every bone the rest pose.
    motion.m_tracks.clear();
    return 0;
}

int BindMotion(CMotion& destination, const CMotion& parsed, CModel* model)
{
    // Binding a motion into itself is refused, because clearing the destination's tracks below
    // would destroy the source.
    if (!model || model->GetBoneCount() == 0 || &destination == &parsed)
        return 1;
    try {
        destination.m_tracks.clear();
        destination.BindTracks(parsed.m_tracks, *model);
    } catch (const std::bad_alloc&) {
        // Unlike refresh, this builds directly in the destination to reuse its storage, so running
        // out of memory can leave it half filled and it has to be emptied.
        destination.Free();
        return 1;
    }
    destination.m_nLastFrame = parsed.m_nLastFrame;
    return 0;
}
