/*
 * Projects transformed vertices to whole-number coordinates measured from the view axis, with a
 * focal length recomputed whenever the field of view or width changes.
 */
#include "engine/camera.h"

#include <cmath>

#include "engine/float_convert.h"

// Half the width over the tangent of half the angle: 640 pixels at 90 degrees give 320.
void CCamera::UpdateFocalLength() { m_fFocalLength = m_fScreenWidth * 0.5f / std::tan(m_fFov * 0.5f); }

void CCamera::SetFov(float radians)
{
    m_fFov = radians;
    UpdateFocalLength();
}

void CCamera::SetScreenWidth(unsigned pixels)
{
    m_fScreenWidth = static_cast<float>(pixels);
    UpdateFocalLength();
}

void CCamera::SetOrthographic(float scale)
{
    m_bOrthographic = 1;
    m_fOrthoScale = scale;
}

void CCamera::ProjectIndexed(const CTransform& view, const CVector3* vertices, const std::int32_t* indices,
                             int count, ProjectedVertex* out) const
{
    for (int i = 0; i < count; ++i) {
        const std::int32_t index = indices[i];
        const CVector3 p = TransformPoint(view, vertices[index]);
        // Results land at the vertex's own index, so out must reach the highest index used, not
        // just count entries.
        ProjectedVertex& projected = out[index];
        projected.z = p.z;
        const float s = m_bOrthographic ? m_fOrthoScale : m_fFocalLength / p.z;
        projected.x = TruncToInt32(s * p.x);
        projected.y = TruncToInt32(p.y * s);
    }
}
