#include "game/rules/hamster_export.h"

#include <system_error>

#include "game/rules/game_folders.h"
#include "pet/folders.h"
#include "pet/hamster_record.h"
#include "pet/message_box.h"
#include "platform/core/file_dialogs.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

namespace fs = std::filesystem;

constexpr platform::MessageStyle kRetryCancel = platform::kButtonsRetryCancel | platform::kIconExclamation;

std::optional<fs::path> ChooseTarget() {
  platform::FileDialogRequest request;
  request.title = std::string(platform::kMessageCaption);
  request.filters = {{"Hamster Files(*.pip)", {"*.pip"}}};
  request.defaultSuffix = "pip";
  return platform::ProgramFileDialogs().ChooseSaveFile(request);
}

// The chosen folder is there (a removable disk may not be); Retry looks
// again.
bool FolderReady(const fs::path& folder) {
  while (!platform::Files::IsFolder(folder)) {
    if (MessageBoxId(kStrDiskNotReady, kRetryCancel) != platform::kAnswerRetry) return false;
  }
  return true;
}

bool HasRoom(const fs::path& folder, const ExportDisk& disk) {
  const std::optional<std::uint64_t> free = disk.FreeSpace(folder);
  if (free && *free >= kMinFreeBytes) return true;
  MessageBoxId(kStrDiskFull, platform::kButtonsOk | platform::kIconExclamation);
  return false;
}

}  // namespace

std::optional<std::uint64_t> ExportDisk::FreeSpace(const fs::path& folder) const {
  return platform::Files::FreeSpace(folder);
}

bool ExportDisk::IsWritable(const fs::path& folder) const { return platform::Files::IsWritable(folder); }

bool ExportDisk::Copy(const fs::path& from, const fs::path& to) const { return platform::Files::Copy(from, to); }

bool IsDiskWritable(const fs::path& folder, const ExportDisk& disk) {
  while (!disk.IsWritable(folder)) {
    if (MessageBoxId(kStrDiskReadOnly, kRetryCancel) != platform::kAnswerRetry) return false;
  }
  return true;
}

bool SendHamsterToFile(const CHamsterRecord& record, const ExportDisk& disk) {
  const std::optional<fs::path> chosen = ChooseTarget();
  if (!chosen) return false;
  std::error_code error;
  const fs::path target = fs::absolute(*chosen, error);
  // The game's own folders hold its hamsters, not copies of them.
  if (error || !target.has_filename() || IsInsideGameFolders(target)) {
    MessageBoxId(kStrSaveFailed, platform::kButtonsOk | platform::kIconExclamation);
    return false;
  }
  const fs::path folder = target.parent_path();
  if (!FolderReady(folder) || !IsDiskWritable(folder, disk) || !HasRoom(folder, disk)) return false;

  // The file gets the hamster as it is now (a new name, today's values); a
  // record that cannot be written has been reported by the writer.
  if (!record.Save()) return false;
  const std::string ownFolder = HamsterFolderPath(record.GetFolder());
  const fs::path source = platform::GamePath::Resolve(ownFolder + "\\hamster.dat");
  if (!disk.Copy(source, target)) {
    MessageBoxId(kStrSaveFailed, platform::kButtonsOk | platform::kIconExclamation);
    return false;
  }
  // Only a hamster whose record is gone has left: otherwise the copy goes
  // again, so there are never two of it.
  if (!platform::Files::RemoveFile(source)) {
    platform::Files::RemoveFile(target);
    MessageBoxId(kStrSaveFailed, platform::kButtonsOk | platform::kIconExclamation);
    return false;
  }
  // A folder left behind holds no hamster; its letter stays taken until it
  // is gone.
  DeleteFolder(ownFolder + "\\");
  return true;
}

bool SendHamsterToFile(const CHamsterRecord& record) { return SendHamsterToFile(record, ExportDisk()); }
