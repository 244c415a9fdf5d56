#include "game/rules/hamster_import.h"

#include <optional>
#include <system_error>

#include "game/rules/cage_board.h"
#include "game/rules/game_folders.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_id.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "platform/core/archive.h"
#include "platform/core/file_dialogs.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLoadErrorText[] = "load error";
constexpr int kStrNoRoomInGame = 2182;
constexpr char kRoomsFolder[] = ".\\rooms";
constexpr char kCoatFolder[] = ".\\3d\\hamster\\";
// A record is well under a hundred bytes; nothing much bigger is read.
constexpr std::uintmax_t kMaxFileBytes = 4096;
// Six full-width or twelve half-width characters, in UTF-8 bytes.
constexpr std::size_t kMaxNameBytes = 36;
constexpr int kMinCharacter = 1;
constexpr int kMaxCharacter = 10;
constexpr int kFemale = 0;
constexpr int kMale = 1;
constexpr int kMother = 2;

// The record's bytes end where its last field does: anything after it is
// not a hamster file's.
bool SpansWholeRecord(const std::string& bytes) {
  platform::ArchiveReader in(bytes);
  in.ReadBytes(2 * 4);  // vitality, sex
  in.ReadString();      // name
  in.ReadBytes(9 * 4);  // coat .. cage
  in.ReadString();      // folder
  in.ReadBytes(4);      // birth
  in.ReadString();      // texture stem
  return !in.Failed() && in.AtEnd();
}

// A sound record, its parameters within their limits; a mother without her
// babies is a female again.
bool ParseRecord(const std::string& bytes, CHamsterRecord& record) {
  if (!SpansWholeRecord(bytes) || !record.FromBytes(bytes)) return false;
  if (record.GetName().size() > kMaxNameBytes) return false;
  if (record.GetCharacter() < kMinCharacter || record.GetCharacter() > kMaxCharacter) return false;
  if (record.GetSex() != kFemale && record.GetSex() != kMale && record.GetSex() != kMother) return false;
  if (record.GetSex() == kMother) record.SetSex(kFemale);
  if (!platform::Files::Exists(platform::GamePath::Resolve(kCoatFolder + record.GetTextureFile()))) return false;
  record.SetIntimacy(record.GetIntimacy());
  record.SetHunger(record.GetHunger());
  record.SetMotion(record.GetMotion());
  record.SetStress(record.GetStress());
  record.SetHealth(record.GetHealth());
  record.SetParam400(record.GetParam400());
  return true;
}

std::optional<std::string> ReadSource(const fs::path& source) {
  std::error_code error;
  const fs::path real = fs::canonical(source, error);
  if (error || !fs::is_regular_file(real, error)) return std::nullopt;
  // The game's own files are never taken in as a new hamster.
  if (IsInsideGameFolders(real)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(real, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  return platform::Files::ReadFile(real);
}

// A folder of its own under rooms/, made by this import (never one that was
// there, nor a link).
bool MakeNewFolder(const std::string& id) {
  const fs::path rooms = platform::GamePath::Resolve(kRoomsFolder);
  if (!platform::Files::CreateFolders(rooms)) return false;
  const fs::path folder = platform::GamePath::Resolve(HamsterFolderPath(id));
  std::error_code error;
  if (!fs::create_directory(folder, error) || error) return false;
  return fs::symlink_status(folder, error).type() == fs::file_type::directory;
}

}  // namespace

std::unique_ptr<CHamsterFigure> ImportHamsterFile(const fs::path& source,
                                                  const std::vector<std::string>& foldersInUse) {
  const std::optional<std::string> bytes = ReadSource(source);
  if (!bytes) {
    MessageBoxText(kLoadErrorText, platform::kButtonsOk);
    return nullptr;
  }
  auto hamster = std::make_unique<CHamsterFigure>();
  CHamsterRecord& record = hamster->GetRecord();
  if (!ParseRecord(*bytes, record)) {
    ReportFileDamaged(source.string());
    return nullptr;
  }
  const std::string id = MakeHamsterId(foldersInUse);
  if (id.empty()) {
    MessageBoxId(kStrNoRoomInGame, platform::kButtonsOk);
    return nullptr;
  }
  if (!MakeNewFolder(id)) {
    MessageBoxText(kLoadErrorText, platform::kButtonsOk);
    return nullptr;
  }
  record.SetFolder(id);
  // A record that cannot be written has been reported by the writer.
  if (!record.Save()) {
    DeleteFolder(HamsterFolderPath(id));
    return nullptr;
  }
  return hamster;
}

bool ImportIntoWaitingRow(CageBoard& board) {
  if (!board.CheckImportRoom()) return false;
  platform::FileDialogRequest request;
  request.title = std::string(platform::kMessageCaption);
  request.filters = {{"Hamster Files(*.pip)", {"*.pip"}}};
  const std::optional<fs::path> file = platform::ProgramFileDialogs().ChooseOpenFile(request);
  if (!file) return false;
  std::vector<std::string> folders = board.FoldersInUse();
  for (std::string& folder : HamsterFoldersInUse()) folders.push_back(std::move(folder));
  std::unique_ptr<CHamsterFigure> hamster = ImportHamsterFile(*file, folders);
  return hamster && board.AddWaiting(hamster);
}
