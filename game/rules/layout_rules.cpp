/*
 * Decides which furnishing may stand in which cell of the cage, in which orientation, and what may
 * be taken out again. Three layers work together: the table filled by Load, the fixed checks on
 * floors, ladders and doors in CanPlace, and a trial of the change on a copy of the cells in
 * ShutsAWayIn. That trial compares the cage before and after, so a change is refused for what it
 * newly shuts in. FitsAt starts from a cell, TargetsFor from a type and orientation, and Allows
 * joins both. Load has to run before anything that reads the table; the grid itself is never
 * altered here.
 */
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

// Integer division drops the last two digits: 412 / 100 * 100 gives 400.
int ClassOf(int type) { return type / 100 * 100; }

// A null figure counts as no house, so callers can pass ObjectAt's result unchecked.
bool IsHouseLike(const CFigure* figure) {
    if (figure == nullptr) return false;
    const int objectClass = ClassOf(figure->m_nType);
    return objectClass == kHouseClass || objectClass == kSecondHouseClass || objectClass == kWcClass;
}

bool IsLadder(const CFigure* figure) { return figure != nullptr && ClassOf(figure->m_nType) == kLadderClass; }

// The cell of an index 9z + 3x + y, and back.
GridPos CellOfIndex(int index) { return {index % 9 / 3, index % 3, index / 9}; }
// The cell must lie in the grid, as the result indexes arrays directly. (1, 2, 1) gives 9 + 3 + 2
// = 14, and CellOfIndex(14) gives back x = 5 / 3 = 1, y = 14 % 3 = 2, z = 1.
std::size_t IndexOf(const GridPos& c) { return static_cast<std::size_t>(CellIndex(c.x, c.y, c.z)); }

// The cells with a floor that hold nothing or a thing a hamster steps into.
CellSet PlacesOf(const CellContents& cells) {
    CellSet places;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        bool opens = false;
        for (int side = 1; side <= 4; ++side) {
            opens |= CRoomNavigator::OpensToward(cells[i].type, cells[i].facing, side, true);
        }
        places[i] = cells[i].floor && opens;
    }
    return places;
}

// Every cell reached from the start along the links, the start included.
CellSet Closure(const std::array<CellSet, kGridCellCount>& links, int start) {
    CellSet reached, todo;
    reached.set(static_cast<std::size_t>(start));
    todo.set(static_cast<std::size_t>(start));
    while (todo.any()) {
        std::size_t at = 0;
        while (!todo[at]) ++at;
        todo.reset(at);
        // Masking out what is already reached lets each cell enter the to-do set at most once, so
        // the loop ends even where links run in circles.
        const CellSet next = links[at] & ~reached;
        reached |= next;
        todo |= next;
    }
    return reached;
}

}  // namespace

// The ground level is numbered row by row from y = 2 down: (1, 0, 0) is 1 + 1 + 3 * 2 = 8. On the
// upper levels the five cells of kUpperCells have numbers, (0, 1, 2) being 15 + 3 = 18. The other
// upper cells, like those outside the grid, give 0.
int CellNumber(int x, int y, int z) {
    if (!InGrid(x, y, z)) return 0;
    if (z == 0) return 1 + x + 3 * (2 - y);
    const int base = z == 1 ? kFirstUpperCell : kFirstTopCell;
    for (int i = 0; i < 5; ++i) {
        if (kUpperCells[i].x == x && kUpperCells[i].y == y) return base + i;
    }
    return 0;
}

// Undoes CellNumber: 8 gives x = 7 % 3 = 1 and y = 2 - 7 / 3 = 0. A number out of range gives the
// same cell as number 1, so the result alone doesn't tell a bad number.
GridPos CellFromNumber(int n) {
    if (n >= 1 && n <= 9) return {(n - 1) % 3, 2 - (n - 1) / 3, 0};
    if (n >= kFirstUpperCell && n <= kLayoutCellCount) {
        const int z = n >= kFirstTopCell ? 2 : 1;
        const GridPos& cell = kUpperCells[n - (z == 1 ? kFirstUpperCell : kFirstTopCell)];
        return {cell.x, cell.y, z};
    }
    return {0, 2, 0};
}

