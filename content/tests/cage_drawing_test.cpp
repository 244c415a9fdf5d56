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

#include "engine/camera.h"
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

// The play thing: a wheel to run in (variant 1) or a swing to sway on
// (variant 2) on one stand; a hamster walks in and out between the stand's
// sides along the way the thing faces.
constexpr int kPlayThingTypes[] = {801, 802};
constexpr int kWheelType = 801;
const std::initializer_list<const char*> kHamsterBones = {"body",   "head",   "ear_l",  "ear_r", "tail",
                                                          "leg_fl", "leg_fr", "leg_bl", "leg_br"};

using Faces = std::vector<std::vector<CVector3>>;

// The posed polygons the bone carries, gathered into pieces whose polygons
// share corners: each box of a stand or a seat is one closed convex piece.
std::vector<Faces> PiecesOf(CModel& model, const char* boneName) {
  const int bone = BoneIndex(model, boneName);
  if (bone < 0) return {};
  const std::vector<std::vector<CVector3>> polygons = CarriedFaces(model, bone);
  // Polygons sharing a corner's place belong to one piece.
  std::vector<std::size_t> piece(polygons.size());
  for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = i;
  const auto root = [&piece](std::size_t i) {
    while (piece[i] != i) i = piece[i] = piece[piece[i]];
    return i;
  };
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    for (std::size_t j = i + 1; j < polygons.size(); ++j) {
      const bool touch = std::ranges::any_of(polygons[i], [&](const CVector3& a) {
        return std::ranges::any_of(polygons[j], [&](const CVector3& b) { return Length(a - b) < 0.5f; });
      });
      if (touch) piece[root(j)] = root(i);
    }
  }
  std::vector<Faces> pieces;
  std::vector<int> slot(polygons.size(), -1);
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    int& own = slot[root(i)];
    if (own < 0) {
      own = static_cast<int>(pieces.size());
      pieces.emplace_back();
    }
    pieces[static_cast<std::size_t>(own)].push_back(polygons[i]);
  }
  return pieces;
}

// The wheel's band: a ring of flat slats about a level axle, open at both
// faces.
struct Band {
  CVector3 centre;
  CVector3 axis;
  float radius = 0.0f;       // at the slats' edges
  float innerRadius = 0.0f;  // at the slats' middles
  float halfDepth = 0.0f;

  float Along(const CVector3& p) const { return Dot(p - centre, axis); }
  float Across(const CVector3& p) const { return Length((p - centre) - axis * Along(p)); }
};

Band BandOf(CModel& model) {
  const std::vector<Faces> pieces = PiecesOf(model, "play_wheel");
  Band band;
  std::vector<CVector3> corners;
  for (const Faces& faces : pieces)
    for (const auto& face : faces) corners.insert(corners.end(), face.begin(), face.end());
  if (corners.empty()) return band;
  CVector3 low = corners[0], high = corners[0];
  for (const CVector3& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
  }
  band.centre = (low + high) * 0.5f;
  // The rims lie across the axle: along it the corners take two places only.
  std::set<int> xs, zs;
  for (const CVector3& c : corners) {
    xs.insert(static_cast<int>(std::lround(c.x)));
    zs.insert(static_cast<int>(std::lround(c.z)));
  }
  band.axis = xs.size() < zs.size() ? CVector3{1, 0, 0} : CVector3{0, 0, 1};
  band.halfDepth = 0.5f * Dot(high - low, band.axis);
  band.innerRadius = 1e9f;
  for (const Faces& faces : pieces) {
    for (const auto& face : faces) {
      CVector3 middle;
      for (const CVector3& c : face) {
        middle = middle + c;
        band.radius = std::max(band.radius, band.Across(c));
      }
      band.innerRadius = std::min(band.innerRadius, band.Across(middle * (1.0f / static_cast<float>(face.size()))));
    }
  }
  return band;
}

