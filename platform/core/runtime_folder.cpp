/*
 * Picks a folder only this user can enter, and turns free text into a single file name to use
 * inside it. Both folder candidates must pass IsPrivateFolder.
 */
#include "platform/core/runtime_folder.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsPrivateFolder(const std::filesystem::path& folder)
{
    // lstat does not follow links, so a symbolic link fails the folder test even when its target
    // would pass.
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

std::optional<std::filesystem::path> RuntimeFolder()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg == '/' && IsPrivateFolder(xdg)) return std::filesystem::path(xdg);

    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    std::filesystem::path own = temp / ("cozumo-" + std::to_string(::getuid()));
    // An existing folder is no error, as an earlier run may have made it; the check below decides
    // whether it can be used.
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!IsPrivateFolder(own)) return std::nullopt;
    return own;
}

std::string SafeFileName(std::string_view name)
{
    std::string safe(name);
    for (char& c : safe) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.';
        if (!keep) c = '_';
    }
    // With this, "../a" becomes ".._a" and then "_._a".
    if (!safe.empty() && safe.front() == '.') safe.front() = '_';
    return safe;
}

}  // namespace platform
