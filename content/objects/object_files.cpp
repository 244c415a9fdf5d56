/*
 * Turns a group and a file name into a path under the game folder and hands models, motions and
 * pictures to the kit's writers; the two stock motions are built from a model's own skeleton.
 */
#include "content/objects/object_files.h"

#include "content/kit/motion_author.h"

std::string ObjectFiles::PathOf(const std::string& group, const std::string& name) const
{
    return m_gameDir + "/3d/object/" + group + "/" + name;
}

void ObjectFiles::Model(const std::string& group, const std::string& name, const BacModel& model) const
{
    WriteModelFile(PathOf(group, name), model);
}

void ObjectFiles::Motion(const std::string& group, const std::string& name, const MotionData& motion) const
{
    WriteMotionFile(PathOf(group, name), motion);
}

void ObjectFiles::Texture(const std::string& group, const std::string& name, const RgbPicture& picture) const
{
    WriteBmpFile(PathOf(group, name), picture);
}

MotionData StillMotion(const BacModel& model)
{
    const Skeleton skeleton(model);
    return AuthorMotion(skeleton, 1, 1, [](double) { return Pose{}; });
}

MotionData ShowcaseMotion(const BacModel& model)
{
    const Skeleton skeleton(model);
    // Bone 0 is taken as the root; at() throws on a model with no bones.
    const std::string root = model.bones.at(0).name;
    return AuthorMotion(skeleton, kShowcaseFrames, 5, [&](double frame) {
        Pose pose;
        // Dividing by the frame count, not by the last frame, leaves out a repeat of the start:
        // frame 30 is at 90 degrees and frame 119 at 357, so the loop runs on evenly.
        pose.Turn(root, {0, 1, 0}, 360.0 * frame / kShowcaseFrames);
        return pose;
    });
}

void WriteSharedModelGroup(const ObjectFiles& files, const std::string& group, const BacModel& model,
                           const std::vector<RgbPicture>& textures)
{
    files.Model(group, group + ".bac", model);
    files.Motion(group, group + ".tra", StillMotion(model));
    files.Motion(group, "c_" + group + ".tra", ShowcaseMotion(model));
    for (size_t i = 0; i < textures.size(); ++i)
        files.Texture(group, group + std::to_string(i + 1) + ".qd", textures[i]);
}