// The solid parts a hamster must keep out of: the stand's and, on the
// swing, the ropes and the seat.
std::vector<Faces> SolidPartsOf(CModel& model, int type) {
  std::vector<Faces> solids = PiecesOf(model, "play_frame");
  if (type != kWheelType) {
    const std::vector<Faces> swing = PiecesOf(model, "play_swing");
    solids.insert(solids.end(), swing.begin(), swing.end());
  }
  return solids;
}

// What of a posed hamster lies where it must not at a play thing: the
// deepest point inside a solid part, and how many points lie within the
// wheel's depth but not inside its band.
struct PlayThingClash {
  float deepest = -1e9f;
  int outsideBand = 0;
  std::string first;

  void Check(const std::vector<CVector3>& hamster, const std::vector<Faces>& solids, const Band* band, int frame) {
    for (const CVector3& p : hamster) {
      for (const Faces& solid : solids) deepest = std::max(deepest, ConvexDepth(solid, p));
      // Slats are this far apart at most: a point within them has crossed them.
      constexpr float kSlatsGap = 5.0f;
      if (band != nullptr && std::fabs(band->Along(p)) <= band->halfDepth + kSlatsGap &&
          band->Across(p) >= band->innerRadius - kSlatsGap) {
        if (outsideBand++ == 0) {
          const CVector3 q = p - band->centre;
          first = "frame " + std::to_string(frame) + " at across " + std::to_string(band->Across(p)) + " (" +
                  std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ") inner " +
                  std::to_string(band->innerRadius);
        }
      }
    }
  }
};

