#pragma once

// Authoring motions as poses of a model's bones.
//
// A bone's pose is a sequence of turns, moves and scalings in the model's space
// before any parent moves it; a parent's pose then carries the bone along. The
// rest pose is the empty sequence.
//
//   Skeleton skeleton(model);                  // the bones of a BacModel
//   MotionData walk = AuthorMotion(skeleton, 39, 3, [](double frame) {
//       Pose pose;
//       pose.Turn("head", {1, 0, 0}, 10.0 * std::sin(frame * 0.3));
//       pose.Move("body", {0, 0, -700.0 + 700.0 * frame / 38.0});
//       return pose;
//   });
//
// Every bone of the skeleton gets a track, so a motion also holds the bones it
// leaves at rest. Keys fall on every `step` frames and on the last frame; channels
// that move in a straight line between keys keep only the keys they need.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/kit/geometry.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_writer.h"

// One step of a bone's pose; steps apply in the order they were added.
struct PoseStep {
    enum Kind { TurnAtOrigin, TurnAtPivot, Move, Scale } kind = Move;
    Mat3 rotation;   // turns
    Vec3 vector;     // pivot, or offset of a move
    double factor = 1.0;
};

struct BonePose {
    std::vector<PoseStep> steps;
};

class Pose {
public:
    // Each call adds a step after the bone's steps so far.
    // A turn by `degrees` about `axis` (model space) through the bone's origin,
    // wherever the steps before have taken it.
    Pose& Turn(const std::string& bone, const Vec3& axis, double degrees);
    // A turn about an axis through a fixed model-space point (a body rocking back
    // on its hind feet).
    Pose& TurnAbout(const std::string& bone, const Vec3& pivot, const Vec3& axis, double degrees);
    // A translation.
    Pose& Move(const std::string& bone, const Vec3& offset);
    // A uniform scaling about the bone's origin; it carries the bone's children too.
    Pose& Scale(const std::string& bone, double factor);
    // The bone's pose (the rest pose when it was never touched).
    BonePose Of(const std::string& bone) const;

private:
    std::map<std::string, BonePose> m_bones;
};

// The bones of a model, with the rest frames the loader derives from them.
class Skeleton {
public:
    explicit Skeleton(const BacModel& model);
    // Adds another model's bones: a motion played on two models at once (a
    // hamster and the wheel it spins) carries tracks for both. Bone names must
    // differ from those already here.
    void Add(const BacModel& model);

    int BoneCount() const { return static_cast<int>(m_names.size()); }
    const std::string& Name(int bone) const { return m_names[static_cast<size_t>(bone)]; }
    // Channel values (file units) that show the pose of one bone.
    std::array<double, kChannelCount> Channels(int bone, const BonePose& pose) const;

private:
    std::vector<std::string> m_names;
    std::vector<Mat3> m_rest;     // model space -> bone frame
    std::vector<Vec3> m_origins;  // rest origins in model space
};

// Keys of whole poses; Build turns them into a motion.
class MotionAuthor {
public:
    explicit MotionAuthor(const Skeleton& skeleton) : m_skeleton(skeleton) {}

    // Frames must be added in ascending order.
    void Key(int frame, const Pose& pose);
    // A motion of frameCount frames. Throws std::invalid_argument unless the keys
    // start at frame 0 and end at frameCount - 1, or when a turn would point a
    // bone's axis backwards (its direction could pass through zero between keys).
    MotionData Build(int frameCount) const;

private:
    const Skeleton& m_skeleton;
    std::vector<std::pair<int, Pose>> m_keys;
};

// Samples `pose` at frames 0, step, 2 step, ... and at the last frame.
MotionData AuthorMotion(const Skeleton& skeleton, int frameCount, int step,
                        const std::function<Pose(double frame)>& pose);
