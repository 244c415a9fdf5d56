#pragma once

#include <string_view>

namespace platform {

// Developer trace on standard error, one line per call; the player sees nothing.
void DebugTrace(std::string_view text);

}  // namespace platform
