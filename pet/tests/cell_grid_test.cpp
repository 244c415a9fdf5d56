/*
 * Pins down how the cage grid stores, owns and finds things, and how the tray queries walk over
 * it. Each cell has three separate places: object, floor and marker. The grid destroys what lies
 * in the first two, while markers stay with whoever set them, so the tests count destructions to
 * check ownership. The cells run from 0 to 2 on each axis.
 */
#include "pet/cell_grid.h"

#include <gtest/gtest.h>

#include <deque>

#include "pet/grid_queries.h"
#include "pet/room_object.h"

namespace {

// A room object that counts its destructions.
class CountedObject : public CRoomObject {
public:
    CountedObject(int type, int x, int y, int z, int* deaths) : CRoomObject(type, x, y, z, 1), m_pDeaths(deaths) {}
    ~CountedObject() override { ++*m_pDeaths; }

private:
    int* m_pDeaths;
};

// A tray with the given food, placed in its cell.
CRoomObject* PlaceTray(CCellGrid& grid, int x, int y, int z, int food)
{
    auto* tray = new CRoomObject(1001, x, y, z, 1);
    tray->m_nFood = food;
    // A new object starts with this flag false. Setting it here makes it visible later whether
    // EmptyTrays has reset the flag of a tray it emptied.
    tray->m_bEmptyModel = true;
    grid.SetObjectAt(x, y, z, tray);
    return tray;
}

TEST(CellGrid, FreshGridHoldsNothingAnywhere)
{
    const CCellGrid grid;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) {
                EXPECT_EQ(grid.GetObjectAt(x, y, z), nullptr);
                EXPECT_EQ(grid.GetFloorAt(x, y, z), nullptr);
                EXPECT_EQ(grid.GetMarkerAt(x, y, z), nullptr);
            }
}

TEST(CellGrid, CellsAreDistinctPlaces)
{
    CCellGrid grid;
    // A deque keeps its elements in place while it grows at the end. With a vector, growth could
    // move the figures and leave the grid with markers to old addresses.
    std::deque<CRoomObject> figures;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) {
                figures.emplace_back(100, x, y, z, 1);
                grid.SetMarkerAt(x, y, z, &figures.back());
            }
    for (const CRoomObject& figure : figures) {
        const GridPos p = figure.GetPos();
        EXPECT_EQ(grid.GetMarkerAt(p.x, p.y, p.z), &figure);
        EXPECT_EQ(grid.GetObjectAt(p.x, p.y, p.z), nullptr);
    }
    // figures is declared after grid and so is destroyed before it; clearing here happens while
    // the marked objects still exist.
    grid.Clear();  // the markers are the test's own
}

TEST(CellGrid, DestroysObjectsAndFloorsOnceAndLeavesMarkers)
{
    int deaths = 0;
    int markerDeaths = 0;
    CountedObject marker(0, 0, 0, 0, &markerDeaths);
    {
        // The inner scope ends the grid's life before the counters are read. The marker lives
        // outside it, so a destruction by the grid would show in markerDeaths. Cell (2, 2, 1)
        // holds both a floor and an object, and each has to be destroyed once.
        CCellGrid grid;
        grid.SetObjectAt(0, 0, 0, new CountedObject(401, 0, 0, 0, &deaths));
        grid.SetFloorAt(2, 2, 1, new CountedObject(201, 2, 2, 1, &deaths));
        grid.SetObjectAt(2, 2, 1, new CountedObject(301, 2, 2, 1, &deaths));
        grid.SetMarkerAt(0, 0, 0, &marker);
    }
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(markerDeaths, 0);
}

