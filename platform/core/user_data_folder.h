#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The user's data folder as the desktop defines it: XDG_DATA_HOME when it is
// an absolute path, otherwise ~/.local/share; nothing when neither is known.
// The folder may not exist yet.
std::optional<std::filesystem::path> UserDataFolder();

}  // namespace platform
