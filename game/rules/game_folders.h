#pragma once

// The game's own folders (the program folder and the player's rooms/): no
// hamster file is taken in from there, and none is written there.

#include <filesystem>

// The path, with links resolved as far as it exists, lies in one of them.
bool IsInsideGameFolders(const std::filesystem::path& path);
