/*
 * Finds the polygons of a model that plates hide from the camera. Each plate with vertices is
 * reduced to an axis-aligned box in world space, and a ray runs from each polygon's middle toward
 * the camera. A polygon is marked when its ray passes through one of the boxes. The test looks at
 * the middle alone, so a polygon is hidden whole or not at all.
 */
#include "pet/shelf_cover.h"

#include <algorithm>
#include <limits>

#include "engine/model.h"
#include "pet/world_vertices.h"

namespace {

// A plate seen from above: the box its corners span.
struct Slab {
  CVector3 low;
  CVector3 high;

  // Whether the line from `from` along `direction` passes through the box.
  bool Crossed(const CVector3& from, const CVector3& direction) const {
    // Starting at 0 ignores boxes behind the starting point. Each axis then narrows the stretch of
    // the ray that lies inside the box.
    float enter = 0.0f, leave = std::numeric_limits<float>::max();
    const float start[3] = {from.x, from.y, from.z}, step[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z}, hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
      // A ray parallel to this pair of faces never crosses them, so it misses unless it starts
      // between them; this also avoids dividing by zero.
      if (step[axis] == 0.0f) {
        if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
        continue;
      }
      // With start 0, step 2 and faces at 4 and 10, the ray is between them from 2 to 5. A
      // negative step swaps the two, hence the min and max below.
      const float a = (lo[axis] - start[axis]) / step[axis], b = (hi[axis] - start[axis]) / step[axis];
      enter = std::max(enter, std::min(a, b));
      leave = std::min(leave, std::max(a, b));
    }
    return enter < leave;
  }
};

// Needs at least one corner, since the box starts from the first; the caller skips plates without
// vertices.
Slab SlabOf(CModel& plate) {
  const std::vector<CVector3> corners = WorldVertices(plate);
  Slab slab{corners.front(), corners.front()};
  for (const CVector3& c : corners) {
    slab.low = {std::min(slab.low.x, c.x), std::min(slab.low.y, c.y), std::min(slab.low.z, c.z)};
    slab.high = {std::max(slab.high.x, c.x), std::max(slab.high.y, c.y), std::max(slab.high.z, c.z)};
  }
  return slab;
}

}  // namespace

bool HidePolygonsBehindPlates(CModel& model, const std::vector<CModel*>& plates, const CVector3& toCamera,
                              std::vector<std::uint8_t>& hidden) {
  std::vector<Slab> slabs;
  for (CModel* plate : plates) {
    if (plate != nullptr && plate->GetVertexCount() > 0) slabs.push_back(SlabOf(*plate));
  }
  const std::size_t polygons = static_cast<std::size_t>(model.GetPolygonCount());
  // Marks from an earlier call survive only if the size matches the polygon count; otherwise all
  // start at 0.
  if (hidden.size() != polygons) hidden.assign(polygons, 0);
  if (!slabs.empty()) {
    const std::vector<CVector3> world = WorldVertices(model);
    for (std::size_t p = 0; p < polygons; ++p) {
      const ModelPolygon& polygon = model.GetPolygon(static_cast<int>(p));
      if (hidden[p] != 0 || polygon.cornerCount < 3 || polygon.cornerCount > 4) continue;
      CVector3 middle;
      bool valid = true;
      for (int c = 0; c < polygon.cornerCount && valid; ++c) {
        const int vertex = polygon.corners[c].vertex;
        valid = vertex >= 0 && vertex < model.GetVertexCount();
        if (valid) middle = middle + world[static_cast<std::size_t>(vertex)];
      }
      if (!valid) continue;
      middle = middle * (1.0f / static_cast<float>(polygon.cornerCount));
      if (std::ranges::any_of(slabs, [&](const Slab& slab) { return slab.Crossed(middle, toCamera); })) hidden[p] = 1;
    }
  }
  const bool any = std::ranges::any_of(hidden, [](std::uint8_t h) { return h != 0; });
  if (!any) hidden.clear();
  return any;
}
