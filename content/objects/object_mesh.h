#pragma once

// Mesh helpers shared by the object models.

#include <array>
#include <vector>

#include "content/kit/mesh_builder.h"

// Ellipsoid axes whose pole (local Z) points up: texture rows then run from the
// top of the shape to its bottom, so swatch shading reads as light from above.
// Radii are given as {x, z, y} of the world.
inline Mat3 UpPole() { return MatFromColumns({1, 0, 0}, {0, 0, -1}, {0, 1, 0}); }

// A box's six faces (+X, -X, +Y, -Y, +Z, -Z) from a top, a side and a front rect;
// the back and the bottom take the side.
inline std::array<UvRect, 6> BoxFaces(const UvRect& top, const UvRect& side, const UvRect& front)
{
    return {side, side, top, side, front, side};
}

// Polygons [first, last) of a model get extra attribute bits.
struct AttributeSpan {
    int first = 0;
    int last = 0;
    uint16_t bits = 0;
};

// The room turns an object so that its model's -Z points along its facing.
// A hamster goes into a house, up to the bottle or into the sand bath walking
// the way the object faces, so their fronts (door, spout, opening) are
// modelled at +Z, the side it comes in from (and where the previews look).

// MeshBuilder::Build, then the spans' attribute bits.
BacModel BuildModel(const MeshBuilder& mesh, const std::vector<AttributeSpan>& spans = {});
