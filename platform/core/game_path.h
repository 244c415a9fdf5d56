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
};

}  // namespace platform
