#pragma once

// Turns a point on the layout view's flat drawing of the cage cube (the floor
// and the two back walls seen from the front and above) into a cell of the
// 3 x 3 x 3 grid, in the picker's own axes: x counts the bands from the inner
// corner towards the left-bottom corner, y towards the right-bottom corner, z
// upwards; the floor is z = 0, the right wall x = 0, the left wall y = 0.
//
// Each face is cut into 3 x 3 cells by two pairs of lines through the
// third-points of its edges; a point's band is the number of a pair's lines
// it lies beyond, seen from the inner corner. Borders count: a point on a
// face's edge or corner is in that face, and a point on the border of two
// cells belongs to the one found first (the floor before the right wall
// before the left wall, lower bands first). That one rule holds on every edge,
// inner or outer, so no point of the drawing falls between two cells, however
// the third-points were rounded.

#include <array>
#include <optional>
#include <span>

struct CubePoint {
    int x = 0;
    int y = 0;
    bool operator==(const CubePoint&) const = default;
};

struct CubeCell {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const CubeCell&) const = default;
};

// The drawing's seven corners: c the inner corner; t the top of the wall edge
// above it; rb, lb the floor's right and left back corners; rt, lt the tops of
// the walls' outer edges; b the floor's front corner.
struct CubeCorners {
    CubePoint c, t, rb, rt, lb, lt, b;
};

// Four corners; a band or a face.
using CubeQuad = std::array<CubePoint, 4>;

// A closed polygon contains the point: strictly inside, or on an edge or a
// corner. Exact in integer arithmetic; any simple polygon, either winding.
bool PolygonContains(std::span<const CubePoint> polygon, CubePoint point);

class CCubePicker {
public:
    // The corners of a drawing 200 x 150 pixels at the origin.
    CCubePicker();
    CCubePicker(CubePoint c, CubePoint t, CubePoint rb, CubePoint rt, CubePoint lb, CubePoint lt, CubePoint b);
    explicit CCubePicker(const CubeCorners& k) : CCubePicker(k.c, k.t, k.rb, k.rt, k.lb, k.lt, k.b) {}

    // The cell under the point; nothing outside the drawing.
    std::optional<CubeCell> HitTest(CubePoint point) const;

    const std::array<CubePoint, 6>& Outline() const { return m_outline; }

private:
    enum Face { kFloor, kRightWall, kLeftWall, kFaceCount };

    void BuildRegions(CubePoint c, CubePoint t, CubePoint rb, CubePoint rt, CubePoint lb, CubePoint lt, CubePoint b);

    struct Line {
        CubePoint from, to;
    };
    // The band of the point across a pair of lines: 0 on the inner corner's
    // side of both (or on the first), 2 beyond both.
    int BandOf(const std::array<Line, 2>& lines, CubePoint point) const;

    CubePoint m_corner{};
    std::array<CubePoint, 6> m_outline{};
    std::array<CubeQuad, kFaceCount> m_faces{};
    // Per face, the lines between the bands of its first index and of its
    // second.
    std::array<std::array<Line, 2>, kFaceCount> m_firstLines{};
    std::array<std::array<Line, 2>, kFaceCount> m_secondLines{};
};
