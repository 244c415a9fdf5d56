#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The one place that knows how the system's paths (".\dat\x.qd",
// ".\sl\pip.exe", "rooms\a\hamster.dat") map to this layout: backslashes
// become folder separators, a final ".exe" goes, and a relative path is
// resolved against the program folder (or a base folder the caller names,
// such as the folder of a definition file). An absolute path stays as it is.
class GamePath {
public:
    static std::filesystem::path Resolve(std::string_view systemPath);
    static std::filesystem::path Resolve(std::string_view systemPath, const std::filesystem::path& baseFolder);

    // The folder the program runs from (by default the one holding the
    // running executable); tests point it at a folder of their own.
    static const std::filesystem::path& ProgramFolder();
    static void SetProgramFolder(std::filesystem::path folder);

    // Where the player's data (the "rooms" folder and everything in it)
    // lives: the program folder, unless the program sets another one because
    // its own folder cannot be written (an installed copy). Only the first
    // form of Resolve follows it. An empty folder puts the program folder back.
    static std::filesystem::path PlayerDataFolder();
    static void SetPlayerDataFolder(std::filesystem::path folder);
};

}  // namespace platform
