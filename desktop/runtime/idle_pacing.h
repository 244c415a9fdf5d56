#pragma once

// The desktop program's pacing: after each animation tick it waits a little,
// less the longer the tick itself took, so ticks come about every 60 to 80 ms
// without a fixed timer.

#include <cstdint>

// (2.0 - 0.025 e) x 30 ms, truncated, and never below 0: 60 ms after a tick
// that took nothing, 0 once 80 ms or more have passed.
std::uint32_t IdleSleepMilliseconds(std::uint32_t elapsedMs);

// Where the character heads for: the cursor while the program is active and
// follows it, otherwise a random point that changes now and then; always
// inside the walking area by the character's margins. The area's corner is
// (left, top) on the screen; the target is relative to it.
class TargetPoint {
public:
    void Update(int cursorX, int cursorY, int left, int top);

private:
    int m_nTicks = 0;
};
