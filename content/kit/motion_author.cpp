#include "content/kit/motion_author.h"

#include <cmath>
#include <stdexcept>

namespace {

// Directions that would point a bone's axis further back than this are refused:
// the file stores an axis direction and a roll, and near the backward axis that
// pair swings wildly between keys.
constexpr double kMinAxisZ = -0.5;

// Track names match bones without regard to ASCII letter case.
std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Keeps only the keys a straight line between neighbours does not already give.
std::vector<MotionKey> Simplify(const std::vector<std::pair<int, double>>& keys)
{
    std::vector<MotionKey> out;
    size_t last = 0;
    out.push_back({static_cast<uint16_t>(keys[0].first), static_cast<float>(keys[0].second)});
    for (size_t k = 1; k + 1 < keys.size(); ++k) {
        const auto& a = keys[last];
        const auto& c = keys[k + 1];
        bool needed = false;
        for (size_t m = last + 1; m <= k && !needed; ++m) {
            const double t = static_cast<double>(keys[m].first - a.first) / (c.first - a.first);
            const double line = a.second + (c.second - a.second) * t;
            needed = std::fabs(line - keys[m].second) > 1e-4;
        }
        if (needed) {
            out.push_back({static_cast<uint16_t>(keys[k].first), static_cast<float>(keys[k].second)});
            last = k;
        }
    }
    if (keys.size() > 1)
        out.push_back({static_cast<uint16_t>(keys.back().first), static_cast<float>(keys.back().second)});
    return out;
}

}  // namespace

Pose& Pose::Turn(const std::string& bone, const Vec3& axis, double degrees)
{
    m_bones[bone].steps.push_back({PoseStep::TurnAtOrigin, AxisRotation(Unit(axis), Radians(degrees)), {}, 1.0});
    return *this;
}

Pose& Pose::TurnAbout(const std::string& bone, const Vec3& pivot, const Vec3& axis, double degrees)
{
    m_bones[bone].steps.push_back({PoseStep::TurnAtPivot, AxisRotation(Unit(axis), Radians(degrees)), pivot, 1.0});
    return *this;
}

Pose& Pose::Move(const std::string& bone, const Vec3& offset)
{
    m_bones[bone].steps.push_back({PoseStep::Move, Mat3{}, offset, 1.0});
    return *this;
}

Pose& Pose::Scale(const std::string& bone, double factor)
{
    if (!(factor > 0.0))
        throw std::invalid_argument("scale must be positive");
    m_bones[bone].steps.push_back({PoseStep::Scale, Mat3{}, {}, factor});
    return *this;
}

BonePose Pose::Of(const std::string& bone) const
{
    const auto found = m_bones.find(bone);
    return found == m_bones.end() ? BonePose{} : found->second;
}

Skeleton::Skeleton(const BacModel& model) { Add(model); }

void Skeleton::Add(const BacModel& model)
{
    for (const BacBone& bone : model.bones) {
        for (const std::string& name : m_names)
            if (Upper(name) == Upper(bone.name))
                throw std::invalid_argument("bone " + bone.name + " is named twice");
        // The loader's rest frame: the axis A -> B onto +Z, C into the +Y half of
        // the YZ plane. Rows of the rotation are the frame's axes in model space.
        const Vec3 z = Unit(bone.axisPoint - bone.origin);
        const Vec3 toC = bone.rollPoint - bone.origin;
        const Vec3 across = toC - z * Dot(toC, z);
        if (Length(across) < 1e-9)
            throw std::invalid_argument("bone " + bone.name + ": roll point lies on the axis");
        const Vec3 y = Unit(across);
        const Vec3 x = Cross(y, z);
        m_names.push_back(bone.name);
        m_rest.push_back(Transposed(MatFromColumns(x, y, z)));
        m_origins.push_back(bone.origin);
    }
}

