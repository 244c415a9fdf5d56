#include <gtest/gtest.h>

#include "game_folder_fixture.h"
#include "pet/grid_queries.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/room.h"
#include "pet/room_navigator.h"
#include "pet/room_sample.h"

namespace {

class RoomSampleTest : public GameFolderTest {};

// A mother would take the mother's pair bonuses, not a female's.
TEST_F(RoomSampleTest, TheSamplePairIsAMaleAndAFemaleWhoIsNoMother) {
  CRoom room(0);
  AddSampleHamsters(room);
  ASSERT_EQ(room.GetHamsterCount(), 2);
  EXPECT_EQ(room.GetHamster(1)->GetRecord().GetSex(), kSexMale);
  EXPECT_EQ(room.GetHamster(2)->GetRecord().GetSex(), kSexFemale);
  EXPECT_FALSE(room.IsMother(1));
}

// Open floor or a food tray, where a hamster stands with nothing around it.
bool StandsFree(const CCellGrid& grid, const GridPos& cell) {
  if (!InGrid(cell) || !grid.IsWalkable(cell.x, cell.y, cell.z)) return false;
  const CFigure* thing = grid.GetObjectAt(cell.x, cell.y, cell.z);
  return thing == nullptr || thing->m_nType / 100 * 100 == kFoodTrayClass;
}

// A hamster goes into a house, the bottle's spout or a ladder's foot by one
// open side and runs through a wheel between two: each of those sides opens
// onto floor from which it can step in. A side against the cage's wall or a
// thing that does not open that way leaves the thing less used (a wheel with
// a side to the wall held its runners, a bottle behind a ladder was never
// drunk from).
TEST_F(RoomSampleTest, EveryOpenSideOfTheSampleCagesThingsCanBeUsed) {
  struct Case {
    const char* what;
    int objectClass;
    int openSides;
  };
  const Case cases[] = {{"the ladder's foot", 300, 1}, {"the house", 400, 1}, {"the wheel", 800, 2}, {"the bottle", 900, 1}};
  for (const bool upperShelves : {false, true}) {
    CRoom room(0);
    FurnishSampleCage(room);
    if (upperShelves) AddUpperShelves(room);
    const CCellGrid& grid = room.GetGrid();
    const CRoomNavigator navigator(grid);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      int found = 0;
      int usable = 0;
      for (int x = 0; x < kGridSide; ++x) {
        for (int y = 0; y < kGridSide; ++y) {
          const CFigure* thing = grid.GetObjectAt(x, y, 0);
          if (thing == nullptr || thing->m_nType / 100 * 100 != c.objectClass) continue;
          ++found;
          const GridPos cell{x, y, 0};
          for (int facing = 1; facing <= 4; ++facing) {
            const GridPos from = CRoomNavigator::NeighbourPos(cell, CRoomNavigator::Opposite(facing));
            if (StandsFree(grid, from) && navigator.CanStepBetween(from, cell)) ++usable;
          }
        }
      }
      EXPECT_EQ(found, 1);
      EXPECT_EQ(usable, c.openSides);
    }
  }
}

}  // namespace
