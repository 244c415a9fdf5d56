#include "tools/tool_support.h"

#include <cstdio>
#include <cstdlib>

bool ParseCount(const char* text, int low, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < low || parsed > 1'000'000) return false;
  value = static_cast<int>(parsed);
  return true;
}

platform::MessageAnswer PrintedMessages::Present(const platform::MessageRequest& request) {
  std::fprintf(stderr, "%s: message: %s\n", m_tool.c_str(), request.text.c_str());
  return platform::PassiveAnswer(request.style);
}
