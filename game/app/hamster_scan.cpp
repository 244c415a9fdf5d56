#include "game/app/hamster_scan.h"

#include <algorithm>
#include <memory>

#include "game/app/room_table.h"
#include "game/rules/cage_board.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/string_table.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr const char* kRoomsFolder = ".\\rooms\\";

// Moves the folder to the first free "<name>.bad", "<name>.bad1", ...; the
// scan skips names with a point, so it is never read again.
bool SetAside(const std::filesystem::path& rooms, const std::string& name) {
  for (int n = 0; n < 100; ++n) {
    const std::filesystem::path target = rooms / (name + ".bad" + (n == 0 ? "" : std::to_string(n)));
    if (!platform::Files::Exists(target)) return platform::Files::Rename(rooms / name, target);
  }
  return false;
}

// Only as many wait as the waiting row takes and the game's sixteen allow;
// the rest stay on disk as they are.
void KeepWhatTheGameHolds(HamsterScanResult& result, int caged) {
  const auto room = static_cast<std::size_t>(std::max(0, std::min(kWaitingRowSize, kMaxHamstersInGame - caged)));
  for (std::size_t i = room; i < result.unhoused.size(); ++i) {
    result.keptOnDisk.push_back(result.unhoused[i]->GetRecord().GetFolder());
  }
  if (result.unhoused.size() <= room) return;
  result.unhoused.resize(room);
  result.gameFull = true;
}

}  // namespace

HamsterScanResult::HamsterScanResult() = default;
HamsterScanResult::~HamsterScanResult() = default;
HamsterScanResult::HamsterScanResult(HamsterScanResult&&) noexcept = default;
HamsterScanResult& HamsterScanResult::operator=(HamsterScanResult&&) noexcept = default;

HamsterScanResult LoadHamsters(CRoomTable& rooms) {
  HamsterScanResult result;
  const std::filesystem::path folder = platform::GamePath::Resolve(kRoomsFolder);
  const auto entries = platform::Files::List(folder);
  if (!entries) return result;
  std::vector<std::string> damaged;
  for (const platform::FolderEntry& entry : *entries) {
    if (!entry.isFolder || !IsHamsterIdLetter(entry.name)) continue;
    auto hamster = std::make_unique<CHamsterFigure>();
    CHamsterRecord& record = hamster->GetRecord();
    record.SetFolder(entry.name);
    switch (record.Read()) {
      case RecordRead::Read: {
        CRoom* room = rooms.GetRoom(record.GetCageIndex());
        // One never named was never placed by the player either (a grown
        // baby when the game ended): it waits for its name.
        const bool named = !record.GetName().empty();
        if (room != nullptr && named && room->AddHamster(hamster, -1)) {
          ++result.loaded;
        } else if (room != nullptr) {
          result.unhoused.push_back(std::move(hamster));
        } else {
          result.keptOnDisk.push_back(entry.name);
        }
        break;
      }
      case RecordRead::CageOutOfRange:
        result.keptOnDisk.push_back(entry.name);
        break;
      case RecordRead::Damaged:
        damaged.push_back(HamsterFolderPath(entry.name) + "\\hamster.dat");
        [[fallthrough]];
      case RecordRead::Missing:
        if (SetAside(folder, entry.name)) result.setAside.push_back(entry.name);
        break;
    }
  }
  KeepWhatTheGameHolds(result, rooms.CountHamsters());
  ReportFilesOnce(kFileDamagedText, damaged);
  return result;
}
