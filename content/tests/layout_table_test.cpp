// The shipped placement rules, read as the layout dialog reads them and tried
// on the furnishing of the sample cage.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/rules/layout_rules.h"
#include "pet/cell_grid.h"
#include "pet/room.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

constexpr int kLadder = 301;
constexpr int kHouse = 401;
constexpr int kWc = 1101;
constexpr int kWheel = 801;
constexpr int kTray = 1001;
constexpr int kBottle = 901;
constexpr int kRock = 601;

class LayoutTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
    platform::SetProgramMessages(&m_messages);
    ASSERT_TRUE(m_rules.Load());
    EXPECT_TRUE(m_messages.Log().empty());
  }
  void TearDown() override { platform::SetProgramMessages(nullptr); }

  platform::RecordingMessages m_messages;
  CCellGrid m_grid;
  CLayoutRules m_rules{m_grid};
};

TEST_F(LayoutTableTest, EveryRuleIsZeroOrOne) {
  for (int n = 1; n <= kLayoutCellCount; ++n) {
    for (int o = 1; o <= 4; ++o) {
      for (int column = 2; column <= 9; ++column) {
        const int rule = m_rules.GetRule(n, o, column);
        EXPECT_TRUE(rule == 0 || rule == 1) << n << "," << o << "," << column << ": " << rule;
      }
    }
  }
}

TEST_F(LayoutTableTest, TheSampleCageFitsAndDoorsNeverFaceAWall) {
  m_grid.SetFloorAt(0, 2, 1, new CRoomObject(201, 0, 2, 1, 1));
  struct Case {
    int type, o;
    GridPos cell;
    bool allowed;
  };
  const Case cases[] = {
      // As the sample cage stands.
      {kLadder, 1, {0, 1, 0}, true},  {kHouse, 1, {2, 2, 0}, true},  {kWheel, 2, {1, 0, 0}, true},
      {kTray, 1, {1, 2, 0}, true},    {kBottle, 4, {0, 2, 0}, true},
      // Fronts towards the wall, ladders out of the cage.
      {kHouse, 3, {2, 2, 0}, false},  {kWc, 2, {0, 0, 0}, false},    {kBottle, 4, {2, 1, 0}, false},
      {kLadder, 1, {0, 2, 0}, false}, {kLadder, 4, {0, 1, 0}, false},
      // Wood and rocks take any turn.
      {kRock, 3, {0, 0, 0}, true},    {kRock, 2, {2, 2, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_rules.Allows(c.type, c.o, c.cell), c.allowed) << c.type << " facing " << c.o << " at " << c.cell.x
                                                              << "," << c.cell.y << "," << c.cell.z;
  }
}

// Each thing of the furnished sample cage, its upper shelves included, is
// one the layout would let the player put where it stands among the others:
// a hamster can get into every one of them.
TEST_F(LayoutTableTest, EveryThingOfTheSampleCageCouldBePlacedWhereItStands) {
  CRoom room(0);
  FurnishSampleCage(room);
  AddUpperShelves(room);
  CCellGrid& grid = room.GetGrid();
  CLayoutRules rules(grid);
  ASSERT_TRUE(rules.Load());
  int things = 0;
  for (int z = 0; z < kGridSide; ++z) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        CFigure* thing = grid.GetObjectAt(x, y, z);
        if (thing == nullptr) continue;
        ++things;
        grid.SetObjectAt(x, y, z, nullptr);
        EXPECT_TRUE(rules.Allows(thing->m_nType, thing->m_nFacing, {x, y, z}))
            << thing->m_nType << " facing " << thing->m_nFacing << " at " << x << "," << y << "," << z;
        grid.SetObjectAt(x, y, z, thing);
      }
    }
  }
  EXPECT_GE(things, 5);
}

}  // namespace
