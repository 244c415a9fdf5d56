#pragma once

#include <cstdint>

#include "engine/node.h"

// One projected vertex: integer screen position relative to the optical axis and
// view-space depth.
struct ProjectedVertex {
    std::int32_t x = 0;
    std::int32_t y = 0;
    float z = 0.0f;
};

// A node whose local transform places the camera in the world, looking along its +Z
// axis, with a perspective or orthographic projection.
class CCamera : public CNode {
public:
    CCamera() = default;
    explicit CCamera(CNode* parent) : CNode(parent) {}

    void SetFov(float radians);
    void SetScreenWidth(unsigned pixels);
    void SetOrthographic(float scale);

    float GetFocalLength() const { return m_fFocalLength; }
    float GetFov() const { return m_fFov; }
    float GetScreenWidth() const { return m_fScreenWidth; }
    int IsOrthographic() const { return m_bOrthographic; }
    float GetOrthoScale() const { return m_fOrthoScale; }

    // Projects vertices[indices[i]] through view into out[indices[i]] for each i in
    // order. Coordinates are truncated toward zero (saturating); depths of zero or
    // below give unusable coordinates that the caller must drop.
    void ProjectIndexed(const CTransform& view, const CVector3* vertices, const std::int32_t* indices,
                        int count, ProjectedVertex* out) const;

private:
    void UpdateFocalLength();

    float m_fFocalLength = 320.0f / std::tan(0.5235987901687622f);
    float m_fFov = 1.0471976f;
    float m_fScreenWidth = 640.0f;
    int m_bOrthographic = 0;
    float m_fOrthoScale = 1.0f;
};