TEST(CellGrid, SetOverwritesWithoutDestroyingAndRemoveDestroys)
{
    int deaths = 0;
    CCellGrid grid;
    auto* first = new CountedObject(401, 1, 1, 0, &deaths);
    grid.SetObjectAt(1, 1, 0, first);
    // Overwriting drops the grid's pointer to the first object without deleting it, so the caller
    // must still hold that pointer. That is why the test deletes it itself at the end, which
    // brings the count from 1 to 2.
    grid.SetObjectAt(1, 1, 0, new CountedObject(501, 1, 1, 0, &deaths));
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(grid.GetObjectAt(1, 1, 0)->m_nType, 501);

    grid.RemoveObjectAt(1, 1, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(grid.GetObjectAt(1, 1, 0), nullptr);
    grid.RemoveObjectAt(1, 1, 0);  // an empty place: nothing happens
    EXPECT_EQ(deaths, 1);

    delete first;  // no longer the grid's
    EXPECT_EQ(deaths, 2);
}

TEST(CellGrid, CellsOutsideTheGridHoldNothing)
{
    CCellGrid grid;
    // The figure is a local object: a refused Set must not keep it, since the grid would otherwise
    // try to delete it on destruction.
    CRoomObject figure(401, 0, 0, 0, 1);
    for (const GridPos p : {GridPos{3, 0, 0}, GridPos{0, -1, 0}, GridPos{0, 0, 3}, GridPos{-1, 3, 0}}) {
        EXPECT_FALSE(grid.SetObjectAt(p.x, p.y, p.z, &figure));
        EXPECT_FALSE(grid.SetFloorAt(p.x, p.y, p.z, &figure));
        EXPECT_FALSE(grid.SetMarkerAt(p.x, p.y, p.z, &figure));
        EXPECT_EQ(grid.GetObjectAt(p.x, p.y, p.z), nullptr);
        grid.RemoveObjectAt(p.x, p.y, p.z);
        EXPECT_FALSE(grid.IsWalkable(p.x, p.y, p.z));
    }
    // (-1, 3, 0) has the index of (0, 0, 0) but is not that cell.
    EXPECT_EQ(grid.GetObjectAt(0, 0, 0), nullptr);
}

TEST(CellGrid, UpperCellsNeedAFloorPlateToBeWalkable)
{
    CCellGrid grid;
    // The lowest layer is walkable without a plate. A plate counts for its own cell alone: the one
    // at z = 2 leaves z = 1 closed.
    EXPECT_TRUE(grid.IsWalkable(1, 1, 0));
    EXPECT_FALSE(grid.IsWalkable(1, 1, 1));
    EXPECT_FALSE(grid.IsWalkable(1, 1, 2));
    grid.SetFloorAt(1, 1, 2, new CRoomObject(201, 1, 1, 2, 1));
    EXPECT_TRUE(grid.IsWalkable(1, 1, 2));
    EXPECT_FALSE(grid.IsWalkable(1, 1, 1));
}

TEST(GridPos, EqualsOnlyWhenAllThreeAgree)
{
    GridPos p;
    EXPECT_TRUE(p.Equals(0, 0, 0));
    const GridPos q = p.Set(2, 1, 0);
    EXPECT_EQ(q, p);
    EXPECT_TRUE(p.Equals(2, 1, 0));
    EXPECT_FALSE(p.Equals(1, 2, 0));
    EXPECT_FALSE(p.Equals(2, 1, 1));
    EXPECT_NE(GridPos::Make(2, 1, 0), GridPos::Make(1, 2, 0));
    // In the lowest layer the index is 3x + y, so (2, 1, 0) gives 7 and (1, 2, 0) gives 5. By the
    // same sum (-1, 3, 0) gives 0, which is why coordinates need a range check before the index is
    // formed.
    EXPECT_EQ(CellIndex(2, 1, 0), 7);
    EXPECT_EQ(CellIndex(1, 2, 0), 5);
}

TEST(RoomObject, TrayFood)
{
    CRoomObject tray(1001, 0, 0, 0, 1);
    EXPECT_TRUE(tray.IsEmpty());
    tray.m_nFood = 1;
    EXPECT_FALSE(tray.IsEmpty());
    tray.DecrementFood();
    EXPECT_TRUE(tray.IsEmpty());
    tray.DecrementFood();
    // The count may fall below zero, so being empty has to mean zero or less. FillFood sets the
    // amount rather than adding to it: from -1 it gives 10, not 9.
    EXPECT_EQ(tray.m_nFood, -1);
    EXPECT_TRUE(tray.IsEmpty());
    tray.FillFood();
    EXPECT_EQ(tray.m_nFood, 10);
}

TEST(RoomObject, ConstructedEmptyWithItsPlace)
{
    const CRoomObject object(1102, 2, 0, 1, 3);
    EXPECT_EQ(object.GetType(), 1102);
    // The class is the type rounded down to a full hundred. HasObjectClass compares such classes,
    // so asking it for 401 finds nothing even when an object of type 401 is there.
    EXPECT_EQ(object.GetClass(), 1100);
    EXPECT_EQ(object.GetFacing(), 3);
    EXPECT_EQ(object.GetPos(), GridPos::Make(2, 0, 1));
    EXPECT_EQ(object.m_nFood, 0);
    EXPECT_FALSE(object.m_bEmptyModel);
    EXPECT_FALSE(object.m_bLoaded);
    EXPECT_EQ(object.GetModel(), nullptr);
    EXPECT_EQ(object.m_nFrame, 0);
}

TEST(GridQueries, EmptyTraysGoesXThenYThenZ)
{
    CCellGrid grid;
    // Visiting order: (0,2,0) before (1,0,0) before (1,0,2).
    CRoomObject* last = PlaceTray(grid, 1, 0, 2, 5);
    CRoomObject* first = PlaceTray(grid, 0, 2, 0, 3);
    CRoomObject* second = PlaceTray(grid, 1, 0, 0, 7);
    PlaceTray(grid, 0, 0, 0, 0);  // already empty: not counted
    EXPECT_EQ(CountFullTrays(grid), 3);

    EmptyTrays(grid, 2);
    EXPECT_EQ(first->m_nFood, 0);
    EXPECT_EQ(second->m_nFood, 0);
    EXPECT_FALSE(first->m_bEmptyModel);
    EXPECT_FALSE(second->m_bEmptyModel);
    EXPECT_EQ(last->m_nFood, 5);
    EXPECT_TRUE(last->m_bEmptyModel);
    EXPECT_EQ(CountFullTrays(grid), 1);

    // Asking for more trays than are full empties those that remain and stops.
    EmptyTrays(grid, 2);  // only one left
    EXPECT_EQ(last->m_nFood, 0);
    EXPECT_EQ(CountFullTrays(grid), 0);
}

TEST(GridQueries, FloorPlatesAndOtherClassesNeverCount)
{
    CCellGrid grid;
    EXPECT_FALSE(HasObjectClass(grid, 400));
    grid.SetObjectAt(2, 1, 0, new CRoomObject(401, 2, 1, 0, 2));
    EXPECT_TRUE(HasObjectClass(grid, 400));
    EXPECT_FALSE(HasObjectClass(grid, 500));
    EXPECT_FALSE(HasObjectClass(grid, 401));

    // A full tray lying in the floor place is not a placed object.
    auto* floorTray = new CRoomObject(1001, 1, 1, 1, 1);
    floorTray->m_nFood = 4;
    grid.SetFloorAt(1, 1, 1, floorTray);
    grid.SetFloorAt(0, 0, 1, new CRoomObject(201, 0, 0, 1, 1));
    EXPECT_FALSE(HasObjectClass(grid, 200));
    EXPECT_FALSE(HasObjectClass(grid, 1000));
    EXPECT_EQ(CountFullTrays(grid), 0);
    EmptyTrays(grid, 1);
    EXPECT_EQ(floorTray->m_nFood, 4);
}

}  // namespace
