/*
 * Gives bounds-checked access to a grid whose cells each hold an object, a floor and a marker
 * pointer. Getters, setters and removers find the cell through CellAt, then share one helper that
 * takes the place as a member pointer. Mutating calls raise m_nChanges first, even when the
 * position proves to be outside the grid.
 */
#include "pet/cell_grid.h"

#include "pet/figure.h"

GridCell* CCellGrid::CellAt(int x, int y, int z)
{
    return InGrid(x, y, z) ? &m_cells[CellIndex(x, y, z)] : nullptr;
}

const GridCell* CCellGrid::CellAt(int x, int y, int z) const
{
    return InGrid(x, y, z) ? &m_cells[CellIndex(x, y, z)] : nullptr;
}

namespace {

CFigure* Read(const GridCell* cell, CFigure* GridCell::*place)
{
    return cell ? cell->*place : nullptr;
}

bool Write(GridCell* cell, CFigure* GridCell::*place, CFigure* figure)
{
    // On false nothing was stored, so the figure stays with the caller. A figure already in the
    // place is overwritten, not deleted.
    if (!cell)
        return false;
    cell->*place = figure;
    return true;
}

void Destroy(GridCell* cell, CFigure* GridCell::*place)
{
    if (!cell)
        return;
    delete (cell->*place);
    // Reset so that later reads find an empty place, not a freed figure.
    cell->*place = nullptr;
}

}  // namespace

CFigure* CCellGrid::GetObjectAt(int x, int y, int z) const { return Read(CellAt(x, y, z), &GridCell::m_pObject); }
CFigure* CCellGrid::GetFloorAt(int x, int y, int z) const { return Read(CellAt(x, y, z), &GridCell::m_pFloor); }
CFigure* CCellGrid::GetMarkerAt(int x, int y, int z) const { return Read(CellAt(x, y, z), &GridCell::m_pMarker); }

bool CCellGrid::SetObjectAt(int x, int y, int z, CFigure* figure)
{
    ++m_nChanges;
    return Write(CellAt(x, y, z), &GridCell::m_pObject, figure);
}
bool CCellGrid::SetFloorAt(int x, int y, int z, CFigure* figure)
{
    ++m_nChanges;
    return Write(CellAt(x, y, z), &GridCell::m_pFloor, figure);
}
bool CCellGrid::SetMarkerAt(int x, int y, int z, CFigure* figure)
{
    ++m_nChanges;
    return Write(CellAt(x, y, z), &GridCell::m_pMarker, figure);
}

void CCellGrid::RemoveObjectAt(int x, int y, int z)
{
    ++m_nChanges;
    Destroy(CellAt(x, y, z), &GridCell::m_pObject);
}
void CCellGrid::RemoveFloorAt(int x, int y, int z)
{
    ++m_nChanges;
    Destroy(CellAt(x, y, z), &GridCell::m_pFloor);
}
void CCellGrid::RemoveMarkerAt(int x, int y, int z)
{
    ++m_nChanges;
    Destroy(CellAt(x, y, z), &GridCell::m_pMarker);
}

// Frees objects and floors but keeps the cells' pointers, so Clear must follow before the cells
// are used again.
void CCellGrid::DeleteContents()
{
    ++m_nChanges;
    for (GridCell& cell : m_cells) {
        delete cell.m_pObject;
        delete cell.m_pFloor;
    }
}

// Empties all three places without deleting any figure.
void CCellGrid::Clear()
{
    ++m_nChanges;
    for (GridCell& cell : m_cells)
        cell = GridCell{};
}

bool CCellGrid::IsWalkable(int x, int y, int z) const
{
    const GridCell* cell = CellAt(x, y, z);
    // Level 0 needs no floor figure; at z = 1 a cell without one is not walkable.
    return cell && (z == 0 || cell->m_pFloor);
}
