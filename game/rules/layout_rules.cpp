#include "game/rules/layout_rules.h"

#include <bitset>
#include <vector>

#include "pet/cell_grid.h"
#include "pet/data_file.h"
#include "pet/figure.h"
#include "pet/object_catalogue.h"
#include "pet/room_navigator.h"

namespace {

constexpr int kHouseClass = 400;
constexpr int kSecondHouseClass = 500;
constexpr int kWcClass = 1100;
constexpr int kFirstUpperCell = 10;
constexpr int kFirstTopCell = 15;

// The upper cells of a level, from its base number on.
constexpr GridPos kUpperCells[] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {0, 1, 0}, {0, 0, 0}};

int ClassOf(int type) { return type / 100 * 100; }

bool IsHouseLike(const CFigure* figure) {
    if (figure == nullptr) return false;
    const int objectClass = ClassOf(figure->m_nType);
    return objectClass == kHouseClass || objectClass == kSecondHouseClass || objectClass == kWcClass;
}

bool IsLadder(const CFigure* figure) { return figure != nullptr && ClassOf(figure->m_nType) == kLadderClass; }

// The cell of an index 9z + 3x + y.
GridPos CellOfIndex(int index) { return {index % 9 / 3, index % 3, index / 9}; }

}  // namespace

int CellNumber(int x, int y, int z) {
    if (!InGrid(x, y, z)) return 0;
    if (z == 0) return 1 + x + 3 * (2 - y);
    const int base = z == 1 ? kFirstUpperCell : kFirstTopCell;
    for (int i = 0; i < 5; ++i) {
        if (kUpperCells[i].x == x && kUpperCells[i].y == y) return base + i;
    }
    return 0;
}

GridPos CellFromNumber(int n) {
    if (n >= 1 && n <= 9) return {(n - 1) % 3, 2 - (n - 1) / 3, 0};
    if (n >= kFirstUpperCell && n <= kLayoutCellCount) {
        const int z = n >= kFirstTopCell ? 2 : 1;
        const GridPos& cell = kUpperCells[n - (z == 1 ? kFirstUpperCell : kFirstTopCell)];
        return {cell.x, cell.y, z};
    }
    return {0, 2, 0};
}

int RuleColumnOf(int type) {
    switch (ClassOf(type)) {
        case kLadderClass: return 2;
        case 800: return 3;
        case 900: return 4;
        case 1000: return 5;
        case kHouseClass:
        case kSecondHouseClass: return 6;
        case kWcClass: return 7;
        case 700: return 8;
        case kFloorPlateClass:
        case 600: return 9;
        default: return 2;
    }
}

bool CLayoutRules::Load() { return ReadDataTable(m_table, "LayOut-Object"); }

int CLayoutRules::GetRule(int n, int o, int column) const {
    if (n < 1 || n > kLayoutCellCount || !IsFacing(o)) return 0;
    return CsvCellInt(4 * n + o - 3, column, m_table);
}

const CFigure* CLayoutRules::ObjectAt(const GridPos& c) const {
    const CFigure* object = m_grid.GetObjectAt(c.x, c.y, c.z);
    return object != nullptr && object->m_nType == kMarkerType ? nullptr : object;
}

bool CLayoutRules::HasFloor(const GridPos& c) const { return m_grid.GetFloorAt(c.x, c.y, c.z) != nullptr; }

bool CLayoutRules::CanPlace(int objectClass, int o, const GridPos& c) const {
    if (!InGrid(c) || !IsFacing(o)) return false;
    if (objectClass == kFloorPlateClass && c.z >= 1 && IsLadder(ObjectAt({c.x, c.y, c.z - 1}))) return false;
    if (objectClass == kLadderClass) {
        const GridPos up = CRoomNavigator::UpPos(c, o);
        if (!InGrid(up) || ObjectAt(up) != nullptr || !HasFloor(up)) return false;
        if (c.z + 1 < kGridSide && HasFloor({c.x, c.y, c.z + 1})) return false;
        const GridPos ahead = CRoomNavigator::NeighbourPos(c, o);
        if (InGrid(ahead)) {
            const CFigure* object = ObjectAt(ahead);
            if (IsHouseLike(object) && object->m_nFacing == o) return false;
        }
    }
    if (objectClass == kHouseClass || objectClass == kSecondHouseClass || objectClass == kWcClass) {
        const GridPos door = CRoomNavigator::NeighbourPos(c, CRoomNavigator::Opposite(o));
        if (InGrid(door)) {
            const CFigure* object = ObjectAt(door);
            if (IsLadder(object) && object->m_nFacing == o) return false;
            if (IsHouseLike(object)) return false;
        }
        for (int d = 1; d <= 4; ++d) {
            const GridPos n = CRoomNavigator::NeighbourPos(c, d);
            if (!InGrid(n)) continue;
            const CFigure* object = ObjectAt(n);
            if (!IsHouseLike(object) || !IsFacing(object->m_nFacing)) continue;
            if (CRoomNavigator::NeighbourPos(n, CRoomNavigator::Opposite(object->m_nFacing)) == c) return false;
        }
    }
    return objectClass == kFloorPlateClass || !ShutsAWayIn({c, objectClass, o});
}