// Classes not named here share the ladders' column 2.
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

// Each cell number takes four rows in a run, one per orientation: cell 1 has rows 2 to 5, cell 2
// starts at row 6. A number or orientation out of range reads as 0, which forbids.
int CLayoutRules::GetRule(int n, int o, int column) const {
    if (n < 1 || n > kLayoutCellCount || !IsFacing(o)) return 0;
    return CsvCellInt(4 * n + o - 3, column, m_table);
}

// Markers stand in the grid as objects too; hiding them here keeps the rules from taking a marked
// cell for an occupied one.
const CFigure* CLayoutRules::ObjectAt(const GridPos& c) const {
    const CFigure* object = m_grid.GetObjectAt(c.x, c.y, c.z);
    return object != nullptr && object->m_nType == kMarkerType ? nullptr : object;
}

bool CLayoutRules::HasFloor(const GridPos& c) const { return m_grid.GetFloorAt(c.x, c.y, c.z) != nullptr; }

bool CLayoutRules::CanPlace(int objectClass, int o, const GridPos& c) const {
    if (!InGrid(c) || !IsFacing(o)) return false;
    // A plate over a ladder would close the opening the ladder climbs through. The ladder branch
    // below refuses the same pair when the plate was there first.
    if (objectClass == kFloorPlateClass && c.z >= 1 && IsLadder(ObjectAt({c.x, c.y, c.z - 1}))) return false;
    if (objectClass == kLadderClass) {
        // The cell the ladder leads to must already have its floor and be empty, so the plate
        // upstairs comes before the ladder.
        const GridPos up = CRoomNavigator::UpPos(c, o);
        if (!InGrid(up) || ObjectAt(up) != nullptr || !HasFloor(up)) return false;
        if (c.z + 1 < kGridSide && HasFloor({c.x, c.y, c.z + 1})) return false;
        const GridPos ahead = CRoomNavigator::NeighbourPos(c, o);
        if (InGrid(ahead)) {
            const CFigure* object = ObjectAt(ahead);
            // A house opens on the side opposite its facing. One ahead with the ladder's own
            // facing therefore has its door on the ladder's cell.
            if (IsHouseLike(object) && object->m_nFacing == o) return false;
        }
    }
    if (objectClass == kHouseClass || objectClass == kSecondHouseClass || objectClass == kWcClass) {
        const GridPos door = CRoomNavigator::NeighbourPos(c, CRoomNavigator::Opposite(o));
        if (InGrid(door)) {
            const CFigure* object = ObjectAt(door);
            // The mirror of the ladder's check above: whichever of the two is placed second, a
            // ladder may not stand in the door while facing as the house does.
            if (IsLadder(object) && object->m_nFacing == o) return false;
            if (IsHouseLike(object)) return false;
        }
        // The new house must not block a neighbour's door either. A neighbour without a valid
        // facing is passed over, as no door cell can be worked out for it.
        for (int d = 1; d <= 4; ++d) {
            const GridPos n = CRoomNavigator::NeighbourPos(c, d);
            if (!InGrid(n)) continue;
            const CFigure* object = ObjectAt(n);
            if (!IsHouseLike(object) || !IsFacing(object->m_nFacing)) continue;
            if (CRoomNavigator::NeighbourPos(n, CRoomNavigator::Opposite(object->m_nFacing)) == c) return false;
        }
    }
    if (objectClass == kFloorPlateClass) return !ShutsAWayIn({.cell = c, .floorAdded = true});
    // The class number stands in for the exact type in the trial, so the way-in checks see 400 for
    // a type 412.
    return !ShutsAWayIn({.cell = c, .type = objectClass, .facing = o});
}

