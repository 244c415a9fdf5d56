// A saved game for the end-to-end runs and the benchmark: furnished cages
// with two hamsters each, written into a game folder's rooms/ as the game
// itself writes them; and the list of the hamsters a game folder holds.
//
//   saved_game write GAME_FOLDER CAGES [BABIES]   cages 0..CAGES-1, furnished, two hamsters each;
//                                                 cage 0 with BABIES babies old enough to grow up
//   saved_game list GAME_FOLDER          one line per hamster (folder, cage, name),
//                                        then one per cage (its sanitation)
//   saved_game stock GAME_FOLDER         one line per object type of the catalogue
//                                        (type, name, stock as StoreInfo.dat holds it)
//   saved_game objects GAME_FOLDER CAGE  one line per placed object and floor plate
//                                        of the cage's room file (type x y z facing)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_id.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_sample.h"
#include "pet/store_info.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr std::int64_t kAgeSeconds = 20 * 24 * 3600;
constexpr std::int64_t kGrownBabySeconds = 3 * 24 * 3600;

int Write(int cages, int babies) {
  if (!LoadCageWorldTables()) {
    std::fprintf(stderr, "saved_game: the game folder's tables cannot be read\n");
    return 1;
  }
  std::vector<std::string> folders;
  for (int cage = 0; cage < cages; ++cage) {
    CRoom room(cage);
    FurnishSampleCage(room);
    const struct {
      int sex, character;
      const char* coat;
    } pair[] = {{1, 1, "a2"}, {0, 6, "c3"}};
    for (const auto& p : pair) {
      auto hamster = MakeSampleHamster(room, p.sex, p.character, p.coat);
      CHamsterRecord& record = hamster->GetRecord();
      const std::string id = MakeHamsterId(folders);
      folders.push_back(id);
      record.SetFolder(id);
      record.SetName("Hamu" + std::to_string(folders.size()));
      record.SetBirth(platform::ProgramClock().Now() - kAgeSeconds);
      if (!CreateDirectories(HamsterFolderPath(id)) || !record.Save()) return 1;
      room.AddHamster(hamster, -1);
    }
    for (int baby = 0; cage == 0 && baby < babies; ++baby) {
      room.AddBaby(platform::ProgramClock().Now() - kGrownBabySeconds, baby % 3);
    }
    if (!room.Save()) return 1;
  }
  return 0;
}

int List() {
  if (!LoadCageWorldTables()) return 1;
  const auto entries = platform::Files::List(platform::GamePath::Resolve(".\\rooms\\"));
  if (!entries) return 1;
  for (const platform::FolderEntry& entry : *entries) {
    if (!entry.isFolder || !IsHamsterIdLetter(entry.name)) continue;
    CHamsterRecord record;
    record.SetFolder(entry.name);
    if (record.Read() != RecordRead::Read) continue;
    std::printf("%s %d %s\n", entry.name.c_str(), record.GetCageIndex(), record.GetName().c_str());
  }
  for (int cage = 0; cage < kRoomCount; ++cage) {
    CRoom room(cage);
    if (room.Load()) std::printf("cage %d sanitation %d\n", cage, room.GetSanitation());
  }
  return 0;
}

int Stock() {
  if (!LoadCageWorldTables()) return 1;
  // No file yet: every stock is the catalogue's own start.
  LoadStoreInfo();
  for (const ObjectTypeEntry& entry : g_ObjectTypes) {
    if (entry.m_nType != 0) std::printf("%d %s %d\n", entry.m_nType, entry.m_strBaseName.c_str(), entry.m_nStock);
  }
  return 0;
}

int Objects(int cage) {
  if (!LoadCageWorldTables()) return 1;
  CRoom room(cage);
  if (!room.Load()) return 1;
  const CCellGrid& grid = room.GetGrid();
  for (int z = 0; z < kGridSide; ++z) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        for (const CFigure* figure : {grid.GetObjectAt(x, y, z), grid.GetFloorAt(x, y, z)}) {
          if (figure != nullptr) std::printf("%d %d %d %d %d\n", figure->m_nType, x, y, z, figure->m_nFacing);
        }
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "write" && (argc == 4 || argc == 5)) {
    platform::GamePath::SetProgramFolder(argv[2]);
    return Write(std::atoi(argv[3]), argc == 5 ? std::atoi(argv[4]) : 0);
  }
  if (command == "list" && argc == 3) {
    platform::GamePath::SetProgramFolder(argv[2]);
    return List();
  }
  if (command == "stock" && argc == 3) {
    platform::GamePath::SetProgramFolder(argv[2]);
    return Stock();
  }
  if (command == "objects" && argc == 4) {
    platform::GamePath::SetProgramFolder(argv[2]);
    return Objects(std::atoi(argv[3]));
  }
  std::fprintf(stderr,
               "usage: saved_game write GAME_FOLDER CAGES [BABIES] | saved_game list GAME_FOLDER | "
               "saved_game stock GAME_FOLDER | saved_game objects GAME_FOLDER CAGE\n");
  return 2;
}
