/*
 * Reads and edits INI text held as a list of lines. Each get or write call loads the file afresh,
 * and one scan in Find gives the line indexes of the section, the key and the section's last
 * entry. The getters cut the value out of the key's line. WriteStrings, which the other writers
 * end in, checks all names and values first, then edits the lines in memory and writes the text
 * back in one call. The parsing helpers return views into the text they are given, so a view is
 * valid only while that text is unchanged.
 */
#include "platform/core/profile.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/files.h"

namespace platform {
namespace {

// The largest size_t stands for "no such line", as no index into the lines reaches it.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // A non-blank was found above, so this cannot be npos: "  ab " gives first 2, last 3 and a
    // length of 2.
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Folds ASCII letters only, so other bytes, such as those of UTF-8 names, must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The name of a section heading line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    // Text after the ']' is ignored. Without a ']', find gives npos and substr takes the whole
    // rest, so "[Pet" also names the section Pet.
    return Trim(line.substr(0, line.find(']')));
}

bool IsComment(std::string_view trimmedLine) { return !trimmedLine.empty() && trimmedLine.front() == ';'; }

// The key of a "key=value" line; nothing for blank lines, comments and
// lines without '='.
std::optional<std::string_view> KeyName(std::string_view line)
{
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || IsComment(trimmed)) return std::nullopt;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Trim(trimmed.substr(0, equals));
}

std::string_view ValueOf(std::string_view line)
{
    // Splits at the first '=' only, so "a=b=c" has the value "b=c". The line must hold an '=',
    // which KeyName has checked for any line Find reports.
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    // The size check keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive, since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The file's lines without their line ends, and the line end it uses.
struct ProfileText {
    std::vector<std::string> lines;
    std::string lineEnd = "\n";
};

ProfileText ReadProfile(const std::filesystem::path& path)
{
    ProfileText profile;
    std::optional<std::string> text = Files::ReadFile(path);
    if (!text || text->empty()) return profile;   // a missing file reads as empty
    std::size_t firstBreak = text->find('\n');
    // The first line break decides the line end for the whole file.
    if (firstBreak != std::string::npos && firstBreak > 0 && (*text)[firstBreak - 1] == '\r') profile.lineEnd = "\r\n";
    std::size_t start = 0;
    // A final line break adds no empty line: "a\nb\n" gives just "a" and "b".
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        profile.lines.push_back(std::move(line));
        start = end + 1;
    }
    return profile;
}

// Indexes into the scanned lines; they go stale once a line is inserted before them.
struct Located {
    std::size_t sectionLine = kNone;
    std::size_t keyLine = kNone;
    std::size_t lastLineOfSection = kNone;   // its heading or last entry; comments after it go with the next section
};

Located Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    Located found;
    section = Trim(section);
    key = Trim(key);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<std::string_view> name = SectionName(lines[i])) {
            if (found.sectionLine != kNone) break;   // the first matching section ends here
            // The heading counts as the last line at first, so a section without entries gets its
            // new key right below the heading.
            if (SameName(*name, section)) found.sectionLine = found.lastLineOfSection = i;
            continue;
        }
        if (found.sectionLine == kNone) continue;
        std::string_view trimmed = Trim(lines[i]);
        // Blank lines and comments do not move the mark, so a new key lands directly under the
        // last entry and not after the gap below it.
        if (!trimmed.empty() && !IsComment(trimmed)) found.lastLineOfSection = i;
        std::optional<std::string_view> name = KeyName(lines[i]);
        // Keeps the first match but scans on, because lastLineOfSection is not settled until the
        // section ends.
        if (found.keyLine == kNone && name && SameName(*name, key)) found.keyLine = i;
    }
    return found;
}

// The value of the key, or nothing when the file has no such key.
std::optional<std::string> ValueIn(const std::filesystem::path& path, std::string_view section, std::string_view key)
{
    ProfileText profile = ReadProfile(path);
    Located found = Find(profile.lines, section, key);
    if (found.keyLine == kNone) return std::nullopt;
    return std::string(ValueOf(profile.lines[found.keyLine]));
}

// Windows profile integers: an optional sign, then decimal or 0x hex digits
// up to the first other character; wraps like a 32-bit integer.
int ProfileInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0' && Lower(text[i + 1]) == 'x') {
        base = 16;
        i += 2;
    }
    std::uint32_t number = 0;
    for (; i < text.size(); ++i) {
        char c = Lower(text[i]);
        // Any other character becomes a digit equal to the base, which ends the loop: "12ab" gives
        // 12, and "0x1F" gives 1 * 16 + 15 = 31.
        unsigned digit = c >= '0' && c <= '9'   ? static_cast<unsigned>(c - '0')
                         : c >= 'a' && c <= 'f' ? static_cast<unsigned>(c - 'a' + 10)
                                                : base;
        if (digit >= base) break;
        number = number * base + digit;
    }
    // Negating as unsigned wraps instead of overflowing: 5 becomes 0xFFFFFFFB, which converts to
    // -5.
    if (negative) number = 0u - number;
    return static_cast<int>(number);
}

}  // namespace

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    // A key that is present with an empty value gives "", not the default.
    return ValueIn(m_path, section, key).value_or(std::string(defaultValue));
}

int Profile::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    std::optional<std::string> value = ValueIn(m_path, section, key);
    // Here an empty value does take the default, while text such as "abc" goes on to
    // ProfileInteger and gives 0.
    return value && !value->empty() ? ProfileInteger(*value) : defaultValue;
}

bool Profile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    return WriteStrings(section, {{std::string(key), std::string(value)}});
}

bool Profile::WriteStrings(std::string_view section, const Entries& entries)
{
    section = Trim(section);
    // A ']' inside the name would end it early when the heading is read back.
    if (section.empty() || HoldsLineBreak(section) || section.find(']') != std::string_view::npos) return false;
    for (const auto& [name, value] : entries) {
        const std::string_view key = Trim(name);
        // A key starting with '[' or ';' would be written as a heading or a comment.
        if (key.empty() || HoldsLineBreak(key) || HoldsLineBreak(value) || key.find('=') != std::string_view::npos ||
            key.front() == '[' || IsComment(key))
            return false;
    }

    ProfileText profile = ReadProfile(m_path);
    std::vector<std::string>& lines = profile.lines;
    // Find runs again for each entry because an insertion shifts the lines below it, and so that
    // the second entry finds a section the first one added. A key given twice ends with its later
    // value.
    for (const auto& [name, value] : entries) {
        const std::string_view key = Trim(name);
        Located found = Find(lines, section, key);
        const std::string entry = std::string(key) + "=" + value;
        if (found.keyLine != kNone) {
            std::string& line = lines[found.keyLine];
            // The new text is built in full before the assignment replaces the characters that
            // KeyName's view points into.
            line = std::string(*KeyName(line)) + "=" + value;   // the key keeps its spelling
        } else if (found.sectionLine != kNone) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(found.lastLineOfSection + 1), entry);
        } else {
            // Sets the new section off with one blank line, unless the file is empty or already
            // ends in one.
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        }
    }

    std::string text;
    for (const std::string& line : lines) text += line + profile.lineEnd;
    return Files::WriteFileAtomic(m_path, text);
}

bool Profile::WriteInt(std::string_view section, std::string_view key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

}  // namespace platform