std::array<double, kChannelCount> Skeleton::Channels(int bone, const BonePose& pose) const
{
    // The engine poses a bone as inverse(rest) x local x rest; a model-space turn Q
    // about the origin is local = rest Q rest^T, a model-space move t is rest t, and
    // a uniform scale stays what it is.
    const Mat3& rest = m_rest[static_cast<size_t>(bone)];
    // Every step keeps the pose of the form p -> s Q (p - A) + A + t, A the origin.
    Mat3 rotation;
    Vec3 translation;
    double scale = 1.0;
    const Vec3& origin = m_origins[static_cast<size_t>(bone)];
    for (const PoseStep& step : pose.steps) {
        switch (step.kind) {
        case PoseStep::TurnAtOrigin:
            rotation = step.rotation * rotation;
            break;
        case PoseStep::TurnAtPivot:
            rotation = step.rotation * rotation;
            translation = step.rotation * (origin + translation - step.vector) + step.vector - origin;
            break;
        case PoseStep::Move:
            translation = translation + step.vector;
            break;
        case PoseStep::Scale:
            scale *= step.factor;
            break;
        }
    }
    const Mat3 local = rest * rotation * Transposed(rest);
    const Vec3 move = rest * translation;
    const Vec3 d = local.Column(2);
    if (d.z < kMinAxisZ)
        throw std::invalid_argument("bone " + m_names[static_cast<size_t>(bone)] + " turned too far from its axis");
    // local = R(+Z onto d) x RotationZ(roll): undo the first to read the roll.
    Mat3 toD;
    const double xy = d.x * d.x + d.y * d.y;
    if (xy > 0.0) {
        const double t = (1.0 - d.z) / xy;
        toD.m[0][0] = d.z + d.y * d.y * t, toD.m[0][1] = -d.x * d.y * t, toD.m[0][2] = d.x;
        toD.m[1][0] = -d.x * d.y * t, toD.m[1][1] = d.z + d.x * d.x * t, toD.m[1][2] = d.y;
        toD.m[2][0] = -d.x, toD.m[2][1] = -d.y, toD.m[2][2] = d.z;
    }
    const Mat3 spin = Transposed(toD) * local;
    const double roll = std::atan2(spin.m[1][0], spin.m[0][0]) * 180.0 / kPi;
    const double percent = 100.0 * scale;
    return {move.x, move.y, move.z, percent, percent, percent, d.x, d.y, d.z, roll};
}

void MotionAuthor::Key(int frame, const Pose& pose)
{
    if (frame < 0 || frame > 0xFFFF || (!m_keys.empty() && frame <= m_keys.back().first))
        throw std::invalid_argument("motion keys must be added in ascending frame order");
    m_keys.emplace_back(frame, pose);
}

MotionData MotionAuthor::Build(int frameCount) const
{
    if (frameCount < 1 || frameCount > 0xFFFF)
        throw std::invalid_argument("motion length out of range");
    if (m_keys.empty() || m_keys.front().first != 0 || m_keys.back().first != frameCount - 1)
        throw std::invalid_argument("motion keys must start at frame 0 and end at the last frame");
    MotionData motion;
    motion.frameCount = static_cast<uint16_t>(frameCount);
    for (int bone = 0; bone < m_skeleton.BoneCount(); ++bone) {
        std::array<std::vector<std::pair<int, double>>, kChannelCount> values;
        for (const auto& [frame, pose] : m_keys) {
            std::array<double, kChannelCount> channels = m_skeleton.Channels(bone, pose.Of(m_skeleton.Name(bone)));
            // Rolls continue from the previous key rather than jumping by a turn.
            if (!values[kChannelRoll].empty()) {
                const double previous = values[kChannelRoll].back().second;
                channels[kChannelRoll] -= 360.0 * std::round((channels[kChannelRoll] - previous) / 360.0);
            }
            for (int c = 0; c < kChannelCount; ++c)
                values[static_cast<size_t>(c)].emplace_back(frame, channels[static_cast<size_t>(c)]);
        }
        MotionTrack& track = motion.tracks.emplace_back();
        track.name = m_skeleton.Name(bone);
        for (int c = 0; c < kChannelCount; ++c)
            track.channels[static_cast<size_t>(c)] = Simplify(values[static_cast<size_t>(c)]);
    }
    return motion;
}

MotionData AuthorMotion(const Skeleton& skeleton, int frameCount, int step,
                        const std::function<Pose(double frame)>& pose)
{
    if (step < 1)
        throw std::invalid_argument("key step must be at least 1");
    MotionAuthor author(skeleton);
    for (int frame = 0; frame < frameCount - 1; frame += step)
        author.Key(frame, pose(frame));
    author.Key(frameCount - 1, pose(frameCount - 1));
    return author.Build(frameCount);
}
