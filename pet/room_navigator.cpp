/*
 * Answers where a move can lead on the cell grid, from each thing's type and facing. Sideways
 * steps come down to one test, that both cells are open on the side they share; ladder moves add
 * that the landing or foot has a floor and is empty. The static functions work on a snapshot of
 * all cells, while the member queries read the live grid and keep their latest answers in two
 * result slots. Bad input requests the window's close, yet execution goes on, so callers still get
 * a value.
 */
#include "pet/room_navigator.h"

#include "pet/cell_grid.h"
#include "pet/figure.h"
#include "pet/ui_hooks.h"

namespace {

// Step of each facing 1..4 across the floor.
constexpr int kStepX[] = {0, 0, 1, 0, -1};
// Facing 1 raises y, 2 raises x, 3 lowers y and 4 lowers x; entry 0 is padding so that a facing
// indexes directly.
constexpr int kStepY[] = {0, 1, 0, -1, 0};

// The integer division drops the variant: 302 / 100 * 100 is 300.
bool IsLadder(const CFigure* figure) { return figure && figure->m_nType / 100 * 100 == kLadderClass; }

// Does no range check, so callers test InGrid first.
std::size_t CellAt(int x, int y, int z) { return static_cast<std::size_t>(CellIndex(x, y, z)); }

// The way a step goes from one cell to the next on its level; 0 when they are
// not side by side.
int StepFacing(const GridPos& from, const GridPos& to)
{
    if (from.z != to.z)
        return 0;
    for (int facing = 1; facing <= 4; ++facing) {
        if (to.x - from.x == kStepX[facing] && to.y - from.y == kStepY[facing])
            return facing;
    }
    return 0;
}

}  // namespace

bool CRoomNavigator::OpensToward(int type, int facing, int side, bool goingIn)
{
    // Tested before Opposite, which would panic on an invalid facing.
    if (type == 0 || !IsFacing(facing))
        return true;
    const int front = Opposite(facing);
    switch (type / 100 * 100) {
    case 400:   // the cottage
    case 500:   // the hut
    case 900:   // the bottle
    case 1100:  // the sand bath
    case kLadderClass:
        return side == front;
    case 800:  // the wheel and the swing
        return side == front || side == facing;
    case 600:  // rock
    case 700:  // wood
        // Solid things refuse entry only, so a hamster already inside one can still get out.
        return !goingIn;
    default:
        return true;
    }
}

bool CRoomNavigator::OpensToward(const CFigure* thing, int side, bool goingIn)
{
    return thing == nullptr || OpensToward(thing->m_nType, thing->m_nFacing, side, goingIn);
}

void CRoomNavigator::Panic() { RequestMainWindowClose(); }

int CRoomNavigator::Opposite(int facing)
{
    if (!IsFacing(facing)) {
        Panic();
        return 0;
    }
    // Half a turn is two steps round the four facings: 4 gives 5 % 4 + 1 = 2.
    return (facing + 1) % 4 + 1;
}

GridPos CRoomNavigator::NeighbourPos(const GridPos& pos, int facing)
{
    const bool validFacing = IsFacing(facing);
    if (!InGrid(pos) || !validFacing)
        Panic();
    // A bad facing has no step entry, so the position comes back unchanged; a bad position with a
    // good facing is still stepped.
    if (!validFacing)
        return pos;
    return GridPos{pos.x + kStepX[facing], pos.y + kStepY[facing], pos.z};
}

GridPos CRoomNavigator::UpPos(const GridPos& pos, int facing)
{
    GridPos ahead = NeighbourPos(pos, facing);
    ++ahead.z;
    return ahead;
}

GridPos CRoomNavigator::DownPos(const GridPos& pos, int facing)
{
    GridPos ahead = NeighbourPos(pos, facing);
    --ahead.z;
    return ahead;
}

GridPos CRoomNavigator::FootOfWayDown(const GridPos& pos, int facing)
{
    const GridPos ladder = DownPos(pos, facing);
    // From the bottom level the ladder cell would be at z -1; returning it as it is avoids a panic
    // in NeighbourPos, and IsClear then rejects it.
    if (!InGrid(ladder))
        return ladder;
    return NeighbourPos(ladder, facing);
}

CellContent CRoomNavigator::ContentOf(const CFigure* object, bool floor)
{
    return object ? CellContent{floor, object->m_nType, object->m_nFacing} : CellContent{floor, 0, 0};
}

CellContents CRoomNavigator::ContentsOf(const CCellGrid& grid)
{
    // A copy that does not follow later changes to the grid, so it has to be taken anew after one.
    CellContents cells;
    for (int z = 0; z < kGridSide; ++z) {
        for (int x = 0; x < kGridSide; ++x) {
            for (int y = 0; y < kGridSide; ++y)
                cells[CellAt(x, y, z)] = ContentOf(grid.GetObjectAt(x, y, z), grid.IsWalkable(x, y, z));
        }
    }
    return cells;
}

bool CRoomNavigator::StepOpen(const CellContent& from, const CellContent& to, int facing)
{
    // Out of one through its side that way, into the other through its side
    // that faces back.
    return OpensToward(from.type, from.facing, facing, false) && OpensToward(to.type, to.facing, Opposite(facing), true);
}

