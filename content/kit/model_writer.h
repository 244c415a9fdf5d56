#pragma once

// Body-model (.bac) files for both programs' model loader.
//
//   BacModel model;                       // version 4 unless told otherwise
//   model.vertices = {...};
//   model.bones = {{"body", -1, a, b, c, {0, 1, 2}}, {"head", 0, ...}};
//   model.polygons = {{0, {{0, u, v}, {1, u, v}, {2, u, v}}}};
//   WriteModelFile("3d/hamster/hamster.bac", model);
//
// Bones are listed in pre-order (a bone, then its whole subtree, then its next
// sibling), each naming its parent's index (-1 for a top-level bone); the tree
// flags of the file are derived from that. Polygons list their corners in their
// drawing order: a front face runs clockwise on the screen (y down), that is
// clockwise seen from outside the shape in the model's right-handed space. Quads
// must be planar and convex; their corners are given cyclically.

#include <cstdint>
#include <string>
#include <vector>

#include "content/kit/geometry.h"

struct BacBone {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a top-level bone
    Vec3 origin;      // point A: where the bone turns
    Vec3 axisPoint;   // point B: origin + the bone's axis (its +Z in motions)
    Vec3 rollPoint;   // point C: fixes the bone's roll (its +Y side)
    std::vector<uint16_t> vertices;
};

struct BacCorner {
    uint16_t vertex = 0;
    int16_t u = 0;  // texel column
    int16_t v = 0;  // texel row, 0 at the top of the picture
};

// Attribute bits (version 4 files only).
inline constexpr uint16_t kPolyDoubleSided = 1;
inline constexpr uint16_t kPolyKeyed = 2;
inline constexpr uint16_t kPolyBlend = 4;

struct BacPolygon {
    uint16_t attribute = 0;
    std::vector<BacCorner> corners;  // 3 or 4
};

struct BacModel {
    uint32_t version = 4;  // 3 or 4
    std::vector<Vec3> vertices;
    std::vector<BacBone> bones;
    std::vector<BacPolygon> polygons;
};

// The file's bytes. Throws std::invalid_argument when the model breaks the
// format's rules (counts beyond 16 bits, indices out of range, a bone tree that
// is not in pre-order, a polygon that is not a triangle or quad).
std::vector<uint8_t> EncodeModel(const BacModel& model);

// EncodeModel, then WriteBinaryFile.
void WriteModelFile(const std::string& path, const BacModel& model);
