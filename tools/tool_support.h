#pragma once

#include <string>
#include <utility>

#include "platform/core/messages.h"

// What the command-line tools share.

// A whole decimal number from low to 1,000,000; false for anything else.
bool ParseCount(const char* text, int low, int& value);

// A box of the game is printed on stderr under the tool's name, never shown.
class PrintedMessages final : public platform::Messages {
 public:
  explicit PrintedMessages(std::string tool) : m_tool(std::move(tool)) {}

 protected:
  platform::MessageAnswer Present(const platform::MessageRequest& request) override;

 private:
  std::string m_tool;
};
