#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/transform.h"
#include "engine/vector3.h"

class CBone;
class CModel;

// Channels of every track and bound bone.
enum MotionChannel {
    CHANNEL_TRANSLATE_X, CHANNEL_TRANSLATE_Y, CHANNEL_TRANSLATE_Z,  // model units
    CHANNEL_SCALE_X, CHANNEL_SCALE_Y, CHANNEL_SCALE_Z,              // file: percent; bound: factor
    CHANNEL_DIRECTION_X, CHANNEL_DIRECTION_Y, CHANNEL_DIRECTION_Z,  // where +Z points, any length
    CHANNEL_ROLL,                                                   // file: degrees; bound: radians
    MOTION_CHANNEL_COUNT
};

// Channel value of the rest pose: translation 0, scale 1, direction (0, 0, 1), roll 0.
inline constexpr float ChannelRestValue(int channel)
{
    return channel == CHANNEL_SCALE_X || channel == CHANNEL_SCALE_Y || channel == CHANNEL_SCALE_Z ||
                   channel == CHANNEL_DIRECTION_Z
               ? 1.0f
               : 0.0f;
}

inline constexpr std::uint32_t TRA_MAGIC = 0x1234567B;

struct TrackKey {
    std::int32_t frame = -1;
    float value = 0.0f;
};

struct CTrackChannel {
    std::vector<TrackKey> m_keys;  // ascending frames
};

// One bone's keys as the file gives them.
struct CMotionTrack {
    std::string m_name;
    CVector3 m_unused[4];
    CTrackChannel m_channels[MOTION_CHANNEL_COUNT];
};

// One key of a bound curve.
struct AnimKey {
    std::int32_t frame = 0;
    float span = 0.0f;   // next key's frame - this frame; 0 for the last key
    float value = 0.0f;
    float delta = 0.0f;  // next key's value - this value; 0 for the last key
};

// A run of keys in the owning motion's pool, by offset so the pool may move.
struct CAnimCurve {
    std::int32_t m_nKeys = 0;
    std::int32_t m_nFirst = 0;
};

struct CBoneMotion {
    int m_bUnanimated = 0;
    std::int32_t m_nTrack = -1;  // the track it was bound from; -1 for none (or a transition)
    CTransform m_cached;       // the bone's local transform when unanimated
    CTransform m_rest;         // model space -> bone frame
    CTransform m_inverseRest;
    CAnimCurve m_curves[MOTION_CHANNEL_COUNT];
};

// A keyframed animation of a model's bones. Parsed from a .tra file it holds tracks;
// bound to a model with refresh it holds per-bone curves and can pose the model.
class CMotion {
public:
    CMotion() = default;
    CMotion(const CMotion&) = delete;
    CMotion& operator=(const CMotion&) = delete;

    // Drops tracks, bone motions and keys; every field back to 0.
    void Free();
    // 0 on success, 1 on failure (the motion is then empty). A null image only frees.
    int Parse(const std::uint8_t* image, std::size_t size);

    int GetFrameCount() const { return m_nLastFrame + 1; }

    // Local transform of bone i at frame t (model space to animated model space).
    CTransform EvalBone(int bone, float t) const;
    // Poses every bone of the bound model at frame t.
    void Apply(float t);
    // Rebuilds this motion as an n-frame linear blend from a's pose at frame fa to b's
    // pose at frame fb. Safe when this motion is a or b. Bones b lacks hold a's pose.
    // Unless this motion is a or b its storage is reused.
    void MakeTransition(const CMotion& a, float fa, const CMotion& b, float fb, int n);

    int GetTrackCount() const { return static_cast<int>(m_tracks.size()); }
    const CMotionTrack& GetTrack(int i) const { return m_tracks[static_cast<std::size_t>(i)]; }
    int GetBoneCount() const { return static_cast<int>(m_boneMotions.size()); }
    const CBoneMotion& GetBoneMotion(int i) const { return m_boneMotions[static_cast<std::size_t>(i)]; }
    int GetKeyCount() const { return static_cast<int>(m_keys.size()); }
    CModel* GetModel() const { return m_pModel; }

    // Frame count - 1, never below 0 for a parsed file (a transition of 0 frames has -1).
    int m_nLastFrame = 0;

private:
    friend int refresh(CMotion& motion, CModel* model);
    friend int BindMotion(CMotion& destination, const CMotion& parsed, CModel* model);

    // Bones and keys of the tracks bound to the model, in this motion's own
    // storage (reused: no allocation once it has held as many keys and bones).
    void BindTracks(const std::vector<CMotionTrack>& tracks, CModel& model);
    // The transition's bones and keys into the given storage, which may be
    // this motion's own when it is neither a nor b.
    static void BuildTransition(const CMotion& a, float fa, const CMotion& b, float fb, int n,
                                std::vector<CBoneMotion>& bones, std::vector<AnimKey>& keys);

    float EvalChannel(int bone, int channel, float t) const;
    void EvalChannels(int bone, float t, float values[MOTION_CHANNEL_COUNT]) const;
    CTransform PoseFromChannels(int bone, const float values[MOTION_CHANNEL_COUNT]) const;

    std::vector<CMotionTrack> m_tracks;
    std::vector<CBoneMotion> m_boneMotions;
    std::vector<AnimKey> m_keys;
    CModel* m_pModel = nullptr;
};

// Loads a .tra file into motion: 0 on success, 1 on failure (motion left empty).
// A null path only frees the motion and returns 0.
int read_tra_file(CMotion& motion, const char* path);
int read_tra_file(CMotion& motion, const std::string& path);

// Binds a parsed motion to model: each bone takes the first track whose name matches
// its own ignoring ASCII case; tracks become curves and are freed. 1 when the model
// is missing or has no bones (motion unchanged). A motion without tracks that is
// already bound to this model (a transition) is left as it is.
int refresh(CMotion& motion, CModel* model);

// Binds a parsed motion, which stays as it is, into destination: the motion
// files of a program are parsed once and bound as often as figures need them.
// Destination's storage is reused, so binding allocates nothing once it has
// held a motion as large. 1 when the model is missing or has no bones
// (destination unchanged) or the memory runs out (destination left empty).
int BindMotion(CMotion& destination, const CMotion& parsed, CModel* model);

// The rigid inverse of the bone's rest frame.
CTransform BoneRestPose(const CBone& bone);
