#pragma once

// A hamster leaves the game as a file (*.pip, the bytes of its hamster.dat)
// in a folder the player chooses. The record is saved first, the file is
// written beside its target and renamed into place, and only then do the
// hamster's own file and folder go: a failure at any step leaves the hamster
// in the game and no file, a success leaves the file alone.

#include <cstdint>
#include <filesystem>
#include <optional>

class CHamsterRecord;

// "磁片未就緒。" (Retry, Cancel)
inline constexpr int kStrDiskNotReady = 2181;
// "磁片已經滿了。"
inline constexpr int kStrDiskFull = 2184;
// "請讓磁片保持可以儲存的狀態。" (Retry, Cancel)
inline constexpr int kStrDiskReadOnly = 2187;
// "儲存失敗。"
inline constexpr int kStrSaveFailed = 2190;
// Less than this free in the chosen folder is a full disk.
inline constexpr std::uint64_t kMinFreeBytes = 1024;

// What the export asks of the file system; tests put a full disk or a failing
// copy behind it.
class ExportDisk {
 public:
  virtual ~ExportDisk() = default;
  virtual std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& folder) const;
  virtual bool IsWritable(const std::filesystem::path& folder) const;
  // Through a temp file beside the target and a rename.
  virtual bool Copy(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

// A file can be made in the folder; while not, the player is asked (2187)
// and Retry tries the whole probe again. False after Cancel.
bool IsDiskWritable(const std::filesystem::path& folder, const ExportDisk& disk);

// Asks for the file in the save file dialog and writes the hamster there. True
// when the file is written and the hamster's folder is gone: the caller then
// takes the hamster out of the game. False (the player was told, or
// cancelled) leaves the hamster as it was and no new file.
bool SendHamsterToFile(const CHamsterRecord& record, const ExportDisk& disk);
bool SendHamsterToFile(const CHamsterRecord& record);
