#include "pet/room_sample.h"

#include <span>

#include "pet/behavior_tables.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/object_catalogue.h"
#include "pet/param_limits.h"
#include "pet/room.h"
#include "pet/room_object.h"

namespace {

constexpr int kTray = 1001;
constexpr int kBottle = 901;
constexpr int kHouse = 401;
constexpr int kWheel = 801;
constexpr int kLadder = 301;
constexpr int kFloorPlate = 201;
constexpr int kRock = 601;
constexpr int kWood = 701;

struct Placement {
  int type, x, y, z, facing;
};

// The ladder at (0, 1) climbs towards +y onto the plate at (0, 2, 1); the
// house's door faces the cage's middle; the wheel runs between the floor's
// two front corners, both its open sides onto floor; the bottle in the corner
// opens onto the tray's cell (the ladder beside it turns it a closed side).
constexpr Placement kObjects[] = {
    {kLadder, 0, 1, 0, 1}, {kTray, 1, 2, 0, 1}, {kHouse, 2, 2, 0, 1}, {kWheel, 1, 0, 0, 2}, {kBottle, 0, 2, 0, 4},
};
constexpr Placement kFloors[] = {{kFloorPlate, 0, 2, 1, 1}};
// The upper ladder at (1, 2, 1) climbs towards +x onto the plate at (2, 2, 2).
constexpr Placement kUpperObjects[] = {{kLadder, 1, 2, 1, 2}};
constexpr Placement kUpperFloors[] = {{kFloorPlate, 1, 2, 1, 1}, {kFloorPlate, 2, 2, 2, 1}};

// The row y = 1 holds the tray and two free cells; the other rows are wood
// and rock.
constexpr Placement kCloseQuarters[] = {
    {kWood, 0, 0, 0, 1}, {kRock, 1, 0, 0, 1}, {kWood, 2, 0, 0, 1}, {kTray, 0, 1, 0, 1},
    {kRock, 0, 2, 0, 1}, {kWood, 1, 2, 0, 1}, {kRock, 2, 2, 0, 1},
};

void PlaceAll(CCellGrid& grid, std::span<const Placement> objects, std::span<const Placement> floors) {
  for (const Placement& p : objects) {
    grid.RemoveObjectAt(p.x, p.y, p.z);
    auto* object = new CRoomObject(p.type, p.x, p.y, p.z, p.facing);
    if (p.type == kTray) object->FillFood();
    grid.SetObjectAt(p.x, p.y, p.z, object);
  }
  for (const Placement& p : floors) {
    grid.RemoveFloorAt(p.x, p.y, p.z);
    grid.SetFloorAt(p.x, p.y, p.z, new CRoomObject(p.type, p.x, p.y, p.z, p.facing));
  }
}

}  // namespace

bool LoadCageWorldTables() {
  const bool limits = LoadMaxMinTable();
  const bool common = LoadCommonActions();
  const bool pair = LoadPairActions();
  const bool sound = LoadSoundTable();
  return limits && common && pair && sound && FillObjectCatalogue() > 0;
}

void FurnishSampleCage(CRoom& room) { PlaceAll(room.GetGrid(), kObjects, kFloors); }

void AddUpperShelves(CRoom& room) { PlaceAll(room.GetGrid(), kUpperObjects, kUpperFloors); }

void FurnishCloseQuarters(CRoom& room) {
  CCellGrid& grid = room.GetGrid();
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      for (int z = 0; z < kGridSide; ++z) {
        grid.RemoveObjectAt(x, y, z);
        grid.RemoveFloorAt(x, y, z);
      }
    }
  }
  PlaceAll(grid, kCloseQuarters, {});
}

std::unique_ptr<CHamsterFigure> MakeSampleHamster(const CRoom& room, int sex, int character, const char* coat) {
  auto hamster = std::make_unique<CHamsterFigure>();
  CHamsterRecord& record = hamster->GetRecord();
  record.SetSex(sex);
  record.SetCharacter(character);
  record.SetTexture(coat);
  record.SetCage(room.GetCage());
  record.InitProperties();
  return hamster;
}

void AddSampleHamsters(CRoom& room) {
  auto male = MakeSampleHamster(room, kSexMale, 1, "a2");
  auto female = MakeSampleHamster(room, kSexFemale, 6, "c3");
  room.AddHamster(male, -1);
  room.AddHamster(female, -1);
}

CRoom* SampleRoomsSanitation::Find(int cage) const {
  for (const auto& room : m_rooms) {
    if (room->GetCage() == cage) return room.get();
  }
  return nullptr;
}

int SampleRoomsSanitation::GetSanitation(int cage) const {
  const CRoom* room = Find(cage);
  return room ? room->GetSanitation() : 0;
}

void SampleRoomsSanitation::SetSanitation(int cage, int value) {
  if (CRoom* room = Find(cage)) room->SetSanitation(value);
}

SampleCage::SampleCage(int count) {
  SetProgramCageSanitation(&m_sanitation);
  for (int cage = 0; cage < count; ++cage) {
    m_rooms.push_back(std::make_unique<CRoom>(cage));
    FurnishSampleCage(*m_rooms.back());
    AddSampleHamsters(*m_rooms.back());
  }
}

SampleCage::~SampleCage() { SetProgramCageSanitation(nullptr); }
