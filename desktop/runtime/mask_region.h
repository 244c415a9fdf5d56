#pragma once

// The opaque part of a frame's mask as rectangles, in the banded order a
// window's shape wants: top to bottom, left to right within a band; rows with
// the same runs share one band.

#include <vector>

#include "desktop/runtime/character_frame.h"

struct MaskRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const MaskRect&) const = default;
};

// Rectangles relative to the frame rectangle's corner.
std::vector<MaskRect> OpaqueRects(const CharacterFrame& frame, const FrameRect& rect);