CLayoutRules::Thing CLayoutRules::ThingAfter(const GridPos& c, const Change& change) const {
    if (c == change.cell && change.type != 0) return {change.type, change.facing};
    const CFigure* object = ObjectAt(c);
    return object != nullptr ? Thing{object->m_nType, object->m_nFacing} : Thing{};
}

bool CLayoutRules::FloorAfter(const GridPos& c, const Change& change) const {
    return c.z == 0 || (HasFloor(c) && !(change.floorGone && c == change.cell));
}

bool CLayoutRules::HasWayIn(const GridPos& c, const Change& change) const {
    const Thing thing = ThingAfter(c, change);
    if (thing.type == 0) return true;
    bool solid = true;
    for (int side = 1; side <= 4; ++side) {
        if (!CRoomNavigator::OpensToward(thing.type, thing.facing, side, true)) continue;
        solid = false;
        const GridPos n = CRoomNavigator::NeighbourPos(c, side);
        if (!InGrid(n) || !FloorAfter(n, change)) continue;
        const Thing next = ThingAfter(n, change);
        if (CRoomNavigator::OpensToward(next.type, next.facing, CRoomNavigator::Opposite(side), true)) return true;
    }
    return solid;
}

std::bitset<kGridCellCount> CLayoutRules::SealedThings(const Change& change) const {
    const auto opensAnywhere = [](const Thing& thing) {
        for (int side = 1; side <= 4; ++side) {
            if (CRoomNavigator::OpensToward(thing.type, thing.facing, side, true)) return true;
        }
        return false;
    };
    // The places: cells with a floor holding nothing or a thing a hamster
    // steps into.
    const auto isPlace = [&](const GridPos& c) {
        return InGrid(c) && FloorAfter(c, change) && opensAnywhere(ThingAfter(c, change));
    };
    const auto linked = [&](const GridPos& a, const GridPos& b, int side) {
        const Thing from = ThingAfter(a, change), to = ThingAfter(b, change);
        return CRoomNavigator::OpensToward(from.type, from.facing, side, true) &&
               CRoomNavigator::OpensToward(to.type, to.facing, CRoomNavigator::Opposite(side), true);
    };
    std::bitset<kGridCellCount> seen, sealed;
    for (int start = 0; start < kGridCellCount; ++start) {
        const GridPos first = CellOfIndex(start);
        if (seen[static_cast<std::size_t>(start)] || !isPlace(first)) continue;
        // One connected whole of places, through open sides and up and down
        // ladders; sealed when it holds things but no free place.
        std::vector<GridPos> whole{first}, todo{first};
        seen.set(static_cast<std::size_t>(start));
        bool free = false;
        while (!todo.empty()) {
            const GridPos c = todo.back();
            todo.pop_back();
            const Thing thing = ThingAfter(c, change);
            free |= thing.type == 0;
            std::vector<GridPos> next;
            for (int side = 1; side <= 4; ++side) {
                const GridPos n = CRoomNavigator::NeighbourPos(c, side);
                if (isPlace(n) && linked(c, n, side)) next.push_back(n);
                const GridPos below = CRoomNavigator::DownPos(c, side);
                const Thing ladder = InGrid(below) ? ThingAfter(below, change) : Thing{};
                if (ClassOf(ladder.type) == kLadderClass && ladder.facing == CRoomNavigator::Opposite(side) &&
                    isPlace(below)) {
                    next.push_back(below);
                }
            }
            if (ClassOf(thing.type) == kLadderClass && IsFacing(thing.facing)) {
                const GridPos up = CRoomNavigator::UpPos(c, thing.facing);
                if (isPlace(up)) next.push_back(up);
            }
            for (const GridPos& n : next) {
                const auto at = static_cast<std::size_t>(CellIndex(n.x, n.y, n.z));
                if (seen[at]) continue;
                seen.set(at);
                whole.push_back(n);
                todo.push_back(n);
            }
        }
        if (free) continue;
        for (const GridPos& c : whole) sealed.set(static_cast<std::size_t>(CellIndex(c.x, c.y, c.z)));
    }
    return sealed;
}

