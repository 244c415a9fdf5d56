#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Numbers at the start of a text, read the way the C library's atol and atof
// read them: blanks skipped, an optional sign, then the number up to the
// first character that does not belong to it. Tables, definition files and
// settings all hold their numbers this way.

// A decimal integer; 0 when there is none; limited to the 32-bit range.
std::int32_t ParseLeadingInt(std::string_view text);

// A decimal integer; nothing when the text does not start with one or it
// does not fit 64 bits (a time in seconds, where a clamped value would lie).
std::optional<std::int64_t> ParseLeadingInt64(std::string_view text);

// A decimal number with an optional fraction and exponent; nothing when the
// text does not start with one or it is not finite.
std::optional<double> ParseLeadingReal(std::string_view text);

}  // namespace platform
