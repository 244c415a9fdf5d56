#pragma once

#include <string_view>

namespace platform {

// Names the programs find each other by (lock and window-channel names).
//
// The game at start:  SingleInstance lock(kGameInstanceLock, 100);
//   when !lock.Held(): sleep 1000 ms, then WindowChannel::SendRaise(kGameWindowTitle),
//   and when no listener was found, message 2206; the game then ends.
// The running game listens under kGameWindowTitle for Raise; the desktop
// program listens under kDesktopWindowTitle for Close, which the game (and a
// newer desktop program) sends with WindowChannel::SendClose.
inline constexpr std::string_view kGameInstanceLock = "ZRIdentificationMutex";
inline constexpr std::string_view kGameWindowTitle = "Pelliwink";
inline constexpr std::string_view kDesktopWindowTitle = "ZRIdentificationWindow";

}  // namespace platform
