#include "pet/room_navigator.h"

#include "pet/cell_grid.h"
#include "pet/figure.h"
#include "pet/ui_hooks.h"

namespace {

// Step of each facing 1..4 across the floor.
constexpr int kStepX[] = {0, 0, 1, 0, -1};
constexpr int kStepY[] = {0, 1, 0, -1, 0};

bool IsLadder(const CFigure* figure) { return figure && figure->m_nType / 100 * 100 == kLadderClass; }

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
    return (facing + 1) % 4 + 1;
}

GridPos CRoomNavigator::NeighbourPos(const GridPos& pos, int facing)
{
    const bool validFacing = IsFacing(facing);
    if (!InGrid(pos) || !validFacing)
        Panic();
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
    if (!InGrid(ladder))
        return ladder;
    return NeighbourPos(ladder, facing);
}

bool CRoomNavigator::IsClear(const GridPos& pos) const
{
    return InGrid(pos) && m_pGrid->IsWalkable(pos.x, pos.y, pos.z) && !m_pGrid->GetObjectAt(pos.x, pos.y, pos.z);
}

bool CRoomNavigator::CanStepBetween(const GridPos& from, const GridPos& to) const
{
    const int facing = StepFacing(from, to);
    if (facing == 0 || !InGrid(from) || !InGrid(to))
        return true;
    // Out of one through its side that way, into the other through its side
    // that faces back.
    return OpensToward(m_pGrid->GetObjectAt(from.x, from.y, from.z), facing, false) &&
           OpensToward(m_pGrid->GetObjectAt(to.x, to.y, to.z), Opposite(facing), true);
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
        m_resultB = ObjectIn(x, y, z);
    } else if (z == 2 && !m_pGrid->GetFloorAt(x, y, 1)) {
        m_resultB = NavResult{kNavNoFooting, 0};
    } else {
        const CFigure* below = m_pGrid->GetObjectAt(x, y, z - 1);
        if (IsLadder(below) && below->m_nFacing == Opposite(facing) && IsClear(FootOfWayDown(pos, facing)))
            m_resultB = NavResult{kNavWayDown, below->m_nFacing};
        else
            m_resultB = NavResult{kNavNoFooting, 0};
    }
    return m_resultB;
}
