/*
 * Works out the wait after a tick and moves the shared target that the character heads for; Update
 * counts its calls, not time.
 */
#include "desktop/runtime/idle_pacing.h"

#include <cmath>

#include "desktop/runtime/desktop_state.h"
#include "platform/core/random.h"

std::uint32_t IdleSleepMilliseconds(std::uint32_t elapsedMs)
{
    const double sleep = std::trunc((2.0 - 0.025 * elapsedMs) * 30.0);
    // Tested before the cast, because converting a negative double to unsigned is undefined.
    return sleep > 0 ? static_cast<std::uint32_t>(sleep) : 0;
}

void TargetPoint::Update(int cursorX, int cursorY, int left, int top)
{
    DesktopState& desktop = Desktop();
    const int w = desktop.areaWidth, h = desktop.areaHeight;
    int& x = desktop.targetX;
    int& y = desktop.targetY;
    if (desktop.activeFlag && desktop.followFlag) {
        x = cursorX - left;
        y = cursorY - top;
        // Once following stops, the last cursor point stays the target for 200 updates before a
        // random one is drawn.
        m_nTicks = 200;
    } else if (m_nTicks-- == 0) {
        x = static_cast<int>(platform::Rand() * (1.0 / 32767) * w);
        y = static_cast<int>(platform::Rand() * (1.0 / 32767) * h);
        m_nTicks = static_cast<int>(platform::Rand() * 500.0 / 32767 + 1);
    }
    const double s = desktop.scale;
    // In an area too small for both margins the far edge wins, being tested last.
    if (x < 10 * s) x = static_cast<int>(10 * s);
    if (y < 5 * s) y = static_cast<int>(5 * s);
    if (x > w - 10 * s) x = static_cast<int>(w - 10 * s);
    if (y > h - 5 * s) y = static_cast<int>(h - 5 * s);
}
