/*
 * Reads a number from the front of a text without throwing. ParseLeadingInt has its own digit
 * loop, which clamps; the 64-bit and real forms share FromChars, where a value out of range counts
 * as no number.
 */
#include "platform/core/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

// Where the number starts for from_chars, which takes a minus sign but no
// plus sign: past the blanks and a plus sign (unless a minus follows it).
const char* NumberStart(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    // In "+-5" the plus stays, so from_chars fails on it instead of reading -5.
    if (i < text.size() && text[i] == '+' && !(i + 1 < text.size() && text[i + 1] == '-')) ++i;
    return text.data() + i;
}

template <class Number>
std::optional<Number> FromChars(std::string_view text)
{
    Number value{};
    const char* first = NumberStart(text);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end == first) return std::nullopt;
    return value;
}

}  // namespace

std::int32_t ParseLeadingInt(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    // Capping at 2147483648 on each digit keeps the 64-bit product from overflowing however long
    // the text is. It also leaves room for the lowest negative value: "-9999999999" gives
    // -2147483648, while "9999999999" gives 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = std::min(value * 10 + (text[i] - '0'), kMax + 1);
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kMax));
}

std::optional<std::int64_t> ParseLeadingInt64(std::string_view text) { return FromChars<std::int64_t>(text); }

std::optional<double> ParseLeadingReal(std::string_view text)
{
    std::optional<double> value = FromChars<double>(text);
    // from_chars also accepts "inf" and "nan".
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace platform
