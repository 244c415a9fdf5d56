#pragma once

// The table files under dat/ are stored with every line scrambled byte by byte.
// The game reads them through DecodeLine; the content kit writes them through
// EncodeLine. Both use the one substitution below, so the two can never drift.
//
// The substitution is a bijection on bytes that keeps NUL, CR and LF fixed and
// permutes the other 253 values among themselves, so a scrambled line never
// gains a NUL, CR or LF and keeps its length.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The data-file kind that names a scrambled table line.
inline constexpr int kScrambledLineKind = 1300;

namespace line_scrambler_detail {

constexpr bool IsFixedByte(unsigned value) {
  return value == 0 || value == '\n' || value == '\r';
}

// The 253 movable byte values, in ascending order.
constexpr std::array<unsigned char, 253> MovableBytes() {
  std::array<unsigned char, 253> bytes{};
  std::size_t n = 0;
  for (unsigned value = 0; value < 256; ++value) {
    if (!IsFixedByte(value)) bytes[n++] = static_cast<unsigned char>(value);
  }
  return bytes;
}

// Position i of the movable bytes goes to position (97 i + 45) mod 253; 97 is
// prime to 253 = 11 x 23, so this is a permutation.
constexpr std::array<unsigned char, 256> EncodeTable() {
  std::array<unsigned char, 256> table{};
  const auto movable = MovableBytes();
  for (unsigned value = 0; value < 256; ++value) table[value] = static_cast<unsigned char>(value);
  for (std::size_t i = 0; i < movable.size(); ++i) {
    table[movable[i]] = movable[(97 * i + 45) % movable.size()];
  }
  return table;
}

constexpr std::array<unsigned char, 256> InverseOf(const std::array<unsigned char, 256>& table) {
  std::array<unsigned char, 256> inverse{};
  for (unsigned value = 0; value < 256; ++value) inverse[table[value]] = static_cast<unsigned char>(value);
  return inverse;
}

inline constexpr std::array<unsigned char, 256> kEncode = EncodeTable();
inline constexpr std::array<unsigned char, 256> kDecode = InverseOf(kEncode);

// Substitutes every byte before the line's first CR or LF; the rest stays.
inline std::string Substitute(std::string_view line, const std::array<unsigned char, 256>& table) {
  std::string out(line);
  for (char& c : out) {
    if (c == '\r' || c == '\n') break;
    c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  }
  return out;
}

}  // namespace line_scrambler_detail

// The plain text of a stored table line; an empty line for any kind but 1300.
inline std::string DecodeLine(std::string_view line, int kind) {
  if (kind != kScrambledLineKind) return {};
  return line_scrambler_detail::Substitute(line, line_scrambler_detail::kDecode);
}

// The stored form of a plain table line (the content kit's side of DecodeLine).
inline std::string EncodeLine(std::string_view line) {
  return line_scrambler_detail::Substitute(line, line_scrambler_detail::kEncode);
}
