#pragma once

// Turns a table source (plain UTF-8 CSV, LF or CRLF line ends) into the file
// the game reads from dat/: every line scrambled, CRLF line ends, and for the
// fixed-row tables a closing line after the last row. Sources that the game's
// readers could not hold are refused with a message naming the line.
//
// Shared by the build tool and the content checks, so both apply the same
// limits.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pet/line_scrambler.h"

namespace table_source {

// The reader's row holds a line, its CR and a NUL in 250 characters.
inline constexpr std::size_t kMaxLineBytes = 248;
// The readers' cell buffers hold 99 characters and a NUL.
inline constexpr std::size_t kMaxCellBytes = 99;
// Most fixed-row tables declare 20 rows.
inline constexpr int kDefaultRows = 20;
inline constexpr std::string_view kClosingLine = "end";

struct TableFormat {
  // Rows of the table the game reads the file into; 0 for a file that its
  // loader parses line by line with no fixed table.
  int rows = kDefaultRows;
  bool scrambled = true;
  // Empty lines separate sections of the shop talk; in every other table an
  // empty line would be read as a row or an entry and is refused.
  bool allowEmptyLines = false;

  bool FixedRows() const { return rows > 0; }
  // One row must stay empty after the last line, the closing line included.
  int MaxSourceLines() const { return rows - 2; }
};

// The one list of tables that differ from the default 20-row scrambled table.
inline TableFormat FormatOf(std::string_view name) {
  if (name == "ObjectGroup" || name == "LayOut-Object") return {80, true, false};
  if (name == "ten_com") return {0, false, true};
  if (name == "PIPBEH" || name == "SOUND") return {0, true, false};
  if (name.starts_with("Nibnib")) return {0, true, false};
  return {};
}

struct BuiltTable {
  std::string bytes;
  std::string error;  // empty when the table was built
  bool ok() const { return error.empty(); }
};

namespace detail {

// Length of the valid UTF-8 sequence at `at`, 0 when the bytes there are not
// one (overlong forms, surrogates and values past U+10FFFF included).
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

inline bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Cells as the game's reader splits them: commas outside parentheses.
inline std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    if (line[i] == ')') --depth;
    if (line[i] == ',' && depth == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

inline std::string LineError(std::string_view name, std::size_t number, std::string_view what) {
  return std::string(name) + ".csv line " + std::to_string(number) + ": " + std::string(what);
}

}  // namespace detail

// The source split into lines without their line ends. A final line end is
// optional; a CR anywhere but before an LF is an error.
inline bool SplitSourceLines(std::string_view source, std::vector<std::string_view>& lines,
                             std::size_t& badLine) {
  lines.clear();
  std::size_t number = 1;
  while (!source.empty()) {
    const std::size_t lf = source.find('\n');
    std::string_view line = source.substr(0, lf);
    if (!line.empty() && line.back() == '\r' && lf != std::string_view::npos) line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) {
      badLine = number;
      return false;
    }
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    source.remove_prefix(lf + 1);
    ++number;
  }
  return true;
}

inline BuiltTable BuildTable(std::string_view name, std::string_view source) {
  const TableFormat format = FormatOf(name);
  BuiltTable built;
  if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);

  std::vector<std::string_view> lines;
  std::size_t badLine = 0;
  if (!SplitSourceLines(source, lines, badLine)) {
    built.error = detail::LineError(name, badLine, "a CR that does not end the line");
    return built;
  }
  if (lines.empty()) {
    built.error = std::string(name) + ".csv is empty";
    return built;
  }
  if (format.FixedRows() && static_cast<int>(lines.size()) > format.MaxSourceLines()) {
    built.error = std::string(name) + ".csv has " + std::to_string(lines.size()) +
                  " lines; its table of " + std::to_string(format.rows) + " rows holds at most " +
                  std::to_string(format.MaxSourceLines()) + " besides the closing line";
    return built;
  }

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t number = i + 1;
    if (line.size() > kMaxLineBytes) {
      built.error = detail::LineError(name, number,
                                      std::to_string(line.size()) + " bytes; a line holds at most " +
                                          std::to_string(kMaxLineBytes));
      return built;
    }
    if (line.empty() && !format.allowEmptyLines) {
      built.error = detail::LineError(name, number, "empty line");
      return built;
    }
    if (line.find('\0') != std::string_view::npos) {
      built.error = detail::LineError(name, number, "a NUL byte");
      return built;
    }
    if (!detail::IsUtf8(line)) {
      built.error = detail::LineError(name, number, "not valid UTF-8");
      return built;
    }
    if (format.FixedRows()) {
      for (const std::string_view cell : detail::SplitCells(line)) {
        if (cell.size() > kMaxCellBytes) {
          built.error = detail::LineError(name, number,
                                          "a cell of " + std::to_string(cell.size()) +
                                              " bytes; a cell holds at most " +
                                              std::to_string(kMaxCellBytes));
          return built;
        }
      }
    }
  }

  if (format.FixedRows()) lines.push_back(kClosingLine);
  for (const std::string_view line : lines) {
    built.bytes += format.scrambled ? EncodeLine(line) : std::string(line);
    built.bytes += "\r\n";
  }
  return built;
}

}  // namespace table_source
