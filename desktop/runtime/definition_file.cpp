/*
 * Reads a character definition as plain text and interprets it only on demand. ReadDefinition
 * stores the strings without judging them; CheckVersion and ReadScalePresets later turn two of
 * them into numbers through LeadingInt and LeadingDouble. kNoData marks an absent key, and both
 * test for it before parsing, since as a number it would read as 0.
 */
#include "desktop/runtime/definition_file.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/core/messages.h"
#include "platform/core/profile.h"

namespace {

// The profile functions read at most this many characters of a value.
constexpr std::size_t kValueLimit = 255;
constexpr double kLargestScalePreset = 100.0;

// The limit applies to the fallback as well as to a value from the file.
std::string ReadValue(const platform::Profile& profile, std::string_view section, std::string_view key,
                      std::string_view fallback)
{
    std::string value = profile.GetString(section, key, fallback);
    if (value.size() > kValueLimit) value.resize(kValueLimit);
    return value;
}

std::vector<std::string> Words(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::filesystem::path Definition::Asset(std::string_view name) const
{
    std::string joined = path + std::string(name);
    for (char& c : joined)
        if (c == '\\') c = '/';
    return file.parent_path() / joined;
}

Definition ReadDefinition(const std::filesystem::path& file)
{
    const platform::Profile profile(file);
    Definition definition;
    definition.file = file;
    definition.version = ReadValue(profile, "Settings", "Version", kNoData);
    definition.size = ReadValue(profile, "Settings", "SIZE", kNoData);
    definition.tip = ReadValue(profile, "Settings", "Tip", "");
    definition.path = ReadValue(profile, "settings", "path", "");
    definition.motorFile = ReadValue(profile, "settings", "MotorFile", "");
    definition.body = ReadValue(profile, "settings", "Body", "");
    definition.wallPaper = ReadValue(profile, "settings", "WallPaper", kNoData);
    return definition;
}

bool CheckVersion(const Definition& definition)
{
    if (definition.version == kNoData) {
        platform::ProgramMessages().Show(std::string("zrdファイルにバージョン情報がありません。 Version=") + kDataVersion +
                                             " のように記述してください。",
                                         platform::kButtonsOk);
        return true;
    }
    // Only the whole-number part counts: 5.9 passes against 5.1, 6.0 does not.
    if (LeadingInt(definition.version) == LeadingInt(kDataVersion)) return true;
    platform::ProgramMessages().Show(std::string("このデータは現在のバージョン(") + kDataVersion + ")では動作しません。",
                                     platform::kButtonsOk);
    return false;
}

bool ReadScalePresets(const Definition& definition, ScalePresets& presets)
{
    if (definition.size == kNoData) return true;
    const std::vector<std::string> words = Words(definition.size);
    // Fields beyond the fifth are ignored.
    if (words.size() < kScalePresetCount) return false;
    // Filled apart from the caller's presets, so a bad fourth field cannot leave three new values
    // mixed with two old ones.
    ScalePresets read;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScalePresetCount); ++i) {
        read.texts[i] = words[i];
        // Text that is no number reads as 0 and is refused below, as is NaN through the negated
        // test. Trailing letters are tolerated: 1.5x gives 1.5, and the text is kept as written.
        read.values[i] = LeadingDouble(words[i]);
        // The window's size is the scale times the model's: a scale that is
        // no size, or none a screen holds, leaves the presets as they were.
        if (!(read.values[i] > 0.0 && read.values[i] <= kLargestScalePreset)) return false;
    }
    presets = read;
    return true;
}

// Out-of-range numbers stop at the limits instead of wrapping: 3000000000 gives 2147483647. The
// copy supplies the terminating zero that strtol needs and a string_view may lack.
int LeadingInt(std::string_view text)
{
    const std::string copy(text);
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

double LeadingDouble(std::string_view text)
{
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}
