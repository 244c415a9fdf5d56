#pragma once

// The motion file as lines, and how its lines are told apart: an entry line
// starts with anything but a tab, a blank or '#'; a comment line starts with
// '#'; every other line is a section tag or data line (or blank). Lines are
// kept whole, however long, without their line ends.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LineKind { Entry, Comment, Section };

LineKind KindOf(std::string_view line);
// The whitespace-separated words of a line.
std::vector<std::string> WordsOf(std::string_view line);
std::string FirstWord(std::string_view line);
// A section or data line without any word.
bool IsBlank(std::string_view line);
// A line that neither is a comment nor is blank.
bool IsContent(std::string_view line);
// The line still belongs to the section above: no '[' in it and not an entry
// line. Comments belong (they are skipped inside sections).
bool ContinuesSection(std::string_view line);

// Every line of a file; nothing when it cannot be read or is larger than a
// motion file can be.
std::optional<std::vector<std::string>> ReadMotorFileLines(const std::filesystem::path& path);

// The picture names (first words) of the data lines of every section `tag`,
// as the library prepares them before the motion file is read; false when a
// data line has fewer than `fields` words or one between the first and the
// last is no whole number.
bool SectionPictures(const std::vector<std::string>& lines, const std::string& tag, std::size_t fields,
                     std::vector<std::string>& names);

// A decimal whole number at the start of a word, as C's atoi reads it; false
// when the word has no digit there. Values beyond int are clamped.
bool WordInt(std::string_view word, int& value);
// The same for a finite real number.
bool WordDouble(std::string_view word, double& value);
