#pragma once

#include "pet/grid_pos.h"

class CFigure;

// What one cell holds; each place may be empty (null).
struct GridCell {
    CFigure* m_pMarker = nullptr;  // the layout view's selection marker; not owned
    CFigure* m_pObject = nullptr;  // a CRoomObject, or the layout dialog's placement marker
    CFigure* m_pFloor = nullptr;   // a floor plate: makes an upper cell walkable
};

// The 27 cells of a cage. Objects and floor plates placed in it belong to the
// grid and die with it; markers belong to whoever placed them.
//
// A cell outside the grid holds nothing: getters answer null, setters refuse
// (returning false, the figure stays the caller's) and removers do nothing.
class CCellGrid {
public:
    CCellGrid() { Clear(); }
    ~CCellGrid() { DeleteContents(); }
    CCellGrid(const CCellGrid&) = delete;
    CCellGrid& operator=(const CCellGrid&) = delete;

    CFigure* GetObjectAt(int x, int y, int z) const;
    CFigure* GetFloorAt(int x, int y, int z) const;
    CFigure* GetMarkerAt(int x, int y, int z) const;

    // Store the pointer; one already there is overwritten, not destroyed.
    bool SetObjectAt(int x, int y, int z, CFigure* figure);
    bool SetFloorAt(int x, int y, int z, CFigure* figure);
    bool SetMarkerAt(int x, int y, int z, CFigure* figure);

    // Destroy the figure in that place, if any, and empty it.
    void RemoveObjectAt(int x, int y, int z);
    void RemoveFloorAt(int x, int y, int z);
    void RemoveMarkerAt(int x, int y, int z);

    // Destroys every object and floor plate; the pointers stay as they are.
    void DeleteContents();
    // Empties every place without destroying anything.
    void Clear();

    // A cell that can be stood on: the cage floor, or an upper cell with a
    // floor plate. False outside the grid.
    bool IsWalkable(int x, int y, int z) const;

    // Grows with every figure set or removed: what was drawn of the cage
    // before may no longer be there.
    unsigned Changes() const { return m_nChanges; }

private:
    GridCell* CellAt(int x, int y, int z);
    const GridCell* CellAt(int x, int y, int z) const;

    GridCell m_cells[kGridCellCount];
    unsigned m_nChanges = 0;
};
