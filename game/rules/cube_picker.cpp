/*
 * Maps a point of the drawing to a grid cell by integer arithmetic. Construction cuts the edges of
 * each face into thirds and stores the outline, the three face polygons and two pairs of dividing
 * lines per face. A hit test rejects points outside the outline, takes the first face that
 * contains the point and counts the dividing lines crossed, which gives two coordinates; the face
 * fixes the third at 0.
 */
#include "game/rules/cube_picker.h"

#include <algorithm>
#include <cstdint>

namespace {

// The sign tells on which side of the line from origin to a the point b lies; zero means all three
// are on one line. One factor of each product is widened first, so the multiplication is done in
// 64 bits.
std::int64_t Cross(CubePoint origin, CubePoint a, CubePoint b) {
    return static_cast<std::int64_t>(a.x - origin.x) * (b.y - origin.y) -
           static_cast<std::int64_t>(a.y - origin.y) * (b.x - origin.x);
}

bool OnSegment(CubePoint point, CubePoint a, CubePoint b) {
    return Cross(a, b, point) == 0 && point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) &&
           point.y >= std::min(a.y, b.y) && point.y <= std::max(a.y, b.y);
}

// P + (Q - P) * k / 3 per coordinate, the step truncated toward zero.
CubePoint Third(CubePoint p, CubePoint q, int k) {
    // Divides before multiplying, so the second point is exactly two steps out: from 120 to 220
    // the step is 33, giving 153 and 186.
    return {p.x + k * ((q.x - p.x) / 3), p.y + k * ((q.y - p.y) / 3)};
}

}  // namespace

bool PolygonContains(std::span<const CubePoint> polygon, CubePoint point) {
    const std::size_t n = polygon.size();
    if (n == 0) return false;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested as well.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const CubePoint a = polygon[i];
        const CubePoint b = polygon[j];
        if (OnSegment(point, a, b)) return true;
        // A ray to the right; an edge counts when it spans the point's row
        // half-open (its upper end in, its lower end out), so a corner on the
        // ray is counted once.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The edge crosses the row right of the point: point.x < a.x +
            // (point.y - a.y) (b.x - a.x) / (b.y - a.y), multiplied out.
            const std::int64_t dy = b.y - a.y;
            const std::int64_t lhs = static_cast<std::int64_t>(point.x - a.x) * dy;
            const std::int64_t rhs = static_cast<std::int64_t>(point.y - a.y) * (b.x - a.x);
            // Multiplying by a negative dy reverses the inequality, hence the two comparisons.
            if (dy > 0 ? lhs < rhs : lhs > rhs) inside = !inside;
        }
    }
    return inside;
}

CCubePicker::CCubePicker()
    : CCubePicker({120, 120}, {120, 40}, {220, 150}, {220, 70}, {20, 150}, {20, 70}, {120, 190}) {}

CCubePicker::CCubePicker(CubePoint c, CubePoint t, CubePoint rb, CubePoint rt, CubePoint lb, CubePoint lt,
                         CubePoint b) {
    BuildRegions(c, t, rb, rt, lb, lt, b);
}

void CCubePicker::BuildRegions(CubePoint c, CubePoint t, CubePoint rb, CubePoint rt, CubePoint lb, CubePoint lt,
                               CubePoint b) {
    const CubePoint cr1 = Third(c, rb, 1), cr2 = Third(c, rb, 2);
    const CubePoint cl1 = Third(c, lb, 1), cl2 = Third(c, lb, 2);
    const CubePoint lb1 = Third(lb, b, 1), lb2 = Third(lb, b, 2);
    const CubePoint rb1 = Third(rb, b, 1), rb2 = Third(rb, b, 2);
    const CubePoint rbt1 = Third(rb, rt, 1), rbt2 = Third(rb, rt, 2);
    const CubePoint ct1 = Third(c, t, 1), ct2 = Third(c, t, 2);
    const CubePoint tr1 = Third(t, rt, 1), tr2 = Third(t, rt, 2);
    const CubePoint tl1 = Third(t, lt, 1), tl2 = Third(t, lt, 2);
    const CubePoint lbt1 = Third(lb, lt, 1), lbt2 = Third(lb, lt, 2);

    m_corner = c;
    m_outline = {t, lt, lb, b, rb, rt};
    m_faces[kFloor] = {c, lb, b, rb};
    m_faces[kRightWall] = {c, rb, rt, t};
    m_faces[kLeftWall] = {c, t, lt, lb};
    m_firstLines[kFloor] = {{{cl1, rb1}, {cl2, rb2}}};
    m_secondLines[kFloor] = {{{cr1, lb1}, {cr2, lb2}}};
    m_firstLines[kRightWall] = {{{cr1, tr1}, {cr2, tr2}}};
    m_secondLines[kRightWall] = {{{ct1, rbt1}, {ct2, rbt2}}};
    m_firstLines[kLeftWall] = {{{ct1, lbt1}, {ct2, lbt2}}};
    m_secondLines[kLeftWall] = {{{cl1, tl1}, {cl2, tl2}}};
}

int CCubePicker::BandOf(const std::array<Line, 2>& lines, CubePoint point) const {
    int band = 0;
    for (const Line& line : lines) {
        // The inner corner's own sign defines the near side, so a line may be stored in either
        // direction.
        const std::int64_t corner = Cross(line.from, line.to, m_corner);
        const std::int64_t here = Cross(line.from, line.to, point);
        // On the line is on the corner's side.
        if ((corner > 0 && here < 0) || (corner < 0 && here > 0)) ++band;
    }
    return band;
}

std::optional<CubeCell> CCubePicker::HitTest(CubePoint point) const {
    if (!PolygonContains(m_outline, point)) return std::nullopt;
    for (int face = kFloor; face < kFaceCount; ++face) {
        if (!PolygonContains(m_faces[face], point)) continue;
        const int a = BandOf(m_firstLines[face], point);
        const int b = BandOf(m_secondLines[face], point);
        // With the default corners, (120,185) lies beyond both lines of both floor pairs and gives
        // {2, 2, 0}. The left wall's first pair divides its height, so its bands change places.
        switch (face) {
            case kFloor: return CubeCell{a, b, 0};
            case kRightWall: return CubeCell{0, a, b};
            default: return CubeCell{b, 0, a};
        }
    }
    return std::nullopt;
}
