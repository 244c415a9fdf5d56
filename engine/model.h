#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/transform.h"
#include "engine/vector3.h"

class ByteCursor;

// Polygon attribute bits.
inline constexpr std::int32_t POLY_DOUBLE_SIDED = 1 << 0;  // drawn even when facing away
inline constexpr std::int32_t POLY_KEYED = 1 << 1;         // texel key is transparent
inline constexpr std::int32_t POLY_BLEND = 1 << 2;         // averaged with the picture behind

struct PolygonCorner {
    std::int32_t vertex = 0;
    std::int16_t u = 0;
    std::int16_t v = 0;
};

// A triangle or quad over the model's vertices. A quad's corners are stored in the
// order 0, 1, 3, 2 of the file, so it draws as triangles (0, 1, 2) and (1, 2, 3).
struct ModelPolygon {
    std::int32_t attribute = 0;    // POLY_* bits; version 3 files give 0
    std::int32_t cornerCount = 0;  // 3 or 4; 0 until read
    PolygonCorner corners[4];
    // 1 when some bone lists the vertex of every corner. Only the game's loader keeps
    // polygons with 0 here; a renderer skips them, since no bone projects their
    // orphan corners.
    std::int32_t carried = 1;
};

// Name, rest frame and carried vertices of one bone.
struct CMeshPart {
    std::string m_name;
    CTransform m_rest;                   // model space -> the bone's own frame
    std::vector<std::int32_t> m_indices;  // vertices this bone carries, no duplicates
};

// A bone: a scene node with the mesh part it carries rigidly.
class CBone : public CNode, public CMeshPart {
public:
    int m_bHasChild = 0;
    int m_bHasSibling = 0;

    int GetIndexCount() const { return static_cast<int>(m_indices.size()); }
};

// The desktop program and the game read the same files with two differences: the
// game hangs top-level bones after the first under bone 0, and keeps polygons over
// vertices that no bone carries (marked not carried).
enum class ModelVariant { Desktop, Game };

// Rest frame of a bone from its origin A, a point B on its axis and a point C that
// fixes its roll: A maps to the origin, B onto +Z, C into the YZ plane at y >= 0.
CTransform RestTransformFromPoints(const CVector3& a, const CVector3& b, const CVector3& c);

// A skinned body model without weights: vertices, a bone tree whose bones each carry
// some vertices, and textured polygons.
class CModel {
public:
    CModel();
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    // 0 when the file was read and parsed, 1 on any failure; a failed load leaves the
    // model empty. The root's local transform is never touched.
    int Load(const std::string& path, ModelVariant variant = ModelVariant::Desktop);
    int Parse(const std::uint8_t* image, std::size_t size, ModelVariant variant = ModelVariant::Desktop);

    // Empties the model (version -1, no bones, vertices or polygons).
    void Free();

    // Replace an array with n fresh elements: bones unnamed, without indices or
    // parent; polygons with corner count 0. For building models in code.
    void AllocBones(int n);
    void AllocVertices(int n);
    void AllocPolygons(int n);

    int GetVersion() const { return m_nVersion; }
    // A number no other model's content had: new with the model and with every
    // load, parse, free, allocation and polygon pass (but not with edits made in
    // place through the accessors), so a pose memo can tell a model it knows.
    std::uint64_t GetSerial() const { return m_nSerial; }
    int GetBoneCount() const { return static_cast<int>(m_bones.size()); }
    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    int GetPolygonCount() const { return static_cast<int>(m_polygons.size()); }

    CBone& GetBone(int i) { return m_bones[static_cast<std::size_t>(i)]; }
    const CBone& GetBone(int i) const { return m_bones[static_cast<std::size_t>(i)]; }
    CVector3* GetVertices() { return m_vertices.data(); }
    const CVector3* GetVertices() const { return m_vertices.data(); }
    ModelPolygon& GetPolygon(int i) { return m_polygons[static_cast<std::size_t>(i)]; }
    const ModelPolygon& GetPolygon(int i) const { return m_polygons[static_cast<std::size_t>(i)]; }

    // Removes polygons with a corner no bone carries, keeping the others' order.
    void DropOrphanPolygons();
    // Sets each polygon's carried flag from the bones' index lists.
    void MarkCarriedPolygons();

    // Parent of every top-level bone; its local transform places the whole figure.
    CNode m_root;

private:
    bool ReadBones(ByteCursor& cursor, ModelVariant variant);
    std::vector<std::uint8_t> CarriedVertexMarks() const;

    int m_nVersion = -1;
    std::uint64_t m_nSerial;
    std::vector<CBone> m_bones;  // pre-order; never resized once bones are parented
    std::vector<CVector3> m_vertices;
    std::vector<ModelPolygon> m_polygons;
};
