#include "game/rules/cube_picker.h"
#include "game/rules/layout_scene.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Describe(const std::optional<CubeCell>& cell) {
    if (!cell) return "nothing";
    return "(" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "," + std::to_string(cell->z) + ")";
}

// The layout view's drawing.
CCubePicker ViewPicker() { return LayoutViewPicker(); }

// Every lattice point of the segment, its ends included.
std::vector<CubePoint> LatticePoints(CubePoint a, CubePoint b) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int steps = std::gcd(std::abs(dx), std::abs(dy));
    std::vector<CubePoint> points;
    if (steps == 0) return {a};
    for (int i = 0; i <= steps; ++i) points.push_back({a.x + dx / steps * i, a.y + dy / steps * i});
    return points;
}

TEST(PolygonContainsTest, InsideOnTheBorderAndOutside) {
    const std::array<CubePoint, 4> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    const std::array<CubePoint, 3> slanted{{{0, 0}, {9, 3}, {3, 9}}};
    struct Case {
        CubePoint point;
        bool inSquare;
        bool inSlanted;
    };
    const Case cases[] = {
        {{5, 5}, true, true},     {{0, 5}, true, false},   {{10, 5}, true, false}, {{5, 0}, true, false},
        {{5, 10}, true, false},   {{0, 0}, true, true},    {{10, 10}, true, false}, {{6, 6}, true, true},
        {{3, 1}, true, true},     {{1, 3}, true, true},    {{2, 0}, true, false},  {{11, 5}, false, false},
        {{-1, 0}, false, false},  {{5, -1}, false, false}, {{10, 11}, false, false}, {{7, 6}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolygonContains(square, c.point), c.inSquare) << c.point.x << "," << c.point.y;
        EXPECT_EQ(PolygonContains(slanted, c.point), c.inSlanted) << c.point.x << "," << c.point.y;
    }
    // Either winding gives the same answers.
    const std::array<CubePoint, 3> reversed{{{3, 9}, {9, 3}, {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(PolygonContains(reversed, c.point), c.inSlanted);
}

TEST(CubePickerTest, PointsInsideEachFace) {
    const CCubePicker picker;
    struct Case {
        CubePoint point;
        std::optional<CubeCell> cell;
    };
    const Case cases[] = {
        {{120, 155}, CubeCell{1, 1, 0}},  // the middle of the floor
        {{120, 185}, CubeCell{2, 2, 0}},  // near the front corner
        {{87, 135}, CubeCell{1, 0, 0}},   {{153, 135}, CubeCell{0, 1, 0}},
        {{130, 115}, CubeCell{0, 0, 0}},  // the right wall just above the inner corner
        {{200, 90}, CubeCell{0, 2, 2}},   // near the right wall's top
        {{25, 75}, CubeCell{2, 0, 2}},    // near the left wall's top
        {{110, 115}, CubeCell{0, 0, 0}},  // the left wall just above the inner corner
        {{60, 100}, CubeCell{1, 0, 1}},   {{180, 100}, CubeCell{0, 1, 1}},
        {{50, 150}, CubeCell{2, 0, 0}},   {{190, 150}, CubeCell{0, 2, 0}},
        {{120, 130}, CubeCell{0, 0, 0}},  // the floor just below the inner corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(picker.HitTest(c.point)), Describe(c.cell)) << c.point.x << "," << c.point.y;
    }
}

TEST(CubePickerTest, NothingOutsideTheDrawing) {
    for (const CCubePicker& picker : {CCubePicker(), ViewPicker()}) {
        const auto& outline = picker.Outline();
        int minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
        for (const CubePoint& p : outline) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        for (const CubePoint point : std::vector<CubePoint>{{minX - 1, (minY + maxY) / 2},
                                                            {maxX + 1, (minY + maxY) / 2},
                                                            {(minX + maxX) / 2, minY - 1},
                                                            {(minX + maxX) / 2, maxY + 1},
                                                            {minX, minY},
                                                            {maxX, maxY},
                                                            {-1000, -1000}}) {
            EXPECT_FALSE(picker.HitTest(point)) << point.x << "," << point.y;
        }
    }
}

// Every point of the drawing, its outline included, is in exactly one cell:
// no gap between bands, whatever the rounding of the third-points.
TEST(CubePickerTest, EveryPointOfTheDrawingHasACell) {
    for (const CCubePicker& picker : {CCubePicker(), ViewPicker()}) {
        int missed = 0;
        for (int y = -40; y < 200; ++y) {
            for (int x = -10; x < 240; ++x) {
                const bool inDrawing = PolygonContains(picker.Outline(), {x, y});
                const bool found = picker.HitTest({x, y}).has_value();
                EXPECT_EQ(found, inDrawing) << x << "," << y;
                missed += found != inDrawing;
                if (missed > 5) return;
            }
        }
    }
}

// A point on a drawn line between two cells takes the one searched first
// (the floor before the walls, the right wall before the left, lower bands
// first), on inner borders and on the outline alike.
TEST(CubePickerTest, BordersGoToTheCellFoundFirst) {
    // Corners whose third-points and lines fall on whole pixels.
    const CCubePicker picker({60, 60}, {60, 0}, {120, 90}, {120, 30}, {0, 90}, {0, 30}, {60, 120});
    constexpr int kAny = -1;
    struct Border {
        const char* what;
        CubePoint from, to;
        int x, y, z;  // what every point inside the segment gives; kAny where it varies
    };
    const Border borders[] = {
        {"floor, between bands x 0 and 1", {40, 70}, {100, 100}, 0, kAny, 0},
        {"floor, between bands y 0 and 1", {80, 70}, {20, 100}, kAny, 0, 0},
        {"the floor's edge on the right wall", {60, 60}, {120, 90}, 0, kAny, 0},
        {"the floor's edge on the left wall", {60, 60}, {0, 90}, kAny, 0, 0},
        {"the edge between the walls", {60, 60}, {60, 0}, 0, 0, kAny},
        {"right wall, between levels 0 and 1", {60, 40}, {120, 70}, 0, kAny, 0},
        {"right wall, between bands y 0 and 1", {80, 70}, {80, 10}, 0, 0, kAny},
        {"left wall, between levels 0 and 1", {60, 40}, {0, 70}, kAny, 0, 0},
        {"the outline at the floor's left front", {0, 90}, {60, 120}, 2, kAny, 0},
        {"the outline at the floor's right front", {120, 90}, {60, 120}, kAny, 2, 0},
        {"the outline at the right wall's top", {60, 0}, {120, 30}, 0, kAny, 2},
        {"the outline at the left wall's outer edge", {0, 90}, {0, 30}, 2, 0, kAny},
    };
    for (const Border& border : borders) {
        const std::vector<CubePoint> points = LatticePoints(border.from, border.to);
        ASSERT_GE(points.size(), 3u) << border.what;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const std::optional<CubeCell> cell = picker.HitTest(points[i]);
            const std::string at = std::string(border.what) + " at " + std::to_string(points[i].x) + "," +
                                   std::to_string(points[i].y) + ": " + Describe(cell);
            ASSERT_TRUE(cell) << at;
            if (border.x != kAny) {
                EXPECT_EQ(cell->x, border.x) << at;
            }
            if (border.y != kAny) {
                EXPECT_EQ(cell->y, border.y) << at;
            }
            if (border.z != kAny) {
                EXPECT_EQ(cell->z, border.z) << at;
            }
        }
    }
}

}  // namespace
