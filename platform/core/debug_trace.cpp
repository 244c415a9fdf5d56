/*
 * Joins text and newline before a single fwrite, so other threads' output cannot split them.
 */
#include "platform/core/debug_trace.h"

#include <cstdio>
#include <string>

namespace platform {

void DebugTrace(std::string_view text)
{
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace platform
