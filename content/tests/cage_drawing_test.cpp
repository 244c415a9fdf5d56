// What a player sees of the game folder's hamsters at the objects they use,
// drawn by the game's own room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/transform.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_navigator.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "posed_model.h"

namespace {

// The cottage and the round hut.
constexpr int kHouseClasses[] = {400, 500};
constexpr GridPos kHouseCell{1, 1, 0};
constexpr int kLadderType = 301;

// Where a posed model lies in the room, its bones' vertices as drawn.
struct PosedVertices {
  std::vector<CVector3> points;

  PosedVertices(CModel& model, std::initializer_list<const char*> bones) {
    for (const char* name : bones) {
      const int bone = BoneIndex(model, name);
      EXPECT_GE(bone, 0) << name;
      if (bone < 0) continue;
      for (const int index : model.GetBone(bone).m_indices) points.push_back(WorldPoint(model, bone, model.GetVertices()[index]));
    }
  }
  CVector3 Lowest() const {
    return *std::ranges::min_element(points, {}, [](const CVector3& p) { return p.y; });
  }
};

// A straight line of the distance along a direction over the height, both
// from an origin, fitted by least squares.
struct SlopeLine {
  float at0 = 0.0f;
  float perHeight = 0.0f;
  float At(float height) const { return at0 + perHeight * height; }
};

SlopeLine FitSlope(const std::vector<CVector3>& points, const CVector3& origin, const CVector3& direction) {
  double n = 0, sy = 0, sa = 0, syy = 0, sya = 0;
  for (const CVector3& p : points) {
    const CVector3 q = p - origin;
    const double along = Dot(q, direction);
    n += 1;
    sy += q.y;
    sa += along;
    syy += double{q.y} * q.y;
    sya += q.y * along;
  }
  const double slope = (n * sya - sy * sa) / (n * syy - sy * sy);
  return {static_cast<float>((sa - slope * sy) / n), static_cast<float>(slope)};
}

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

  // The sample hamster in a room holding one object at kHouseCell, set to
  // play `action` in `cell` (facing `hamsterFacing` where that is not 0);
  // null where any step fails.
  static CHamsterFigure* HamsterActingBy(CRoom& room, int type, int facing, const GridPos& cell,
                                         const std::string& action, int hamsterFacing = 0) {
    PlaceObject(room, type, kHouseCell, facing);
    auto hamster = MakeSampleHamster(room, kSexMale, 1, "a2");
    CHamsterFigure* figure = hamster.get();
    if (!room.AddHamster(hamster, -1) || !room.Create()) return nullptr;
    figure->GetBrain()->m_pos = cell;
    if (hamsterFacing != 0) figure->GetBrain()->m_nFacing = hamsterFacing;
    figure->GetBrain()->m_szAction = action;
    return figure->LoadAction(cell, action) ? figure : nullptr;
  }

  // The shown room's picture after one step, its hamster (if any) at `frame`.
  static const platform::Picture16& Drawn(CRoom& room, int frame) {
    room.m_bRedraw = false;
    if (CHamsterFigure* hamster = room.GetHamster(1)) hamster->m_nFrame = frame;
    room.Step();
    return room.GetPicture();
  }

  // Pixels where `a` differs from `b`, the first of them named.
  static int DifferingPixels(const platform::Picture16& a, const platform::Picture16& b, std::string& first) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (a.At(x, y) == b.At(x, y)) continue;
        if (count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
    return count;
  }

  platform::RecordingMessages m_messages;
};

