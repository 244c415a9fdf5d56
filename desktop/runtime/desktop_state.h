#pragma once

// What the desktop program's parts share: the size presets, the character
// scale, the walking area, the step count and the application's flags.

#include <array>
#include <string>

inline constexpr int kScalePresetCount = 5;

// The five sizes, preset 1 (the largest) first, and the texts they came from.
struct ScalePresets {
    std::array<double, kScalePresetCount> values{3.5, 3.2, 2.8, 2.4, 2.0};
    std::array<std::string, kScalePresetCount> texts{"3.5", "3.2", "2.8", "2.4", "2.0"};

    double Largest() const { return values[0]; }
    double Smallest() const { return values[kScalePresetCount - 1]; }
};

inline constexpr int kMinFrameStep = 1;
inline constexpr int kMaxFrameStep = 15;

// Every path that sets the step count or the scale goes through these.
int ClampFrameStep(int steps);
// A value not above the smallest preset becomes it, one at or above the
// largest becomes that; values between stay.
double ClampScreenScale(double scale, const ScalePresets& presets);

struct DesktopState {
    ScalePresets presets;
    int exitActionFlag = 1;       // play the exit action at shut-down
    int lastChar = 0;
    std::string requestedAction;  // asked for by a plug-in or the tricks behaviour
    int activeFlag = 0;
    int followFlag = 0;
    int targetX = 0;
    int targetY = 0;
    double scale = 1.0;           // the character scale s
    int areaWidth = 0;            // the walking area W x H (the desktop)
    int areaHeight = 0;
    int frameStep = 5;            // motion steps per animation tick
};

// The program's one shared state; tests reset it by assigning a fresh one.
DesktopState& Desktop();
