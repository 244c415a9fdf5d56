/*
 * Picks the user's data folder from the environment, passing over any variable that is unset,
 * empty or relative, and creates nothing.
 */
#include "platform/core/user_data_folder.h"

#include <cstdlib>

namespace platform {

std::optional<std::filesystem::path> UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

}  // namespace platform
