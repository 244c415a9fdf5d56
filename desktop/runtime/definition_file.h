#pragma once

// The character definition file (*.zrd): an INI file naming the asset folder,
// the motion file, the body model, the default wallpaper and a permanent tip,
// with the format version and the five size presets. It is only read.

#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/runtime/desktop_state.h"

inline constexpr char kDataVersion[] = "5.1";
inline constexpr char kNoData[] = "NODATA";

struct Definition {
    std::filesystem::path file;
    std::string version;    // Settings/Version, "NODATA" when absent
    std::string size;       // Settings/SIZE, "NODATA" when absent
    std::string tip;        // Settings/Tip: "picture x y" or empty
    std::string path;       // settings/path: asset folder, ends with a backslash
    std::string motorFile;  // settings/MotorFile
    std::string body;       // settings/Body
    std::string wallPaper;  // settings/WallPaper, "NODATA" for none

    // An asset of the folder: the folder of the definition file, then `path`
    // and the name joined as text (so a path without its final backslash runs
    // into the name), with backslashes read as folder separators.
    std::filesystem::path Asset(std::string_view name) const;
    std::filesystem::path AssetFolder() const { return Asset(""); }
};

// Reads every key (a missing file reads as all defaults).
Definition ReadDefinition(const std::filesystem::path& file);

// The version test: a missing Version is reported and accepted; one whose
// whole-number part is not that of the data version is reported and refused.
bool CheckVersion(const Definition& definition);

// SIZE overrides the presets unless it is "NODATA"; fewer than five fields,
// or a field that is no scale above 0 and up to 100, refuse the definition
// without a message and leave the presets as they were.
bool ReadScalePresets(const Definition& definition, ScalePresets& presets);

// C's atoi and atof: leading blanks, sign, digits; 0 when nothing parses.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);
