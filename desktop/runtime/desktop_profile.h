#pragma once

// The user's own choices for the desktop program (speed and size), kept in its
// profile file, section "Global Settings". Every value read or written passes
// the clamps of desktop_state.h, so a hand-edited file cannot stall or blow up
// the character.

#include <filesystem>

#include "desktop/runtime/desktop_state.h"
#include "platform/core/profile.h"

// pip.INI in the program's folder under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path DesktopProfilePath();

class DesktopProfile {
public:
    explicit DesktopProfile(std::filesystem::path path) : m_profile(std::move(path)) {}

    // The scale at start-up (default the third preset) and the one the
    // character loads with (default the fifth), both within the presets.
    double StartScale(const ScalePresets& presets) const;
    double CharacterScale(const ScalePresets& presets) const;
    // Steps per tick (default 5), within 1..15; the file keeps what it says.
    int FrameStep() const;

    bool WriteFrameStep(int steps);
    // Stores the preset's text (1..5); false for another number.
    bool WriteScalePreset(int preset, const ScalePresets& presets);

private:
    double ReadScale(const ScalePresets& presets, int defaultPreset) const;
    void EnsureFolder() const;

    platform::Profile m_profile;
};
