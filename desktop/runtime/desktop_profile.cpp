/*
 * Keeps the user's speed and size as text in one profile section. Reads parse that text and clamp
 * the result, so a missing or odd entry still gives a usable value; writes create the folder first
 * and report failure through their result. The two scale readers share one key and differ only in
 * the preset they fall back on.
 */
#include "desktop/runtime/desktop_profile.h"

#include <cstdlib>

#include "desktop/runtime/definition_file.h"

namespace {

constexpr char kSection[] = "Global Settings";
constexpr char kFrameStepKey[] = "FrameStep";
constexpr char kScreenScaleKey[] = "ScreenScale";
constexpr char kDefaultFrameStep[] = "5";
constexpr int kStartPreset = 3;
constexpr int kCharacterPreset = 5;

}  // namespace

std::filesystem::path DesktopProfilePath()
{
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is ignored. With no usable HOME either, the temporary folder
    // serves, so there is still a path to offer.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "Cozumo" / "pip.INI";
}

// Presets are numbered from 1 and the array from 0: default 3 reads texts[2]. The number is not
// tested here, so callers must pass 1 to 5.
double DesktopProfile::ReadScale(const ScalePresets& presets, int defaultPreset) const
{
    const std::string text =
        m_profile.GetString(kSection, kScreenScaleKey, presets.texts[static_cast<std::size_t>(defaultPreset - 1)]);
    return ClampScreenScale(LeadingDouble(text), presets);
}

double DesktopProfile::StartScale(const ScalePresets& presets) const { return ReadScale(presets, kStartPreset); }

double DesktopProfile::CharacterScale(const ScalePresets& presets) const
{
    return ReadScale(presets, kCharacterPreset);
}

void DesktopProfile::EnsureFolder() const
{
    // A failure shows in the write that follows.
    std::error_code error;
    // The error_code form reports a failure without throwing.
    std::filesystem::create_directories(m_profile.Path().parent_path(), error);
}

int DesktopProfile::FrameStep() const
{
    return ClampFrameStep(LeadingInt(m_profile.GetString(kSection, kFrameStepKey, kDefaultFrameStep)));
}

bool DesktopProfile::WriteFrameStep(int steps)
{
    EnsureFolder();
    return m_profile.WriteInt(kSection, kFrameStepKey, ClampFrameStep(steps));
}

bool DesktopProfile::WriteScalePreset(int preset, const ScalePresets& presets)
{
    // Tested before the index is formed, because preset 0 would turn into a huge unsigned number.
    if (preset < 1 || preset > kScalePresetCount) return false;
    EnsureFolder();
    return m_profile.WriteString(kSection, kScreenScaleKey, presets.texts[static_cast<std::size_t>(preset - 1)]);
}
