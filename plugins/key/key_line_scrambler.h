#pragma once

// The key file's line scrambler, shared by the key plug-in that reads
// key.zqc and the content kit that writes it. A stored line is hexadecimal
// digits: each text byte gives two (high half first), every digit mixed with
// an entry of a fixed table chosen by its position modulo 10, and one check
// digit at the end, the sum of the others modulo 16.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace keyfile {

inline constexpr std::array<int, 10> kMix{0x7, 0x3, 0xC, 0x1, 0x9, 0xE, 0x4, 0xB, 0x6, 0x2};
inline constexpr char kDigits[] = "0123456789ABCDEF";

// 0..15 for '0'..'9', 'A'..'F' and 'a'..'f', else -1.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

inline std::string ScrambleKeyLine(std::string_view text)
{
    std::string line;
    int sum = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        for (const int half : {byte >> 4, byte & 0xF}) {
            const int digit = half ^ kMix[line.size() % kMix.size()];
            line += kDigits[digit];
            sum += digit;
        }
    }
    line += kDigits[sum % 16];
    return line;
}

// The text, or nothing when the line is not one the scrambler wrote.
inline std::optional<std::string> UnscrambleKeyLine(std::string_view line)
{
    if (line.empty() || line.size() % 2 == 0) return std::nullopt;
    std::string text;
    int sum = 0, high = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const int digit = HexDigitValue(line[i]);
        if (digit < 0) return std::nullopt;
        sum += digit;
        const int half = digit ^ kMix[i % kMix.size()];
        if (i % 2 == 0)
            high = half;
        else
            text += static_cast<char>((high << 4) | half);
    }
    if (HexDigitValue(line.back()) != sum % 16) return std::nullopt;
    return text;
}

}  // namespace keyfile
