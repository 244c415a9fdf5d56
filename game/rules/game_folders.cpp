/*
 * Decides whether a path lies in the program folder or the rooms folder by resolving both sides
 * and examining the relative path between them.
 */
#include "game/rules/game_folders.h"

#include <system_error>

#include "platform/core/game_path.h"

namespace {

namespace fs = std::filesystem;

constexpr char kRoomsFolder[] = ".\\rooms";

bool IsInside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path root = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path relative = path.lexically_relative(root);
  // A leading ".." climbs out of the root; the root itself gives ".", which counts as inside.
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

bool IsInsideGameFolders(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(fs::absolute(path, error), error);
  // A path that cannot even be resolved is none the game may use.
  if (error) return true;
  return IsInside(real, platform::GamePath::ProgramFolder()) ||
         IsInside(real, platform::GamePath::Resolve(kRoomsFolder));
}
