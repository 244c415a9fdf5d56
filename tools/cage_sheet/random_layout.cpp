/*
 * Furnishes a cage by drawing a type, a cell and a facing at random and keeping what the layout
 * rules allow. FurnishAtRandom loads the rules over the room's own grid, gathers the types from
 * the catalogue, and calls PlaceSome in turn for floor plates, ladders and the rest. PlaceSome
 * puts accepted things straight into that grid, so later draws meet a fuller cage. DescribeLayout
 * reads a room's grid back as text.
 */
#include "tools/cage_sheet/random_layout.h"

#include <algorithm>
#include <vector>

#include "game/rules/layout_rules.h"
#include "pet/cell_grid.h"
#include "pet/grid_queries.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_navigator.h"
#include "pet/room_object.h"
#include "platform/core/random.h"

namespace {

// Enough draws that a cage fills as far as the rules let it.
constexpr int kDraws = 4000;

int Draw(int count) { return platform::Rand() % count; }

// Up to `count` things of the classes `wanted` accepts.
template <class Wanted>
int PlaceSome(CCellGrid& grid, const CLayoutRules& rules, const std::vector<int>& types, int count, Wanted wanted) {
  int placed = 0;
  // Rejected draws use up tries as well, so the loop ends even when nothing more fits, and the
  // result can be below count.
  for (int draw = 0; draw < kDraws && placed < count; ++draw) {
    const int type = types[static_cast<std::size_t>(Draw(static_cast<int>(types.size())))];
    if (!wanted(ObjectClassOf(type))) continue;
    // Cells and facings are numbered from 1 while Draw starts at 0: Draw(4) gives 0 to 3, so
    // facing is 1 to 4.
    const GridPos cell = CellFromNumber(1 + Draw(kLayoutCellCount));
    const int facing = 1 + Draw(4);
    if (!rules.Allows(type, facing, cell)) continue;
    auto* object = new CRoomObject(type, cell.x, cell.y, cell.z, facing);
    if (ObjectClassOf(type) == kFloorPlateClass) {
      grid.SetFloorAt(cell.x, cell.y, cell.z, object);
    } else {
      if (ObjectClassOf(type) == kFoodTrayClass) object->FillFood();
      grid.SetObjectAt(cell.x, cell.y, cell.z, object);
    }
    ++placed;
  }
  return placed;
}

}  // namespace

bool FurnishAtRandom(CRoom& room, int objects) {
  CCellGrid& grid = room.GetGrid();
  CLayoutRules rules(grid);
  if (!rules.Load()) return false;
  std::vector<int> types;
  for (const ObjectTypeEntry& entry : g_ObjectTypes) {
    if (entry.m_nType >= kFloorPlateClass) types.push_back(entry.m_nType);
  }
  if (types.empty()) return false;
  // Shelves first, then ladders up to them, then the rest.
  PlaceSome(grid, rules, types, 1 + Draw(3), [](int c) { return c == kFloorPlateClass; });
  // Ladders count towards objects and shelves do not: with objects 7 and 2 ladders placed, 5 other
  // things remain to be tried. The std::min keeps that remainder from going below 0.
  const int ladders = PlaceSome(grid, rules, types, std::min(objects, 1 + Draw(2)), [](int c) { return c == kLadderClass; });
  PlaceSome(grid, rules, types, objects - ladders, [](int c) { return c != kFloorPlateClass && c != kLadderClass; });
  return true;
}

std::string DescribeLayout(const CRoom& room) {
  std::string text;
  const CCellGrid& grid = room.GetGrid();
  for (int z = 0; z < kGridSide; ++z) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        for (const CFigure* figure : {grid.GetFloorAt(x, y, z), grid.GetObjectAt(x, y, z)}) {
          if (figure == nullptr) continue;
          if (!text.empty()) text += ' ';
          text += std::to_string(figure->m_nType) + "@(" + std::to_string(x) + "," + std::to_string(y) + "," +
                  std::to_string(z) + ")/" + std::to_string(figure->m_nFacing);
        }
      }
    }
  }
  return text;
}
