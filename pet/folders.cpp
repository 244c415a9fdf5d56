/*
 * Checks, creates and deletes files and folders named by game paths, resolving each path before
 * the disk is touched. Deletion is kept narrow: the path is reduced to an id letter, and the
 * target is built anew from that letter.
 */
#include "pet/folders.h"

#include "pet/message_box.h"
#include "pet/string_table.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr std::string_view kRoomsFolder = ".\\rooms\\";

}  // namespace

bool FileExists(const std::string& path, bool report) {
  if (!path.empty() && platform::Files::Exists(platform::GamePath::Resolve(path))) return true;
  if (report) MessageBoxStr(FormatWithPath(kFileNotFoundText, path), platform::kButtonsOk);
  return false;
}

bool CreateDirectories(const std::string& path) {
  if (path.empty()) return true;
  return platform::Files::CreateFolders(platform::GamePath::Resolve(path));
}

bool IsHamsterIdLetter(const std::string& id) {
  // The length is tested first, so id[0] is read only when there is exactly one character.
  return id.size() == 1 && StringTableText(kStrHamsterIdLetters).find(id[0]) != std::string::npos;
}

std::string HamsterFolderPath(const std::string& id) { return std::string(kRoomsFolder) + id; }

bool DeleteFolder(const std::string& path) {
  std::string id = path;
  if (!id.empty() && id.back() == '\\') id.pop_back();
  // ".\rooms\a\" has become ".\rooms\a" and leaves "a". ".\rooms\" alone has lost its backslash
  // and fails here, while ".\rooms\a\b" leaves "a\b", which is too long for an id.
  if (id.compare(0, kRoomsFolder.size(), kRoomsFolder) != 0) return false;
  id.erase(0, kRoomsFolder.size());
  if (!IsHamsterIdLetter(id)) return false;
  return platform::Files::DeleteFolderTree(platform::GamePath::Resolve(HamsterFolderPath(id)),
                                           platform::GamePath::Resolve(kRoomsFolder), platform::DotEntries::Keep);
}
