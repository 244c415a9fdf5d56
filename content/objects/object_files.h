#pragma once

// Where an object's files go and the motions every object shares.
//
//   ObjectFiles files(gameDir);
//   files.Model("house;a", "house;a.bac", model);
//   files.Texture("house;a", "house;a1.qd", picture);
//   files.Motion("house;a", "house;a.tra", StillMotion(model));

#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_writer.h"

class ObjectFiles {
public:
    explicit ObjectFiles(std::string gameDir) : m_gameDir(std::move(gameDir)) {}

    // `group` is the object's folder under 3d/object/ ("house;a", "flash").
    void Model(const std::string& group, const std::string& name, const BacModel& model) const;
    void Motion(const std::string& group, const std::string& name, const MotionData& motion) const;
    void Texture(const std::string& group, const std::string& name, const RgbPicture& picture) const;

    std::string PathOf(const std::string& group, const std::string& name) const;

private:
    std::string m_gameDir;
};

// One frame of the rest pose: what a placed object shows.
MotionData StillMotion(const BacModel& model);

// The shop and layout previews: the whole object turning once about its
// root bone's origin, slowly.
MotionData ShowcaseMotion(const BacModel& model);
inline constexpr int kShowcaseFrames = 120;

// The files of a group whose variants share one model: group.bac, group.tra
// (still), c_group.tra (showcase) and group<n>.qd for variant n = 1, 2, ...
// (textures[n - 1]).
void WriteSharedModelGroup(const ObjectFiles& files, const std::string& group, const BacModel& model,
                           const std::vector<RgbPicture>& textures);
