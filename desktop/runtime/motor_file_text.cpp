/*
 * Reads a motion file into lines and splits and classifies them for the motion reader.
 * SectionPictures walks the same lines by the same rules, so it agrees with the reader on where a
 * section starts and ends. No state is kept between calls. The number functions take the number at
 * the start of a word and leave the output untouched when they fail, which callers use to keep a
 * default.
 */
#include "desktop/runtime/motor_file_text.h"

#include <cmath>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// Compared with the file's size before it is opened, which bounds the memory its lines can take.
constexpr std::uintmax_t kMaxMotorFileBytes = 8u * 1024u * 1024u;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// The first character alone decides, so indentation matters. A tag has to be indented, as "[tra]"
// in the first column is an entry of that name, and an indented '#' does not start a comment.
LineKind KindOf(std::string_view line)
{
    if (line.empty()) return LineKind::Section;  // the line end stood first
    if (line[0] == '#') return LineKind::Comment;
    if (line[0] == '\t' || line[0] == ' ') return LineKind::Section;
    return LineKind::Entry;
}

std::vector<std::string> WordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        // After trailing whitespace both loops stop at the end of the line with nothing between
        // them, and this test keeps an empty word out.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string FirstWord(std::string_view line)
{
    const std::vector<std::string> words = WordsOf(line);
    return words.empty() ? std::string() : words.front();
}

bool IsBlank(std::string_view line) { return KindOf(line) == LineKind::Section && WordsOf(line).empty(); }

bool IsContent(std::string_view line) { return KindOf(line) != LineKind::Comment && !IsBlank(line); }

bool ContinuesSection(std::string_view line)
{
    // A '[' anywhere in the line ends the section, even inside a comment or a data word.
    return line.find('[') == std::string_view::npos && KindOf(line) != LineKind::Entry;
}

std::optional<std::vector<std::string>> ReadMotorFileLines(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxMotorFileBytes) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The file is opened in binary mode, so the '\r' of a Windows line end is still there and
        // is removed here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (in.bad()) return {};
    return lines;
}

bool SectionPictures(const std::vector<std::string>& lines, const std::string& tag, std::size_t fields,
                     std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (KindOf(lines[i]) == LineKind::Entry || FirstWord(lines[i]) != tag) continue;
        // The line that ends a section is looked at again, so a section that
        // directly follows another is read too.
        std::size_t j = i + 1;
        for (; j < lines.size() && ContinuesSection(lines[j]); ++j) {
            if (!IsContent(lines[j])) continue;
            const std::vector<std::string> words = WordsOf(lines[j]);
            int number = 0;
            if (words.size() < fields) return false;
            // Checks the words between the first and the last field. With six fields these are
            // words 1 to 4, and the sixth is left unchecked.
            for (std::size_t w = 1; w + 1 < fields; ++w)
                if (!WordInt(words[w], number)) return false;
            names.push_back(words[0]);
        }
        // The loop's own ++i then lands on j, the line that ended this section.
        i = j - 1;
    }
    return true;
}

bool WordInt(std::string_view word, int& value)
{
    const std::string copy(word);
    char* end = nullptr;
    // Out of range, strtol gives LONG_MAX or LONG_MIN, which the clamps take.
    const long parsed = std::strtol(copy.c_str(), &end, 10);
    if (end == copy.c_str()) return false;
    // The clamps matter where long is wider than int: 3000000000 becomes INT_MAX instead of
    // wrapping to a negative number.
    value = parsed > INT_MAX ? INT_MAX : parsed < INT_MIN ? INT_MIN : static_cast<int>(parsed);
    return true;
}

bool WordDouble(std::string_view word, double& value)
{
    const std::string copy(word);
    char* end = nullptr;
    const double parsed = std::strtod(copy.c_str(), &end);
    // No infinity or NaN: positions derived from them could not be drawn.
    if (end == copy.c_str() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
