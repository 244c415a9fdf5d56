#pragma once

// The key plug-in's key file: user bindings of a key (with a modifier) to an
// action the character performs, and the lines that turn the speed and the
// size keys on. Plain C++: the plug-in links nothing of the host.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The actions of the built-in Ctrl shortcuts.
inline constexpr std::string_view kActionSizeLarge = "SIZE_LL";
inline constexpr std::string_view kActionSizeMiddle = "SIZE_MM";
inline constexpr std::string_view kActionSizeSmall = "SIZE_SS";
inline constexpr std::string_view kActionFaster = "SPEED_F";
inline constexpr std::string_view kActionNormalSpeed = "SPEED_N";
inline constexpr std::string_view kActionSlower = "SPEED_W";
inline constexpr std::string_view kActionQuit = "QUIT";

struct KeyBinding {
    int modifier = 3;  // 0 Ctrl, 1 Shift, 2 Alt, 3 none
    std::string action;
};

struct KeyFile {
    std::map<unsigned, KeyBinding> bindings;  // by virtual-key code
    bool speedKeys = false;
    bool sizeKeys = false;
};

struct KeyFileResult {
    bool ok = false;
    std::string message;  // shown to the user, also when ok
    KeyFile keys;         // empty unless ok
};

// Reads the file and adds the built-in Ctrl shortcuts. A file that cannot be
// read, a damaged line or a key bound twice fail with no user bindings; a
// user key on a built-in shortcut in use drops the user bindings and goes on.
KeyFileResult ReadKeyFile(const std::filesystem::path& path);
