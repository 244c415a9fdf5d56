#pragma once
// The game folder a bench reads: the one COZUMO_GAME_DIR names, else the
// build's own beside the bench programs.
#include <cstdlib>
#include <filesystem>

#include "platform/core/game_path.h"

inline std::filesystem::path BenchGameFolder()
{
    if (const char* folder = std::getenv("COZUMO_GAME_DIR"))
        return folder;
    return platform::GamePath::ProgramFolder().parent_path() / "Cozumo";
}
