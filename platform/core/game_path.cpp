/*
 * Converts the game's backslashed paths by text alone; the disk is consulted only to find the
 * running executable. The two-argument Resolve does the conversion, and the one-argument form
 * calls it with the program folder, then moves results under "rooms" to the player's data folder
 * if one is set. Both folders are unlocked statics, so a setter must not run while another thread
 * resolves.
 */
#include "platform/core/game_path.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FolderOfRunningProgram()
{
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error && exe.has_parent_path()) return exe.parent_path();
    return fs::current_path(error);
}

fs::path& ProgramFolderStorage()
{
    static fs::path folder = FolderOfRunningProgram();
    return folder;
}

fs::path& PlayerDataStorage()
{
    static fs::path folder;
    return folder;
}

bool EndsWithExe(const std::string& text)
{
    // A bare ".exe" does not count, so stripping the ending never leaves an empty text.
    if (text.size() <= 4) return false;
    std::string tail = text.substr(text.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return tail == ".exe";
}

}  // namespace

fs::path GamePath::Resolve(std::string_view systemPath)
{
    const fs::path inProgram = Resolve(systemPath, ProgramFolder());
    if (PlayerDataStorage().empty()) return inProgram;
    // With program folder /opt/g and data folder /home/d, ".\rooms\a\x.dat" becomes
    // /opt/g/rooms/a/x.dat, then rooms/a/x.dat, then /home/d/rooms/a/x.dat. Comparing the whole
    // first component keeps "rooms2" in the program folder.
    const fs::path relative = inProgram.lexically_relative(ProgramFolder().lexically_normal());
    if (relative.empty() || *relative.begin() != "rooms") return inProgram;
    return (PlayerDataStorage() / relative).lexically_normal();
}

fs::path GamePath::Resolve(std::string_view systemPath, const fs::path& baseFolder)
{
    std::string text(systemPath);
    std::replace(text.begin(), text.end(), '\\', '/');
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (EndsWithExe(text)) text.resize(text.size() - 4);
    fs::path path(text);
    if (path.is_absolute()) return path.lexically_normal();
    return (baseFolder / path).lexically_normal();
}

const fs::path& GamePath::ProgramFolder() { return ProgramFolderStorage(); }

void GamePath::SetProgramFolder(fs::path folder) { ProgramFolderStorage() = std::move(folder); }

fs::path GamePath::PlayerDataFolder() { return PlayerDataStorage().empty() ? ProgramFolder() : PlayerDataStorage(); }

void GamePath::SetPlayerDataFolder(fs::path folder) { PlayerDataStorage() = std::move(folder); }

}  // namespace platform
