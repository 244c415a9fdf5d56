#pragma once

// How long the user has left the keyboard and the mouse alone, and after how
// long the desktop wants its screen saver: asked of the display server, behind
// a seam so that tests script both.

#include <cstdint>
#include <optional>

namespace platform {

class Clock;

class IdleSource {
public:
    virtual ~IdleSource() = default;

    // Milliseconds since the user's last input anywhere on the desktop;
    // nothing when the display server cannot tell.
    virtual std::optional<std::uint32_t> IdleMilliseconds() = 0;
    // The screen saver's time-out in seconds; 0 when screen saving is off.
    virtual int TimeoutSeconds() = 0;
};

// A backend for tests: input happens when the test says so, on its clock.
class ScriptedIdleSource final : public IdleSource {
public:
    // The last input is the clock's moment of construction.
    explicit ScriptedIdleSource(const Clock& clock);

    std::optional<std::uint32_t> IdleMilliseconds() override;
    int TimeoutSeconds() override { return m_timeoutSeconds; }

    void Input();
    void SetTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    // A display server without the means to tell the idle time.
    void SetAvailable(bool available) { m_available = available; }

private:
    const Clock& m_clock;
    std::uint32_t m_lastInput;
    int m_timeoutSeconds = 600;
    bool m_available = true;
};

}  // namespace platform
