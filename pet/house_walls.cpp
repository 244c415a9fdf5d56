/*
 * Finds the polygons of one model that lie inside a house. The house's world vertices are reduced
 * to a convex outline seen from above and a height range, and the average of each polygon's
 * corners is tested against them. A polygon that crosses a wall is therefore marked or left as a
 * whole, and a recess in the walls counts as inside.
 */
#include "pet/house_walls.h"

#include <algorithm>
#include <cmath>

#include "engine/model.h"
#include "engine/transform.h"
#include "pet/figure.h"
#include "pet/world_vertices.h"

namespace {

constexpr int kHouseClass = 400;
constexpr int kHutClass = 500;

struct Point2 {
  float x, z;
};

// Positive when b lies to the left of the line from o to a, with x to the right and z up, and 0
// when the three are in line. For o (0,0), a (1,0), b (0,1) it gives 1.
float Cross(const Point2& o, const Point2& a, const Point2& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The walls seen from above: the convex outline of the house's foot, and
// the height of its top.
struct Footprint {
  std::vector<Point2> outline;  // counter-clockwise
  float floor = 0.0f;
  float top = 0.0f;

  bool Holds(const CVector3& p) const {
    // A paw may sink a little into the floor it stands on.
    constexpr float kBelowFloor = 40.0f;
    if (outline.size() < 3 || p.y < floor - kBelowFloor || p.y > top) return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // Inside means left of every edge, which holds only for a counter-clockwise outline. A point
      // exactly on an edge gives 0 and counts as outside.
      if (Cross(outline[i], outline[(i + 1) % outline.size()], {p.x, p.z}) <= 0.0f) return false;
    }
    return true;
  }
};

Footprint FootprintOf(const std::vector<CVector3>& walls) {
  Footprint footprint;
  if (walls.empty()) return footprint;
  const auto [low, high] = std::ranges::minmax(walls, {}, [](const CVector3& v) { return v.y; });
  footprint.floor = low.y;
  footprint.top = high.y;
  // The vertices at the foot of the walls, wrapped (monotone chain).
  std::vector<Point2> foot;
  for (const CVector3& v : walls) {
    if (v.y - footprint.floor < 1.0f) foot.push_back({v.x, v.z});
  }
  // The chain below needs its points ordered by x, then by z.
  std::ranges::sort(foot, [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  std::vector<Point2>& hull = footprint.outline;
  // The first pass builds the lower side from left to right, the second the upper side from the
  // reversed points. Counting from start keeps the second pass from removing points of the first.
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const Point2& p : foot) {
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), p) <= 0.0f) hull.pop_back();
      hull.push_back(p);
    }
    // The last point of each side is the first of the other, so it is dropped here to appear only
    // once.
    hull.pop_back();
    std::ranges::reverse(foot);
  }
  return footprint;
}

}  // namespace

bool IsClosedHouse(const CFigure* object) {
  if (object == nullptr) return false;
  // Integer division drops the last two digits, so type 437 belongs to class 400.
  const int objectClass = object->m_nType / 100 * 100;
  return objectClass == kHouseClass || objectClass == kHutClass;
}

bool FindPolygonsInsideHouse(CModel& model, CModel& house, std::vector<std::uint8_t>& hidden) {
  const Footprint walls = FootprintOf(WorldVertices(house));
  const std::vector<CVector3> world = WorldVertices(model);
  hidden.assign(static_cast<std::size_t>(model.GetPolygonCount()), 0);
  bool any = false;
  for (int p = 0; p < model.GetPolygonCount(); ++p) {
    const ModelPolygon& polygon = model.GetPolygon(p);
    // Polygons with another number of corners keep their 0 and stay visible.
    if (polygon.cornerCount < 3 || polygon.cornerCount > 4) continue;
    CVector3 middle;
    bool valid = true;
    for (int c = 0; c < polygon.cornerCount; ++c) {
      const int vertex = polygon.corners[c].vertex;
      if (vertex < 0 || vertex >= model.GetVertexCount()) {
        valid = false;
        break;
      }
      middle = middle + world[static_cast<std::size_t>(vertex)];
    }
    if (!valid || !walls.Holds(middle * (1.0f / static_cast<float>(polygon.cornerCount)))) continue;
    hidden[static_cast<std::size_t>(p)] = 1;
    any = true;
  }
  if (!any) hidden.clear();
  return any;
}
