#pragma once

#include <cstdint>

// A cage is a cube of 3 x 3 x 3 cells: x and y across the floor, z the level
// (0 the cage floor, 1 and 2 the shelves above).
inline constexpr int kGridSide = 3;
inline constexpr int kGridCellCount = kGridSide * kGridSide * kGridSide;

// A cell of the grid. It holds any three values: callers check the range with
// InGrid where a value may come from outside.
struct GridPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    static GridPos Make(int x, int y, int z) { return GridPos{x, y, z}; }
    GridPos Set(int nx, int ny, int nz)
    {
        x = nx;
        y = ny;
        z = nz;
        return *this;
    }
    bool Equals(int ox, int oy, int oz) const { return x == ox && y == oy && z == oz; }
    bool operator==(const GridPos&) const = default;
};

// Each coordinate 0..2.
inline constexpr bool InGrid(int x, int y, int z)
{
    return x >= 0 && x < kGridSide && y >= 0 && y < kGridSide && z >= 0 && z < kGridSide;
}
inline constexpr bool InGrid(const GridPos& p) { return InGrid(p.x, p.y, p.z); }

// Index of a cell: 9z + 3x + y. Meaningful only for a cell InGrid.
inline constexpr int CellIndex(int x, int y, int z) { return 9 * z + 3 * x + y; }

// Facings: 1 faces +y, 2 faces +x, 3 faces -y, 4 faces -x.
inline constexpr bool IsFacing(int facing) { return facing >= 1 && facing <= 4; }