bool CRoomNavigator::IsClear(const CellContents& cells, const GridPos& pos)
{
    if (!InGrid(pos))
        return false;
    const CellContent& cell = cells[CellAt(pos.x, pos.y, pos.z)];
    return cell.floor && cell.type == 0;
}

bool CRoomNavigator::IsWayDown(const CellContents& cells, const GridPos& pos, int facing)
{
    const GridPos ahead = NeighbourPos(pos, facing);
    // The z test also keeps the z - 1 lookup below inside the array.
    if (!InGrid(ahead) || ahead.z == 0 || cells[CellAt(ahead.x, ahead.y, ahead.z)].floor)
        return false;
    // Above a shelf cell with no plate there is nothing to climb down onto.
    if (ahead.z == 2 && !cells[CellAt(ahead.x, ahead.y, 1)].floor)
        return false;
    const CellContent& below = cells[CellAt(ahead.x, ahead.y, ahead.z - 1)];
    // From (0,0,1) with facing 2, the ladder must be at (1,0,0) with facing 4, and (2,0,0) must
    // have a floor and be empty.
    return below.type / 100 * 100 == kLadderClass && below.facing == Opposite(facing) &&
           IsClear(cells, FootOfWayDown(pos, facing));
}

CellSet CRoomNavigator::MovesFrom(const CellContents& cells, const GridPos& from)
{
    CellSet moves;
    if (!InGrid(from))
        return moves;
    const CellContent& here = cells[CellAt(from.x, from.y, from.z)];
    for (int facing = 1; facing <= 4; ++facing) {
        const GridPos next = NeighbourPos(from, facing);
        // The next cell needs a floor and open sides but may hold a thing, unlike a landing or a
        // foot.
        if (InGrid(next) && cells[CellAt(next.x, next.y, next.z)].floor &&
            StepOpen(here, cells[CellAt(next.x, next.y, next.z)], facing))
            moves.set(CellAt(next.x, next.y, next.z));
        if (IsWayDown(cells, from, facing)) {
            const GridPos foot = FootOfWayDown(from, facing);
            // IsWayDown has already found the foot inside the grid, so the index is valid.
            moves.set(CellAt(foot.x, foot.y, foot.z));
        }
    }
    // The facing is checked first because UpPos panics on an invalid one.
    if (here.type / 100 * 100 == kLadderClass && IsFacing(here.facing)) {
        const GridPos landing = UpPos(from, here.facing);
        if (IsClear(cells, landing))
            moves.set(CellAt(landing.x, landing.y, landing.z));
    }
    return moves;
}

bool CRoomNavigator::CanStepBetween(const GridPos& from, const GridPos& to) const
{
    const int facing = StepFacing(from, to);
    if (facing == 0 || !InGrid(from) || !InGrid(to))
        return true;
    // StepOpen looks only at type and facing, so the floor flag passed here has no effect; footing
    // is the caller's to check.
    return StepOpen(ContentOf(m_pGrid->GetObjectAt(from.x, from.y, from.z), true),
                    ContentOf(m_pGrid->GetObjectAt(to.x, to.y, to.z), true), facing);
}

NavResult CRoomNavigator::ObjectIn(int x, int y, int z) const
{
    const CFigure* object = m_pGrid->GetObjectAt(x, y, z);
    if (!object)
        return NavResult{kNavNothing, 0};
    if (IsLadder(object))
        return NavResult{kNavLadder, object->m_nFacing};
    return NavResult{object->m_nType, object->m_nFacing};
}

const NavResult& CRoomNavigator::GetObjectAt(int x, int y, int z)
{
    if (!InGrid(x, y, z)) {
        Panic();
        m_resultA = NavResult{};
        return m_resultA;
    }
    if (z > 0 && !m_pGrid->GetFloorAt(x, y, z))
        Panic();
    // The returned reference is to a member that the next call overwrites; ProbeMove has its own,
    // so one answer of each can be held together.
    m_resultA = ObjectIn(x, y, z);
    return m_resultA;
}

const NavResult& CRoomNavigator::ProbeMove(const GridPos& pos, int facing)
{
    if (!InGrid(pos) || !IsFacing(facing)) {
        // Nowhere to go from a place that is not in the cage.
        Panic();
        m_resultB = NavResult{kNavOffFloor, 0};
        return m_resultB;
    }
    const int x = pos.x + kStepX[facing];
    const int y = pos.y + kStepY[facing];
    const int z = pos.z;
    if (!InGrid(x, y, z)) {
        m_resultB = NavResult{kNavOffFloor, 0};
    } else if (z == 0 || m_pGrid->GetFloorAt(x, y, z)) {
        // Reports what is ahead without asking whether its side is open; CanStepBetween answers
        // that.
        m_resultB = ObjectIn(x, y, z);
    } else if (IsWayDown(ContentsOf(*m_pGrid), pos, facing)) {
        // The facing given is the ladder's own, which points back up towards pos.
        m_resultB = NavResult{kNavWayDown, Opposite(facing)};
    } else {
        m_resultB = NavResult{kNavNoFooting, 0};
    }
    return m_resultB;
}
