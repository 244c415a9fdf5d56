#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An INI file read and written the way the Windows profile functions do it:
// section and key names match without regard to case, the first matching
// section and key win, values are trimmed (and one pair of enclosing double
// quotes dropped), a missing file, section or key gives the caller's default.
// Writes update the key's own line in place, keep every other line (comments
// included) as it was, append a missing key to its section and a missing
// section to the end, and replace the file atomically.
class Profile {
public:
    // Reads the file now; a file that does not exist reads as empty.
    explicit Profile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }

    // Reads the file again (for example after another program changed it).
    void Reload();

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // Leading blanks, an optional sign, then decimal digits (or 0x and hex
    // digits); a value with no digits reads as 0, a missing value as the
    // default.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // True when the file now holds the value; false when it could not be
    // written (the file and this object then keep their old contents) or
    // when a name or the value holds a line break (or a name an '=' or ']').
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

private:
    struct Located;
    Located Find(std::string_view section, std::string_view key) const;

    std::filesystem::path m_path;
    std::vector<std::string> m_lines;   // without their line ends
    std::string m_lineEnd = "\n";       // the file's own line end
};

}  // namespace platform
