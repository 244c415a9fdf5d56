#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// An INI file read and written the way the Windows profile functions do it:
// section and key names match without regard to case, the first matching
// section and key win, values are trimmed (and one pair of enclosing quotes
// dropped), a missing file, section or key gives the caller's default.
// Writes update the key's own line in place, keep every other line (comments
// included) as it was, append a missing key to its section and a missing
// section to the end, and replace the file atomically.
class Profile {
public:
    explicit Profile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }

    // Every call reads the file as it is now, so several Profile objects (or
    // programs) on one file never see stale values or undo each other's writes.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // Leading blanks, an optional sign, then decimal digits (or 0x and hex
    // digits); a value with no digits reads as 0, a missing value as the
    // default.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // True when the file now holds the value; false when it could not be
    // written (the file then keeps its old contents) or when a name or the
    // value holds a line break (or a name an '=' or ']', or a key starts
    // with '[' or ';', so that it would read as a heading or a comment).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

    // Keys and values of one section in one atomic write: afterwards the file
    // holds all of them, or (refused or failed as above) none, never a mix.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    bool WriteStrings(std::string_view section, const Entries& entries);

private:
    std::filesystem::path m_path;
};

}  // namespace platform
