#include "pet/room_navigator.h"

#include "pet/cell_grid.h"
#include "pet/figure.h"
#include "pet/ui_hooks.h"

namespace {

// Step of each facing 1..4 across the floor.
constexpr int kStepX[] = {0, 0, 1, 0, -1};
constexpr int kStepY[] = {0, 1, 0, -1, 0};

bool IsLadder(const CFigure* figure) { return figure && figure->m_nType / 100 * 100 == kLadderClass; }

}  // namespace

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
