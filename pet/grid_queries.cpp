/*
 * Answers questions about a cage through one shared walk over its 27 cells, which hands each
 * CRoomObject it finds to a callback. The callback's return value decides whether the walk goes
 * on, so the class search and the emptying can stop early while the count covers the whole grid.
 */
#include "pet/grid_queries.h"

#include "pet/cell_grid.h"
#include "pet/room_object.h"

namespace {

// Calls visit for each placed object in the grid's visiting order until it
// returns false.
template <typename Visit>
void ForEachPlacedObject(const CCellGrid& grid, Visit visit)
{
    for (int x = 0; x < kGridSide; ++x)
        for (int y = 0; y < kGridSide; ++y)
            for (int z = 0; z < kGridSide; ++z)
                if (auto* object = dynamic_cast<CRoomObject*>(grid.GetObjectAt(x, y, z)))
                    if (!visit(*object))
                        return;
}

bool IsFullTray(const CRoomObject& object)
{
    return object.GetClass() == kFoodTrayClass && !object.IsEmpty();
}

}  // namespace

bool HasObjectClass(const CCellGrid& grid, int objectClass)
{
    bool found = false;
    ForEachPlacedObject(grid, [&](const CRoomObject& object) {
        // Overwritten at each visit; the walk ends on the first match, so no later object can
        // reset it.
        found = object.GetClass() == objectClass;
        return !found;
    });
    return found;
}

int CountFullTrays(const CCellGrid& grid)
{
    int count = 0;
    ForEachPlacedObject(grid, [&](const CRoomObject& object) {
        count += IsFullTray(object) ? 1 : 0;
        return true;
    });
    return count;
}

void EmptyTrays(CCellGrid& grid, int n)
{
    // The limit is tested only after a visit, so with n = 0 a full tray visited first would still
    // be emptied.
    if (n < 1)
        return;
    int emptied = 0;
    ForEachPlacedObject(grid, [&](CRoomObject& object) {
        if (IsFullTray(object)) {
            object.m_nFood = 0;
            object.m_bEmptyModel = false;
            ++emptied;
        }
        return emptied < n;
    });
}
