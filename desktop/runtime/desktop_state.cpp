#include "desktop/runtime/desktop_state.h"

#include <algorithm>

int ClampFrameStep(int steps) { return std::clamp(steps, kMinFrameStep, kMaxFrameStep); }

double ClampScreenScale(double scale, const ScalePresets& presets)
{
    // NaN compares false everywhere, so it is caught by the first test.
    if (!(scale > presets.Smallest())) return presets.Smallest();
    if (scale >= presets.Largest()) return presets.Largest();
    return scale;
}

DesktopState& Desktop()
{
    static DesktopState state;
    return state;
}
