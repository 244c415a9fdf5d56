/*
 * Reads a tool's command line against a table of options, storing values through the pointers in
 * the table, and prints message boxes as text. Words are handled from left to right and the first
 * bad one stops the reading, with earlier values already stored.
 */
#include "tools/tool_support.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

bool ParseCount(const char* text, int low, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  // strtol returns the largest long for a number too big to hold, so the upper limit refuses that
  // as well. The limit also makes the cast to int lossless.
  if (end == text || *end != '\0' || parsed < low || parsed > 1'000'000) return false;
  value = static_cast<int>(parsed);
  return true;
}

std::optional<int> ParseToolOptions(const char* tool, const char* usage, int argc, char** argv,
                                    std::initializer_list<ToolOption> options) {
  constexpr int kBadCommandLine = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    const ToolOption* option = nullptr;
    for (const ToolOption& candidate : options) {
      if (arg.substr(0, 2) == "--" && arg.substr(2) == candidate.name) option = &candidate;
    }
    if (option == nullptr) {
      std::fprintf(stderr, "%s: unknown option %s\n%s", tool, argv[i], usage);
      return kBadCommandLine;
    }
    if (option->flag != nullptr) {
      *option->flag = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s: %s needs a value\n", tool, argv[i]);
      return kBadCommandLine;
    }
    const char* value = argv[++i];
    // Which pointer is set tells the kind of option: flag first, then text, and otherwise count,
    // which must then not be null.
    if (option->text != nullptr) {
      *option->text = value;
    } else if (!ParseCount(value, option->low, *option->count)) {
      std::fprintf(stderr, "%s: bad value for %s: %s\n", tool, argv[i - 1], value);
      return kBadCommandLine;
    }
  }
  for (const ToolOption& option : options) {
    // A required text given as an empty string counts as missing.
    if (option.required && option.text->empty()) {
      std::fprintf(stderr, "%s: --%s is required\n%s", tool, option.name, usage);
      return kBadCommandLine;
    }
  }
  return std::nullopt;
}

platform::MessageAnswer PrintedMessages::Present(const platform::MessageRequest& request) {
  std::fprintf(stderr, "%s: message: %s\n", m_tool.c_str(), request.text.c_str());
  // Nobody is asked: the answer follows from the box's style alone.
  return platform::PassiveAnswer(request.style);
}
