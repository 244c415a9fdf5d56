#pragma once

// Which object may stand in which cell of a cage, facing which way: the
// LayOut-Object table (one value per cell number, orientation and object
// class) together with the fixed rules for floor plates, ladders, houses and
// the toilet corner. Plain reads of the grid; nothing here changes it.
//
// Orientations are the grid's facings: 1 east (y + 1), 2 south (x + 1),
// 3 west (y - 1), 4 north (x - 1). A house, second house or toilet corner
// facing o is entered from the cell against its facing; a ladder facing o
// climbs into the cell ahead of it, one level up. Nothing may stand where a
// hamster could never get into it or out of it again: every thing it steps
// into keeps at least one open side (the navigator's) onto a floor it can
// stand on, through a side of the thing there that opens back; and every
// floor and thing stays where a hamster anywhere on the cage floor gets to
// and back from, by the navigator's moves (no wall of wood splitting the
// floor, no house beyond it, no shelf it could climb to and never leave).

#include <array>
#include <bitset>
#include <vector>

#include "pet/csv_table.h"
#include "pet/grid_pos.h"
#include "pet/room_navigator.h"

class CCellGrid;

inline constexpr int kLayoutRuleRows = 80;
inline constexpr int kLayoutCellCount = 19;
inline constexpr int kFloorPlateClass = 200;
inline constexpr int kMarkerType = 1210;

// Cell numbers of the layout: 1..9 the floor in keypad order
// (1 + x + 3 (2 - y)); 10..14 the first upper level and 15..19 the second, on
// the two walls: (0,2), (1,2), (2,2), (0,1), (0,0). 0 for every other cell.
int CellNumber(int x, int y, int z);
inline int CellNumber(const GridPos& cell) { return CellNumber(cell.x, cell.y, cell.z); }
// The cell of a number 1..19; (0,2,0) for any other number.
GridPos CellFromNumber(int n);

// The table column of a type's class: ladder 2, play 3, bottle 4, tray 5,
// houses 6, wc 7, wood 8, floor plates and rocks 9, any other 2.
int RuleColumnOf(int type);

// One type that fits a free cell, with the orientations it may take there
// (index 1..4).
struct FittingType {
    int type = 0;
    std::array<bool, 5> orientations{};
};

class CLayoutRules {
public:
    explicit CLayoutRules(const CCellGrid& grid) : m_grid(grid) {}

    // Reads the LayOut-Object table; a missing or damaged file has been
    // reported and leaves every rule 0.
    bool Load();
    CsvTable& Table() { return m_table; }

    // The value for cell number n (1..19) and orientation o (1..4) in the
    // column: row 4n + o - 3. 0 for a cell that cannot be read and for n or o
    // out of range.
    int GetRule(int n, int o, int column) const;

    // The fixed rules for an object of class K facing o in cell c.
    bool CanPlace(int objectClass, int o, const GridPos& c) const;
    // A ladder one level below climbs into c.
    bool IsLadderLanding(const GridPos& c) const;
    // The floor plate in c is the last way into a thing beside it: taking
    // the plate away would shut the thing or put a place out of reach.
    bool FloorIsLastWayIn(const GridPos& c) const;
    // The thing in c, a ladder, is the last way to things or floors a
    // hamster gets to: taking it away would leave them out of its reach.
    bool ThingIsLastWayThere(const GridPos& c) const;

    // Cell mode: every type in stock that may go into the free cell c, with
    // its orientations; the table counts where it is not 0.
    std::vector<FittingType> FitsAt(const GridPos& c) const;
    // Item mode: the free cells where the type may go facing o; the table
    // counts only where it is exactly 1, and floor plates ignore it.
    std::vector<GridPos> TargetsFor(int type, int o) const;
    // The check before a placement, whichever way the type and the
    // orientation were chosen: the cell is free and the pair fits it.
    bool Allows(int type, int o, const GridPos& c) const;

private:
    // The grid after one change: a thing of the type and facing put into
    // the cell (type 0: none), the cell's thing taken away, or its floor
    // plate put in or taken away.
    struct Change {
        GridPos cell{-1, -1, -1};
        int type = 0;
        int facing = 0;
        bool floorGone = false;
        bool floorAdded = false;
        bool thingGone = false;
    };
    // The cells as a hamster would find them with the change made, the
    // dialog's markers left out.
    CellContents ContentsAfter(const Change& change) const;
    // The thing in c can be entered and left through one of its open sides;
    // true for an empty cell and a solid thing.
    static bool HasWayIn(const CellContents& cells, const GridPos& c);
    // The cells of things that lie in a connected whole of places (through
    // the navigator's moves) without one free place: closed in among one
    // another.
    static CellSet SealedThings(const CellContents& cells);
    // The places (cells with a floor, free or holding a thing a hamster
    // steps into) that a hamster on some place of the cage floor cannot
    // reach and come back from: a floor split by wood or rocks, a thing in
    // the other part, a shelf it could climb to but never leave. A shelf no
    // ladder reaches yet may stay bare: nothing there is out of reach.
    static CellSet Stranded(const CellContents& cells);
    // The change leaves the thing it puts in, or a thing beside it that had
    // a way in, without one, closes things in, or puts a place out of reach
    // that was not before.
    bool ShutsAWayIn(const Change& change) const;
    // The rules of cell mode for one type and orientation, before the fixed
    // rules: 1 allowed by the table, 0 not, -1 the type never goes there.
    int TableAllows(int type, int o, const GridPos& c) const;
    // The object in the cell, leaving the dialog's markers out.
    const class CFigure* ObjectAt(const GridPos& c) const;
    bool HasFloor(const GridPos& c) const;

    const CCellGrid& m_grid;
    CsvTable m_table{kLayoutRuleRows};
};