// Builds a copy of the cells with the change applied, markers left out. A default Change gives the
// cage as it stands.
CellContents CLayoutRules::ContentsAfter(const Change& change) const {
    CellContents cells;
    for (int index = 0; index < kGridCellCount; ++index) {
        const GridPos c = CellOfIndex(index);
        const CFigure* object = ObjectAt(c);
        CellContent& cell = cells[static_cast<std::size_t>(index)];
        // The ground level needs no plate, so it counts as floor throughout; for the same reason
        // floorGone has no effect there.
        cell.floor = c.z == 0 || HasFloor(c);
        if (object != nullptr) {
            cell.type = object->m_nType;
            cell.facing = object->m_nFacing;
        }
    }
    if (!InGrid(change.cell)) return cells;
    CellContent& changed = cells[IndexOf(change.cell)];
    if (change.type != 0) changed = {changed.floor, change.type, change.facing};
    if (change.thingGone) changed = {changed.floor, 0, 0};
    if (change.floorAdded) changed.floor = true;
    if (change.floorGone && change.cell.z > 0) changed.floor = false;
    return cells;
}

// A way in takes an open side of the thing, a neighbour in the grid with a floor, and that
// neighbour opening back toward it. An empty cell passes at once. A thing with no open side passes
// too, since it has no entrance to lose.
bool CLayoutRules::HasWayIn(const CellContents& cells, const GridPos& c) {
    const CellContent& thing = cells[IndexOf(c)];
    if (thing.type == 0) return true;
    bool solid = true;
    for (int side = 1; side <= 4; ++side) {
        if (!CRoomNavigator::OpensToward(thing.type, thing.facing, side, true)) continue;
        solid = false;
        const GridPos n = CRoomNavigator::NeighbourPos(c, side);
        if (!InGrid(n) || !cells[IndexOf(n)].floor) continue;
        const CellContent& next = cells[IndexOf(n)];
        if (CRoomNavigator::OpensToward(next.type, next.facing, CRoomNavigator::Opposite(side), true)) return true;
    }
    return solid;
}

// Groups the places that are joined by moves and returns the groups in which each cell holds a
// thing. Two houses opening onto each other each have a way in by HasWayIn, yet no free place
// leads to the pair; this finds them.
CellSet CLayoutRules::SealedThings(const CellContents& cells) {
    const CellSet places = PlacesOf(cells);
    // Side by side in a whole whichever way the move between them goes.
    std::array<CellSet, kGridCellCount> linked{};
    for (int i = 0; i < kGridCellCount; ++i) {
        if (!places[static_cast<std::size_t>(i)]) continue;
        const CellSet moves = CRoomNavigator::MovesFrom(cells, CellOfIndex(i)) & places;
        // Added with |= because earlier cells may already have entered their back links in this
        // set; a plain assignment would lose them.
        linked[static_cast<std::size_t>(i)] |= moves;
        for (int j = 0; j < kGridCellCount; ++j) {
            if (moves[static_cast<std::size_t>(j)]) linked[static_cast<std::size_t>(j)].set(static_cast<std::size_t>(i));
        }
    }
    CellSet seen, sealed;
    for (int start = 0; start < kGridCellCount; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !places[static_cast<std::size_t>(start)]) continue;
        const CellSet whole = Closure(linked, start);
        // Links run both ways, so any member yields the same group and the rest need not be
        // started from again.
        seen |= whole;
        bool free = false;
        for (int i = 0; i < kGridCellCount; ++i) free |= whole[static_cast<std::size_t>(i)] && cells[static_cast<std::size_t>(i)].type == 0;
        if (!free) sealed |= whole;
    }
    return sealed;
}

