#pragma once

// What one posed model gave a render list, kept for the next frame: a figure
// that stands still (furniture) is posed and seen exactly as before, and its
// polygons then go into the list again without projecting a vertex.

#include <cstdint>
#include <vector>

#include "engine/transform.h"

class CPoseMemo {
public:
    // Nothing kept: the next drawing projects.
    void Forget();

private:
    friend class CPrimitiveList;

    // A polygon as projection gave it: its model polygon (which holds the
    // corners' texture coordinates and the attribute), depth and corners.
    struct Kept {
        std::int32_t polygon;
        float depth;
        std::int32_t xy[8];
    };

    // The model's serial (0: nothing kept), the camera's scale and every
    // bone's transform into view space: what projection reads besides the
    // model's own vertices and polygons.
    std::uint64_t m_nModel = 0;
    int m_bOrthographic = 0;
    float m_fScale = 0.0f;
    std::vector<CTransform> m_views;
    std::vector<Kept> m_kept;
};