bool CLayoutRules::ShutsAWayIn(const Change& change) const {
    if (change.type != 0 && !HasWayIn(change.cell, change)) return true;
    for (int d = 1; d <= 4; ++d) {
        const GridPos n = CRoomNavigator::NeighbourPos(change.cell, d);
        if (InGrid(n) && ObjectAt(n) != nullptr && HasWayIn(n, {}) && !HasWayIn(n, change)) return true;
    }
    // Nor may things close one another in, with no free place among them.
    const std::bitset<kGridCellCount> before = SealedThings({}), after = SealedThings(change);
    return (after & ~before).any();
}

bool CLayoutRules::FloorIsLastWayIn(const GridPos& c) const {
    return InGrid(c) && HasFloor(c) && ShutsAWayIn({c, 0, 0, true});
}

bool CLayoutRules::IsLadderLanding(const GridPos& c) const {
    if (!InGrid(c)) return false;
    for (int d = 1; d <= 4; ++d) {
        const GridPos below = CRoomNavigator::DownPos(c, d);
        if (!InGrid(below)) continue;
        const CFigure* object = ObjectAt(below);
        if (IsLadder(object) && object->m_nFacing == CRoomNavigator::Opposite(d)) return true;
    }
    return false;
}

int CLayoutRules::TableAllows(int type, int o, const GridPos& c) const {
    const int n = CellNumber(c);
    if (GetRule(n, o, RuleColumnOf(type)) == 0) return 0;
    const int objectClass = ClassOf(type);
    const bool floor = HasFloor(c);
    if ((c.z > 0 && !floor && objectClass != kFloorPlateClass) || (floor && objectClass == kFloorPlateClass) ||
        (objectClass == kLadderClass && n >= kFirstTopCell) ||
        (objectClass == kFloorPlateClass && (n < kFirstUpperCell || n > kLayoutCellCount))) {
        return -1;
    }
    return 1;
}

std::vector<FittingType> CLayoutRules::FitsAt(const GridPos& c) const {
    std::vector<FittingType> fits;
    if (!InGrid(c) || CellNumber(c) == 0 || ObjectAt(c) != nullptr) return fits;
    if (HasFloor(c) && IsLadderLanding(c)) return fits;
    for (const ObjectTypeEntry& entry : g_ObjectTypes) {
        if (entry.m_nStock <= 0 || entry.m_nType < kFloorPlateClass) continue;
        FittingType fit{entry.m_nType, {}};
        bool any = false;
        for (int o = 1; o <= 4; ++o) {
            const int table = TableAllows(entry.m_nType, o, c);
            if (table < 0) break;
            if (table == 1 && CanPlace(ClassOf(entry.m_nType), o, c)) fit.orientations[o] = any = true;
        }
        if (any) fits.push_back(fit);
    }
    return fits;
}

std::vector<GridPos> CLayoutRules::TargetsFor(int type, int o) const {
    std::vector<GridPos> targets;
    const int objectClass = ClassOf(type);
    const int column = RuleColumnOf(type);
    for (int n = 1; n <= kLayoutCellCount; ++n) {
        const GridPos c = CellFromNumber(n);
        const bool floor = HasFloor(c);
        if (ObjectAt(c) != nullptr || m_grid.GetObjectAt(c.x, c.y, c.z) != nullptr) continue;
        if ((c.z >= 1 && !floor && objectClass != kFloorPlateClass) || (floor && objectClass == kFloorPlateClass) ||
            (objectClass == kFloorPlateClass && n < kFirstUpperCell) ||
            (objectClass == kLadderClass && n >= kFirstTopCell)) {
            continue;
        }
        if (objectClass == kFloorPlateClass) {
            if (CanPlace(objectClass, o, c)) targets.push_back(c);
            continue;
        }
        if (!CanPlace(objectClass, o, c)) continue;
        if (c.z >= 1 && IsLadderLanding(c)) continue;
        if (GetRule(n, o, column) == 1) targets.push_back(c);
    }
    return targets;
}

bool CLayoutRules::Allows(int type, int o, const GridPos& c) const {
    if (!InGrid(c) || !IsFacing(o)) return false;
    for (const GridPos& target : TargetsFor(type, o)) {
        if (target == c) return true;
    }
    for (const FittingType& fit : FitsAt(c)) {
        if (fit.type == type) return fit.orientations[o];
    }
    return false;
}
