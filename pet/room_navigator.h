#pragma once

#include <array>
#include <bitset>

#include "pet/grid_pos.h"

class CCellGrid;
class CFigure;

inline constexpr int kLadderClass = 300;

// Codes of a navigator answer; an object answers with its type code (100 and
// more).
inline constexpr int kNavNothing = 0;     // nothing there (ahead: walkable and free)
inline constexpr int kNavLadder = 1;      // a ladder
inline constexpr int kNavWayDown = 2;     // no floor ahead, a ladder below facing back up, its foot clear
inline constexpr int kNavOffFloor = 3;    // ahead is outside the 3 x 3 floor
inline constexpr int kNavNoFooting = 14;  // no footing ahead

struct NavResult {
    int code = 0;
    int facing = 0;  // of the object or ladder reported; 0 otherwise
};

// What the moves see of a cell: whether it can be stood on (the cage floor,
// or a plate) and the thing placed in it (type 0: none).
struct CellContent {
    bool floor = false;
    int type = 0;
    int facing = 0;
};
// Every cell of a grid, by its CellIndex.
using CellContents = std::array<CellContent, kGridCellCount>;
using CellSet = std::bitset<kGridCellCount>;

// Answers a hamster's questions about its cage's grid: what is in its cell,
// what a step ahead meets, and which cells lie ahead. A position or facing
// outside the grid asks the main window to close and is answered without
// reading outside the grid.
class CRoomNavigator {
public:
    explicit CRoomNavigator(const CCellGrid& grid) : m_pGrid(&grid) {}

    static void Panic();
    static bool InRange(int x, int y, int z) { return InGrid(x, y, z); }
    // 3, 4, 1, 2 for 1, 2, 3, 4; anything else panics and gives 0.
    static int Opposite(int facing);

    // The cell ahead on the same floor, one floor up, one floor down. The
    // result may lie outside the grid.
    static GridPos NeighbourPos(const GridPos& pos, int facing);
    static GridPos UpPos(const GridPos& pos, int facing);
    static GridPos DownPos(const GridPos& pos, int facing);
    // Where a hamster going down the ladder ahead steps off: the cell before
    // the ladder's foot, past the ladder's own cell, which the ladder fills.
    static GridPos FootOfWayDown(const GridPos& pos, int facing);

    // A step from a cell into the next one on its level passes no wall or
    // stand of the things in either: houses, the sand bath and the bottle
    // open only on their front (the side against their facing), the play
    // thing's stand front and back, a ladder at its foot; rock and wood are
    // solid. Cells that are not side by side on one level: true.
    bool CanStepBetween(const GridPos& from, const GridPos& to) const;

    // Whether a thing of the type standing with the facing lets a hamster
    // through its side toward `side` (the facing that points from the thing's
    // middle out of that side), going in or coming out: the one definition of
    // open sides that steps and the layout's placements share. Type 0 (no
    // thing) is open everywhere; nothing keeps a hamster inside a solid thing.
    static bool OpensToward(int type, int facing, int side, bool goingIn);
    static bool OpensToward(const CFigure* thing, int side, bool goingIn);

    // The cells as the moves see them.
    static CellContents ContentsOf(const CCellGrid& grid);
    // Where a hamster in `from` gets to in one move: a step into a cell beside
    // it (CanStepBetween), up the ladder it stands in onto the landing, or
    // down the ladder ahead, stepping off at its foot (ProbeMove's way down).
    // The one definition of moves that the hamsters' steps and the layout's
    // reach share.
    static CellSet MovesFrom(const CellContents& cells, const GridPos& from);

    // The object in the own cell (result A).
    const NavResult& GetObjectAt(int x, int y, int z);
    // What a step ahead meets (result B).
    const NavResult& ProbeMove(const GridPos& pos, int facing);

private:
    static bool StepOpen(const CellContent& from, const CellContent& to, int facing);
    static bool IsClear(const CellContents& cells, const GridPos& pos);
    // No floor ahead, the ladder below it climbs back up to pos, its foot clear.
    static bool IsWayDown(const CellContents& cells, const GridPos& pos, int facing);
    static CellContent ContentOf(const CFigure* object, bool floor);

    NavResult ObjectIn(int x, int y, int z) const;
    NavResult m_resultA;
    NavResult m_resultB;
    const CCellGrid* m_pGrid;
};
