#pragma once

// Starts the desktop's screen saver while the character runs, once the
// display server's screen-saver time-out has passed without user input; any
// input restarts the time-out, and after the saver has started the next input
// arms the watch again. The shell looks in about once a second (Poll).

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {
class Clock;
class IdleSource;
class Processes;
}  // namespace platform

// The desktop's own tool that starts its screen saver, and its argument.
inline constexpr char kScreenSaverTool[] = "xdg-screensaver";
inline constexpr char kScreenSaverActivate[] = "activate";

class CScreenSaverWatcher {
public:
    CScreenSaverWatcher(platform::IdleSource& idle, platform::Clock& clock, platform::Processes& processes);

    // Watches from now, starting `tool` (an absolute path) with the one
    // argument "activate" at each time-out. False, and off, without a tool or
    // when the display server cannot tell the idle time.
    bool Start(const std::optional<std::filesystem::path>& tool);
    void Stop() { m_bStarted = false; }
    void Poll();

    bool IsStarted() const { return m_bStarted; }
    // The time-out runs (false from the saver's start to the next input).
    bool IsRunning() const { return m_bStarted && m_bRunning; }

private:
    platform::IdleSource& m_idle;
    platform::Clock& m_clock;
    platform::Processes& m_processes;
    std::filesystem::path m_tool;
    bool m_bStarted = false;
    bool m_bRunning = false;
    // The time-out counts from the latest of this and the last input: the
    // watch's start, then each input, then the saver's start.
    std::uint32_t m_since = 0;
};
