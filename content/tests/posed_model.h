#pragma once
// Where a posed model's points stand and which way a facing points: the
// content checks ask where a motion leaves the hamster and where it looks.
#include <algorithm>
#include <string>
#include <vector>
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/transform.h"

// Index of the bone with this name, -1 when the model has none.
inline int BoneIndex(const CModel& model, const std::string& name)
{
    for (int i = 0; i < model.GetBoneCount(); ++i)
        if (model.GetBone(i).m_name == name)
            return i;
    return -1;
}

// The world position of a rest-pose point carried by a bone, as the model is
// posed now.
inline CVector3 WorldPoint(CModel& model, int bone, const CVector3& point)
{
    CTransform rootRelative;
    model.GetBone(bone).CopyRootRelative(rootRelative);
    CTransform world;
    model.m_root.CopyWorld(world);
    return TransformPoint(world, TransformPoint(rootRelative, point));
}

// The same with the motion applied at a frame.
inline CVector3 PosedPoint(CModel& model, CMotion& motion, int bone, const CVector3& point, float frame)
{
    motion.Apply(frame);
    return WorldPoint(model, bone, point);
}

// Direction of a facing 1..4 in the world: grid +y runs along world -Z, grid +x along +X.
inline CVector3 FacingDirection(int facing)
{
    static const CVector3 kDirection[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    return kDirection[facing - 1];
}

// The posed corners of every polygon whose corners the bone carries, as the
// model is posed now.
inline std::vector<std::vector<CVector3>> CarriedFaces(CModel& model, int bone)
{
    std::vector<char> carried(static_cast<std::size_t>(model.GetVertexCount()), 0);
    for (const int index : model.GetBone(bone).m_indices)
        carried[static_cast<std::size_t>(index)] = 1;
    std::vector<std::vector<CVector3>> faces;
    for (int p = 0; p < model.GetPolygonCount(); ++p) {
        const ModelPolygon& polygon = model.GetPolygon(p);
        std::vector<CVector3> corners;
        for (int c = 0; c < polygon.cornerCount; ++c) {
            const int vertex = polygon.corners[c].vertex;
            if (!carried[static_cast<std::size_t>(vertex)])
                break;
            corners.push_back(WorldPoint(model, bone, model.GetVertices()[vertex]));
        }
        if (corners.size() >= 3 && corners.size() == static_cast<std::size_t>(polygon.cornerCount))
            faces.push_back(corners);
    }
    return faces;
}

// How deep the point lies inside the convex shape the faces close (its
// distance to the nearest face plane); 0 or less outside.
inline float ConvexDepth(const std::vector<std::vector<CVector3>>& faces, const CVector3& point)
{
    CVector3 middle;
    int count = 0;
    for (const auto& face : faces) {
        for (const CVector3& corner : face) {
            middle = middle + corner;
            ++count;
        }
    }
    middle = middle * (1.0f / static_cast<float>(count));
    float depth = 1e9f;
    for (const auto& face : faces) {
        CVector3 normal = Normalized(Cross(face[1] - face[0], face[2] - face[0]));
        if (Dot(normal, face[0] - middle) < 0.0f)
            normal = normal * -1.0f;
        depth = std::min(depth, Dot(normal, face[0] - point));
    }
    return depth;
}
