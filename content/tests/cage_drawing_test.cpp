// What a player sees of the game folder's hamsters at the objects they use,
// drawn by the game's own room.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/motion.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

// The cottage and the round hut.
constexpr int kHouseClasses[] = {400, 500};
constexpr GridPos kHouseCell{1, 1, 0};

class CageDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
    platform::SetProgramMessages(&m_messages);
    g_nSpeed = 1;
    g_bBigFrame = true;
    ASSERT_TRUE(LoadCageWorldTables());
  }
  void TearDown() override {
    platform::SetProgramMessages(nullptr);
    g_nSpeed = 2;
  }

  // One house type of each model: variants differ in colours only.
  static std::vector<int> HouseKinds() {
    std::vector<int> kinds;
    std::set<std::string> models;
    for (const ObjectTypeEntry& entry : g_ObjectTypes) {
      if (entry.m_nType == 0 || std::ranges::count(kHouseClasses, ObjectClassOf(entry.m_nType)) == 0) continue;
      std::string texture, motion, model;
      ObjectAssetNames(entry.m_nType, texture, motion, model, false);
      if (models.insert(model).second) kinds.push_back(entry.m_nType);
    }
    return kinds;
  }

  static void PlaceObject(CRoom& room, int type, const GridPos& cell, int facing) {
    room.GetGrid().SetObjectAt(cell.x, cell.y, cell.z, new CRoomObject(type, cell.x, cell.y, cell.z, facing));
  }

  // The shown room's picture after one step, its hamster (if any) at `frame`.
  static const platform::Picture16& Drawn(CRoom& room, int frame) {
    room.m_bRedraw = false;
    if (CHamsterFigure* hamster = room.GetHamster(1)) hamster->m_nFrame = frame;
    room.Step();
    return room.GetPicture();
  }

  // Pixels where `house` shows the house (it differs from `cage`, the cage
  // without it) but `a` shows something else.
  static int DifferingPixels(const platform::Picture16& a, const platform::Picture16& house,
                             const platform::Picture16& cage, std::string& first) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (house.At(x, y) == cage.At(x, y) || a.At(x, y) == house.At(x, y)) continue;
        if (count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
    return count;
  }

  platform::RecordingMessages m_messages;
};

// Houses are closed: a hamster asleep in one is hidden by its walls, in every
// facing of the house and of the sleeper and all through its sleep, so the
// house looks as it does empty.
TEST_F(CageDrawingTest, AHamsterAsleepInAHouseIsHiddenByItsWalls) {
  const std::vector<int> kinds = HouseKinds();
  ASSERT_EQ(kinds.size(), 2u) << "the cottage and the hut";
  CRoom nothing(0);
  ASSERT_TRUE(nothing.Create());
  const platform::Picture16& cage = Drawn(nothing, 0);
  for (const int house : kinds) {
    for (int houseFacing = 1; houseFacing <= 4; ++houseFacing) {
      CRoom empty(0);
      PlaceObject(empty, house, kHouseCell, houseFacing);
      ASSERT_TRUE(empty.Create());
      const platform::Picture16& bare = Drawn(empty, 0);
      for (int digit = 1; digit <= 4; ++digit) {
        const std::string sleep = "sleep-" + std::to_string(digit);
        SCOPED_TRACE("house " + std::to_string(house) + " facing " + std::to_string(houseFacing) + ", " + sleep);
        CRoom room(0);
        PlaceObject(room, house, kHouseCell, houseFacing);
        auto hamster = MakeSampleHamster(room, kSexMale, 1, "a2");
        CHamsterFigure* sleeper = hamster.get();
        ASSERT_TRUE(room.AddHamster(hamster, -1));
        ASSERT_TRUE(room.Create());
        sleeper->GetBrain()->m_pos = kHouseCell;
        sleeper->GetBrain()->m_szAction = sleep;
        ASSERT_TRUE(sleeper->LoadAction(kHouseCell, sleep));
        const int length = sleeper->GetMotion()->GetFrameCount();
        for (int frame = 0; frame < length; frame += 13) {
          std::string first;
          EXPECT_EQ(DifferingPixels(Drawn(room, frame), bare, cage, first), 0) << "frame " << frame << ", first at " << first;
        }
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

}  // namespace