// A hamster walks into a wheel or under a swing along the way the thing
// faces, from either side, and out again either way: no point of it passes
// through the band, the stand, the ropes or the seat.
TEST_F(CageDrawingTest, AHamsterWalkingIntoOrOutOfAPlayThingKeepsClearOfIt) {
  for (const int type : kPlayThingTypes) {
    for (int thingFacing = 1; thingFacing <= 4; ++thingFacing) {
      for (const int way : {thingFacing, CRoomNavigator::Opposite(thingFacing)}) {
        for (const bool goingIn : {true, false}) {
          SCOPED_TRACE("type " + std::to_string(type) + " facing " + std::to_string(thingFacing) + ", walking " +
                       std::to_string(way) + (goingIn ? " in" : " out"));
          const GridPos cell = goingIn ? kHouseCell : CRoomNavigator::NeighbourPos(kHouseCell, way);
          const std::string walk = WalkFacing(way);
          CRoom room(0);
          CHamsterFigure* walker = HamsterActingBy(room, type, thingFacing, cell, walk, way);
          ASSERT_NE(walker, nullptr);
          CFigure* thing = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
          thing->SetFrame(0);
          const std::vector<Faces> solids = SolidPartsOf(*thing->GetModel(), type);
          const Band band = BandOf(*thing->GetModel());
          PlayThingClash clash;
          for (int frame = 0; frame < walker->GetMotion()->GetFrameCount(); ++frame) {
            walker->SetFrame(frame);
            clash.Check(PosedVertices(*walker->GetModel(), kHamsterBones).points, solids,
                        type == kWheelType ? &band : nullptr, frame);
          }
          EXPECT_LT(clash.deepest, 2.0f) << "deepest inside the stand, ropes or seat";
          EXPECT_EQ(clash.outsideBand, 0) << "through the band, first " << clash.first;
        }
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// Running and swaying, the hamster stays within the thing all through: in
// the wheel wholly inside the band, on the swing sitting on the seat between
// the ropes.
TEST_F(CageDrawingTest, AHamsterPlayingStaysWithinItsPlayThing) {
  for (const int type : kPlayThingTypes) {
    for (int thingFacing = 1; thingFacing <= 4; ++thingFacing) {
      for (const int way : {thingFacing, CRoomNavigator::Opposite(thingFacing)}) {
        std::string play = type == kWheelType ? "p-spin" : "p-sway";
        for (int digit = 1; digit <= 4; ++digit) {
          if (FacingAfterAction(play + "-" + std::to_string(digit)) == way) {
            play += "-" + std::to_string(digit);
            break;
          }
        }
        SCOPED_TRACE("thing facing " + std::to_string(thingFacing) + ", " + play);
        CRoom room(0);
        CHamsterFigure* player = HamsterActingBy(room, type, thingFacing, kHouseCell, play, way);
        ASSERT_NE(player, nullptr);
        // The room's step hands the hamster's motion to the thing.
        Drawn(room, 0);
        CFigure* thing = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
        PlayThingClash clash;
        float farthestFromSeat = 0.0f;
        int outsideDepth = 0;
        std::string firstOutside;
        for (int frame = 0; frame < player->GetMotion()->GetFrameCount(); ++frame) {
          player->SetFrame(frame);
          thing->SetFrame(frame);
          const Band band = BandOf(*thing->GetModel());
          const std::vector<CVector3> hamster = PosedVertices(*player->GetModel(), kHamsterBones).points;
          clash.Check(hamster, SolidPartsOf(*thing->GetModel(), type), type == kWheelType ? &band : nullptr, frame);
          if (type == kWheelType) {
            // Running across the axle, between the turns in and out, it is
            // wholly within the band's depth too.
            const int frames = player->GetMotion()->GetFrameCount();
            if (frame < frames / 4 || frame >= frames - frames / 4) continue;
            for (const CVector3& p : hamster) {
              if (std::fabs(band.Along(p)) > band.halfDepth && outsideDepth++ == 0) {
                firstOutside = "frame " + std::to_string(frame) + " at " + std::to_string(band.Along(p));
              }
            }
          } else {
            // The seat is the swing's lowest piece; the hamster rests on it.
            std::vector<Faces> swing = PiecesOf(*thing->GetModel(), "play_swing");
            ASSERT_FALSE(swing.empty());
            const auto lowest = [](const Faces& piece) {
              float y = 1e9f;
              for (const auto& face : piece)
                for (const CVector3& c : face) y = std::min(y, c.y);
              return y;
            };
            const Faces& seat = *std::ranges::min_element(swing, {}, lowest);
            float nearest = -1e9f;
            for (const CVector3& p : hamster) nearest = std::max(nearest, ConvexDepth(seat, p));
            farthestFromSeat = std::max(farthestFromSeat, -nearest);
          }
        }
        EXPECT_LT(clash.deepest, 2.0f) << "deepest inside the stand, ropes or seat";
        EXPECT_EQ(clash.outsideBand, 0) << "through the band, first " << clash.first;
        EXPECT_EQ(outsideDepth, 0) << "out of the wheel's face, first " << firstOutside;
        EXPECT_LT(farthestFromSeat, 25.0f) << "above the seat";
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// Where the room's camera shows a point of the room, in the picture's pixels.
struct RoomProjection {
  CCamera camera;
  CTransform view;

  RoomProjection() {
    camera.SetOrthographic(0.155f);
    camera.SetLocal(LookAt(g_RoomEye, g_RoomTarget, 0.0f));
    CTransform world;
    camera.CopyWorld(world);
    view = RigidInverse(world);
  }
  std::pair<int, int> Pixel(const CVector3& p) const {
    ProjectedVertex out;
    const std::int32_t index = 0;
    camera.ProjectIndexed(view, &p, &index, 1, &out);
    return {out.x + 230, out.y + 243};
  }
};

// Whether the line from the point toward the camera passes through the box
// (its corners low and high) shrunk by `inset` on every side.
bool SeenThroughBox(const CVector3& p, const CVector3& low, const CVector3& high, float inset) {
  const CVector3 toEye = Normalized(g_RoomEye - g_RoomTarget);
  float enter = 0.0f, leave = 1e9f;
  const float from[3] = {p.x, p.y, p.z}, dir[3] = {toEye.x, toEye.y, toEye.z};
  const float lo[3] = {low.x + inset, low.y + inset, low.z + inset};
  const float hi[3] = {high.x - inset, high.y - inset, high.z - inset};
  for (int axis = 0; axis < 3; ++axis) {
    const float a = (lo[axis] - from[axis]) / dir[axis], b = (hi[axis] - from[axis]) / dir[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter < leave;
}

// A climber going up to a shelf is drawn as the shelf's plate lets it be
// seen: where the plate lies between it and the camera it is hidden, and
// what has come up over the plate's edge is not cut off. For every facing of
// the ladder, the camera's own two among them.
TEST_F(CageDrawingTest, AClimberIsHiddenByTheShelfItClimbsToWhereTheShelfIsInFront) {
  constexpr int kFloorPlateType = 201;
  const RoomProjection projection;
  for (int digit = 1; digit <= 4; ++digit) {
    const std::string climb = "h-up-" + std::to_string(digit);
    const int facing = FacingAfterAction(climb);
    SCOPED_TRACE(climb);
    const GridPos landing = CRoomNavigator::UpPos(kHouseCell, facing);
    // The cage with the ladder and, for `withShelf`, the landing's plate, its
    // climber (if `climbing`) set to climb.
    struct Cage {
      CRoom room{0};
      CHamsterFigure* climber = nullptr;
    };
    const auto furnish = [&](Cage& cage, bool withShelf, bool climbing) {
      PlaceObject(cage.room, kLadderType, kHouseCell, facing);
      if (withShelf) {
        cage.room.GetGrid().SetFloorAt(landing.x, landing.y, landing.z,
                                       new CRoomObject(kFloorPlateType, landing.x, landing.y, landing.z, 1));
      }
      if (climbing) {
        auto hamster = MakeSampleHamster(cage.room, kSexMale, 1, "a2");
        cage.climber = hamster.get();
        ASSERT_TRUE(cage.room.AddHamster(hamster, -1));
      }
      ASSERT_TRUE(cage.room.Create());
      if (!climbing) return;
      cage.climber->GetBrain()->m_pos = kHouseCell;
      cage.climber->GetBrain()->m_nFacing = facing;
      cage.climber->GetBrain()->m_szAction = climb;
      ASSERT_TRUE(cage.climber->LoadAction(kHouseCell, climb));
    };
    Cage ladder, shelf, climber, climberUnderShelf;
    furnish(ladder, false, false);
    furnish(shelf, true, false);
    furnish(climber, false, true);
    furnish(climberUnderShelf, true, true);
    const platform::Picture16 bareLadder = Drawn(ladder.room, 0);
    const platform::Picture16 bare = Drawn(shelf.room, 0);
    CFigure* plate = shelf.room.GetGrid().GetFloorAt(landing.x, landing.y, landing.z);
    plate->SetFrame(0);
    const std::vector<CVector3> slab = PosedVertices(*plate->GetModel(), {"plate"}).points;
    ASSERT_FALSE(slab.empty());
    CVector3 low = slab[0], high = slab[0];
    for (const CVector3& c : slab) {
      low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
      high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    constexpr float kSure = 12.0f;
    const CVector3 sure{kSure, kSure, kSure};
    int shownThrough = 0, cutOff = 0;
    std::string firstThrough, firstCut;
    const int length = climberUnderShelf.climber->GetMotion()->GetFrameCount();
    for (int frame = 0; frame < length; ++frame) {
      const platform::Picture16 alone = Drawn(climber.room, frame);
      const platform::Picture16 drawn = Drawn(climberUnderShelf.room, frame);
      climberUnderShelf.climber->SetFrame(frame);
      const std::vector<CVector3> points = PosedVertices(*climberUnderShelf.climber->GetModel(), kHamsterBones).points;
      // Pixels where a part that the shelf does not hide is drawn.
      std::set<std::pair<int, int>> seen;
      for (const CVector3& p : points) {
        if (SeenThroughBox(p, low - sure, high + sure, 0.0f) && p.y < high.y) continue;
        const auto [x, y] = projection.Pixel(p);
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) seen.insert({x + dx, y + dy});
      }
      const auto inPicture = [&drawn](int x, int y) { return x >= 0 && y >= 0 && x < drawn.Width() && y < drawn.Height(); };
      for (const CVector3& p : points) {
        const auto [x, y] = projection.Pixel(p);
        if (!inPicture(x, y)) continue;
        const std::string where = "frame " + std::to_string(frame) + " at " + std::to_string(x) + "," + std::to_string(y);
        if (SeenThroughBox(p, low, high, kSure)) {
          // Behind the plate, and nothing of the climber in front of it there.
          if (!seen.count({x, y}) && drawn.At(x, y) != bare.At(x, y) && shownThrough++ == 0) firstThrough = where;
        } else if (p.y > high.y + kSure && !SeenThroughBox(p, low - sure, high + sure, 0.0f)) {
          // Over the plate: drawn where the climber alone is drawn.
          if (alone.At(x, y) != bareLadder.At(x, y) && drawn.At(x, y) == bare.At(x, y) && cutOff++ == 0) firstCut = where;
        }
      }
    }
    EXPECT_EQ(shownThrough, 0) << "shown through the shelf, first " << firstThrough;
    EXPECT_EQ(cutOff, 0) << "cut off by the shelf, first " << firstCut;
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// The sand bath is a tray of sand in a rim, open at the front: a hamster
// walks in and out there and stands, rears, grooms, sniffs, turns and bathes
// inside with no part of it through the rim, sinking at most a little into
// the sand, in every facing of the bath.
TEST_F(CageDrawingTest, AHamsterInTheSandBathKeepsWithinItsRim) {
  constexpr int kSandBathType = 1101;
  constexpr float kIntoSand = 25.0f;
  for (int bathFacing = 1; bathFacing <= 4; ++bathFacing) {
    struct Case {
      std::string action;
      GridPos cell;
    };
    std::vector<Case> cases;
    const GridPos front = CRoomNavigator::NeighbourPos(kHouseCell, CRoomNavigator::Opposite(bathFacing));
    cases.push_back({WalkFacing(bathFacing), kHouseCell});
    cases.push_back({WalkFacing(CRoomNavigator::Opposite(bathFacing)), front});
    for (const char* stem : {"stand", "groom", "rear", "turnl", "turnr", "sniff", "wc"}) {
      for (int digit = 1; digit <= 4; ++digit) cases.push_back({std::string(stem) + "-" + std::to_string(digit), kHouseCell});
    }
    for (const Case& c : cases) {
      SCOPED_TRACE("bath facing " + std::to_string(bathFacing) + ", " + c.action);
      CRoom room(0);
      CHamsterFigure* hamster = HamsterActingBy(room, kSandBathType, bathFacing, c.cell, c.action, FacingAfterAction(c.action));
      ASSERT_NE(hamster, nullptr);
      CFigure* bath = room.GetGrid().GetObjectAt(kHouseCell.x, kHouseCell.y, kHouseCell.z);
      bath->SetFrame(0);
      // The sand lies lower than the rim round it.
      std::vector<Faces> rims = PiecesOf(*bath->GetModel(), "wc");
      const auto top = [](const Faces& piece) {
        float y = -1e9f;
        for (const auto& face : piece)
          for (const CVector3& corner : face) y = std::max(y, corner.y);
        return y;
      };
      ASSERT_GE(rims.size(), 2u);
      const auto lowest = std::ranges::min_element(rims, {}, top);
      const Faces sand = *lowest;
      rims.erase(lowest);
      float intoRim = -1e9f, intoSand = -1e9f;
      for (int frame = 0; frame < hamster->GetMotion()->GetFrameCount(); ++frame) {
        hamster->SetFrame(frame);
        for (const CVector3& p : PosedVertices(*hamster->GetModel(), kHamsterBones).points) {
          for (const Faces& rim : rims) intoRim = std::max(intoRim, ConvexDepth(rim, p));
          intoSand = std::max(intoSand, ConvexDepth(sand, p));
        }
      }
      EXPECT_LT(intoRim, 2.0f) << "into the rim";
      EXPECT_LT(intoSand, kIntoSand) << "into the sand";
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

}  // namespace