// Houses are closed: a hamster asleep in one is hidden by its walls and
// lies wholly inside them, in every facing of the house and of the sleeper
// and all through its sleep, so the house looks as it does empty.
TEST_F(CageDrawingTest, AHamsterAsleepInAHouseIsHiddenByItsWalls) {
  const std::vector<int> kinds = HouseKinds();
  ASSERT_EQ(kinds.size(), 2u) << "the cottage and the hut";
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
        CHamsterFigure* sleeper = HamsterActingBy(room, house, houseFacing, kHouseCell, sleep);
        ASSERT_NE(sleeper, nullptr);
        const int length = sleeper->GetMotion()->GetFrameCount();
        for (int frame = 0; frame < length; frame += 13) {
          std::string first;
          EXPECT_EQ(DifferingPixels(Drawn(room, frame), bare, first), 0) << "frame " << frame << ", first at " << first;
        }
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// The camera looks at the cage from +X and +Z: a house whose door faces
// that way shows its door, the others turn it away.
bool DoorFacesTheCamera(int houseFacing) {
  const CVector3 door = FacingDirection(CRoomNavigator::Opposite(houseFacing));
  return door.x + door.z > 0.0f;
}

// The walk whose hamster ends facing `facing`.
std::string WalkFacing(int facing) {
  for (int digit = 1; digit <= 4; ++digit) {
    const std::string walk = "walk-" + std::to_string(digit);
    if (FacingAfterAction(walk) == facing) return walk;
  }
  return {};
}

// A house is closed but for its painted door: a hamster walking in or out
// shows no part of itself that is inside the walls. Behind a house whose door
// is turned away it is hidden wherever the house is drawn; through a door
// that faces the camera it vanishes once wholly inside.
TEST_F(CageDrawingTest, AHamsterWalkingIntoOrOutOfAHouseShowsNothingInsideIt) {
  CRoom nothing(0);
  ASSERT_TRUE(nothing.Create());
  const platform::Picture16 cage = Drawn(nothing, 0);
  for (const int house : HouseKinds()) {
    for (int houseFacing = 1; houseFacing <= 4; ++houseFacing) {
      CRoom empty(0);
      PlaceObject(empty, house, kHouseCell, houseFacing);
      ASSERT_TRUE(empty.Create());
      const platform::Picture16 bare = Drawn(empty, 0);
      const GridPos door = CRoomNavigator::NeighbourPos(kHouseCell, CRoomNavigator::Opposite(houseFacing));
      for (const bool goingIn : {true, false}) {
        SCOPED_TRACE("house " + std::to_string(house) + " facing " + std::to_string(houseFacing) +
                     (goingIn ? ", going in" : ", coming out"));
        const GridPos cell = goingIn ? kHouseCell : door;
        const std::string walk = WalkFacing(goingIn ? houseFacing : CRoomNavigator::Opposite(houseFacing));
        CRoom room(0);
        CHamsterFigure* walker = HamsterActingBy(room, house, houseFacing, cell, walk, FacingAfterAction(walk));
        ASSERT_NE(walker, nullptr);
        CFigure* building = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
        building->SetFrame(0);
        // Surely inside: within the circle that the corners of the walls'
        // foot enclose (a few units in, as the foot need not be regular).
        const std::vector<CVector3> walls = PosedVertices(*building->GetModel(), {"house"}).points;
        const float floor = std::ranges::min(walls, {}, [](const CVector3& w) { return w.y; }).y;
        CTransform placed;
        building->GetModel()->m_root.CopyWorld(placed);
        const auto across = [&placed](const CVector3& p) { return std::hypot(p.x - placed.t.x, p.z - placed.t.z); };
        std::set<std::pair<int, int>> corners;
        float footRadius = 1e9f;
        for (const CVector3& w : walls) {
          if (w.y - floor > 1.0f || across(w) < 1.0f) continue;
          corners.insert({static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.z))});
          footRadius = std::min(footRadius, across(w));
        }
        ASSERT_GE(corners.size(), 4u);
        const float innerRadius = footRadius * std::cos(3.14159265f / static_cast<float>(corners.size())) - 5.0f;
        const auto inside = [&](const CVector3& p) { return across(p) < innerRadius; };
        const int length = walker->GetMotion()->GetFrameCount();
        for (int frame = 0; frame < length; frame += 3) {
          const platform::Picture16& drawn = Drawn(room, frame);
          walker->SetFrame(frame);
          const PosedVertices body(*walker->GetModel(), {"body", "head", "tail", "leg_bl", "leg_br", "leg_fl", "leg_fr"});
          const bool wholly = std::ranges::all_of(body.points, inside);
          int shown = 0;
          std::string first;
          for (int y = 0; y < drawn.Height(); ++y) {
            for (int x = 0; x < drawn.Width(); ++x) {
              const bool house = bare.At(x, y) != cage.At(x, y);
              const bool checked = wholly || (!DoorFacesTheCamera(houseFacing) && house);
              if (!checked || drawn.At(x, y) == bare.At(x, y)) continue;
              if (shown++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
          }
          EXPECT_EQ(shown, 0) << "frame " << frame << (wholly ? " wholly inside" : "") << ", first at " << first;
        }
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// A climber goes up the ladder's rungs: the climb leans as the ladder does,
// in every facing, its hind paws on the rails' line from foot to top.
TEST_F(CageDrawingTest, AClimberKeepsItsHindPawsOnTheLadder) {
  for (int digit = 1; digit <= 4; ++digit) {
    const std::string climb = "h-up-" + std::to_string(digit);
    const int facing = FacingAfterAction(climb);
    SCOPED_TRACE(climb);
    CRoom room(0);
    CHamsterFigure* climber = HamsterActingBy(room, kLadderType, facing, kHouseCell, climb);
    ASSERT_NE(climber, nullptr);
    CFigure* ladder = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(ladder->GetModel(), nullptr);
    ladder->SetFrame(0);
    CTransform placed;
    ladder->GetModel()->m_root.CopyWorld(placed);
    const CVector3 middle = placed.t;
    const CVector3 ahead = FacingDirection(facing);
    const SlopeLine rails = FitSlope(PosedVertices(*ladder->GetModel(), {"ladder"}).points, middle, ahead);
    ASSERT_GT(rails.perHeight, 0.1f) << "the ladder leans the way it faces";
    int onTheRails = 0;
    for (int frame = 0; frame < climber->GetMotion()->GetFrameCount(); ++frame) {
      climber->SetFrame(frame);
      const CVector3 paw = PosedVertices(*climber->GetModel(), {"leg_bl", "leg_br"}).Lowest() - middle;
      // Off the floor and below the landing: on the rungs.
      if (paw.y < 80.0f || paw.y > 620.0f) continue;
      ++onTheRails;
      const float off = Dot(paw, ahead) - rails.At(paw.y);
      EXPECT_LT(std::fabs(off), 40.0f) << "frame " << frame << " at height " << paw.y;
    }
    EXPECT_GT(onTheRails, 10);
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// A hamster at the bottle keeps its head out of the glass and its cap (the
// cylinder round the bottle's top ring, down to the lowest ring about that
// axis) whatever it does there, and drinks with its mouth at the spout's ball.
TEST_F(CageDrawingTest, AHamsterAtTheBottleKeepsItsHeadOutOfTheGlassAndDrinksAtTheSpout) {
  constexpr int kBottleType = 901;
  for (const char* kind : {"stand", "groom", "rear", "drink"}) {
    for (int digit = 1; digit <= 4; ++digit) {
      const std::string action = std::string(kind) + "-" + std::to_string(digit);
      const int facing = FacingAfterAction(action);
      SCOPED_TRACE(action);
      CRoom room(0);
      CHamsterFigure* hamster = HamsterActingBy(room, kBottleType, facing, kHouseCell, action, facing);
      ASSERT_NE(hamster, nullptr);
      CFigure* bottle = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
      ASSERT_NE(bottle, nullptr);
      bottle->SetFrame(0);
      const std::vector<CVector3> shape = PosedVertices(*bottle->GetModel(), {"bottle"}).points;
      const float floor = std::ranges::min(shape, {}, [](const CVector3& p) { return p.y; }).y;
      const float top = std::ranges::max(shape, {}, [](const CVector3& p) { return p.y; }).y;
      float xs[2] = {1e9f, -1e9f}, zs[2] = {1e9f, -1e9f};
      for (const CVector3& p : shape) {
        if (p.y < top - 1.0f) continue;
        xs[0] = std::min(xs[0], p.x), xs[1] = std::max(xs[1], p.x);
        zs[0] = std::min(zs[0], p.z), zs[1] = std::max(zs[1], p.z);
      }
      const CVector3 axis{0.5f * (xs[0] + xs[1]), top, 0.5f * (zs[0] + zs[1])};
      const auto across = [&axis](const CVector3& p) { return std::hypot(p.x - axis.x, p.z - axis.z); };
      float radius = 0.0f;
      for (const CVector3& p : shape) {
        if (p.y >= top - 1.0f) radius = std::max(radius, across(p));
      }
      // The glass's foot: its lowest ring about the axis, above the base plate.
      float foot = top;
      for (const CVector3& p : shape) {
        if (p.y - floor > 100.0f && across(p) > 0.6f * radius && across(p) < 1.05f * radius) foot = std::min(foot, p.y);
      }
      // The spout's ball: the bottle's lowest point off the floor.
      CVector3 ball{0, top, 0};
      for (const CVector3& p : shape) {
        if (p.y - floor > 40.0f && p.y < ball.y) ball = p;
      }
      float deepest = 0.0f, nearestToSpout = 1e9f;
      for (int frame = 0; frame < hamster->GetMotion()->GetFrameCount(); ++frame) {
        hamster->SetFrame(frame);
        for (const CVector3& p : PosedVertices(*hamster->GetModel(), {"head"}).points) {
          if (p.y >= foot) deepest = std::max(deepest, radius - across(p));
          nearestToSpout = std::min(nearestToSpout, Length(p - ball));
        }
      }
      EXPECT_LE(deepest, 0.0f) << "glass radius " << radius << " from " << foot << " up";
      if (std::string(kind) == "drink") {
        EXPECT_LT(nearestToSpout, 30.0f) << "from the spout's ball";
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

}  // namespace
