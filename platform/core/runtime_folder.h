#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's private runtime folder for locks and sockets: XDG_RUNTIME_DIR
// when it names a folder that only this user can enter, otherwise a folder
// of our own under the temp folder, made with mode 0700. Nothing when no
// such folder can be had (a folder of that name owned by someone else, or
// open to others, is never used).
std::optional<std::filesystem::path> RuntimeFolder();

// A name safe to use as one file name: letters, digits, '-', '_' and '.'
// stay, anything else becomes '_'; a leading point becomes '_' too.
std::string SafeFileName(std::string_view name);

}  // namespace platform