// Unlike SealedThings, this keeps the direction of moves. A place is stranded when some ground
// place lacks a round trip to it.
CellSet CLayoutRules::Stranded(const CellContents& cells) {
    const CellSet places = PlacesOf(cells);
    std::array<CellSet, kGridCellCount> moves{};
    for (int i = 0; i < kGridCellCount; ++i) {
        if (places[static_cast<std::size_t>(i)]) moves[static_cast<std::size_t>(i)] = CRoomNavigator::MovesFrom(cells, CellOfIndex(i)) & places;
    }
    std::array<CellSet, kGridCellCount> reach{};
    for (int i = 0; i < kGridCellCount; ++i) {
        if (places[static_cast<std::size_t>(i)]) reach[static_cast<std::size_t>(i)] = Closure(moves, i);
    }
    CellSet stranded;
    for (int p = 0; p < kGridCellCount; ++p) {
        if (!places[static_cast<std::size_t>(p)]) continue;
        // Indices from 9 up are the upper levels. An empty plate up there that can't be reached is
        // harmless, which lets plates be laid before their ladder; one that can be reached but not
        // left still counts.
        const bool bareShelf = p >= kGridSide * kGridSide && cells[static_cast<std::size_t>(p)].type == 0;
        for (int g = 0; g < kGridSide * kGridSide; ++g) {
            if (!places[static_cast<std::size_t>(g)]) continue;
            const bool there = reach[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)];
            const bool back = reach[static_cast<std::size_t>(p)][static_cast<std::size_t>(g)];
            if ((there && back) || (bareShelf && !there)) continue;
            stranded.set(static_cast<std::size_t>(p));
            break;
        }
    }
    return stranded;
}

// Tests run from near to far: the new thing's own way in, the four neighbours' ways in, then the
// whole cage. Each but the first compares with the state before, so a thing already shut in
// doesn't block unrelated changes.
bool CLayoutRules::ShutsAWayIn(const Change& change) const {
    const CellContents before = ContentsAfter({}), after = ContentsAfter(change);
    if (change.type != 0 && !HasWayIn(after, change.cell)) return true;
    for (int d = 1; d <= 4; ++d) {
        const GridPos n = CRoomNavigator::NeighbourPos(change.cell, d);
        if (InGrid(n) && before[IndexOf(n)].type != 0 && HasWayIn(before, n) && !HasWayIn(after, n)) return true;
    }
    // Nor may things close one another in, with no free place among them,
    // nor anything be left where a hamster never gets to or back from.
    if ((SealedThings(after) & ~SealedThings(before)).any()) return true;
    return (Stranded(after) & ~Stranded(before)).any();
}

// On the ground level the answer is false, since removing a floor there changes nothing in the
// trial.
bool CLayoutRules::FloorIsLastWayIn(const GridPos& c) const {
    return InGrid(c) && HasFloor(c) && ShutsAWayIn({.cell = c, .floorGone = true});
}

bool CLayoutRules::ThingIsLastWayThere(const GridPos& c) const {
    return InGrid(c) && ObjectAt(c) != nullptr && ShutsAWayIn({.cell = c, .thingGone = true});
}

// Looks back down from each side: a ladder below counts if it faces the way that leads up to this
// cell, the opposite of the side searched.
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

// Returns 1 when allowed, 0 when the table forbids this orientation, and -1 when cell and class
// don't go together in any orientation, such as a ladder on the top level or a second plate in one
// cell.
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
    // A landing with a floor must stay clear or the ladder leads nowhere. Without a floor it may
    // still be offered a plate.
    if (HasFloor(c) && IsLadderLanding(c)) return fits;
    for (const ObjectTypeEntry& entry : g_ObjectTypes) {
        if (entry.m_nStock <= 0 || entry.m_nType < kFloorPlateClass) continue;
        FittingType fit{entry.m_nType, {}};
        bool any = false;
        for (int o = 1; o <= 4; ++o) {
            const int table = TableAllows(entry.m_nType, o, c);
            // The reason for -1 doesn't depend on the orientation, so trying the others is
            // pointless.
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
        // The direct grid lookup also skips cells holding a marker, which ObjectAt hides; FitsAt
        // treats such cells as empty.
        if (ObjectAt(c) != nullptr || m_grid.GetObjectAt(c.x, c.y, c.z) != nullptr) continue;
        if ((c.z >= 1 && !floor && objectClass != kFloorPlateClass) || (floor && objectClass == kFloorPlateClass) ||
            (objectClass == kFloorPlateClass && n < kFirstUpperCell) ||
            (objectClass == kLadderClass && n >= kFirstTopCell)) {
            continue;
        }
        // Plates are settled by CanPlace alone here, without the table.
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

// Both searches are needed: TargetsFor passes over a cell with a marker in it, while FitsAt sees
// through the marker but lists just types in stock. A true result through TargetsFor says nothing
// about stock, so that has to be checked separately.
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
