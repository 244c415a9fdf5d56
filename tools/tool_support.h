#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/messages.h"

// What the command-line tools share.

// A whole decimal number from low to 1,000,000; false for anything else.
bool ParseCount(const char* text, int low, int& value);

// One option of a tool's command line, "--name": a text (which may be
// required), a count (see ParseCount) or a flag that takes no value.
struct ToolOption {
  const char* name;
  std::string* text = nullptr;
  bool required = false;
  int* count = nullptr;
  int low = 0;
  bool* flag = nullptr;
};
inline ToolOption TextOption(const char* name, std::string& text) { return {name, &text}; }
inline ToolOption RequiredTextOption(const char* name, std::string& text) { return {name, &text, true}; }
inline ToolOption CountOption(const char* name, int low, int& count) { return {name, nullptr, false, &count, low}; }
inline ToolOption FlagOption(const char* name, bool& flag) { return {name, nullptr, false, nullptr, 0, &flag}; }

// Reads the options into their places. Returns the tool's exit status when
// it should stop here: 0 after "--help" printed the usage on stdout, 2 for a
// bad command line, said on stderr under the tool's name.
std::optional<int> ParseToolOptions(const char* tool, const char* usage, int argc, char** argv,
                                    std::initializer_list<ToolOption> options);

// A box of the game is printed on stderr under the tool's name, never shown.
class PrintedMessages final : public platform::Messages {
 public:
  explicit PrintedMessages(std::string tool) : m_tool(std::move(tool)) {}

 protected:
  platform::MessageAnswer Present(const platform::MessageRequest& request) override;

 private:
  std::string m_tool;
};
