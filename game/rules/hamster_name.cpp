/*
 * Measures and trims UTF-8 names by display columns. Both go through the same decoder, so a
 * trimmed name always passes the width check.
 */
#include "game/rules/hamster_name.h"

#include <cstdint>

namespace {

struct Character {
  std::size_t bytes = 1;
  int width = 2;
};

// One character at the start of text (never empty).
Character NextCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, 1};
  // Zero marks a stray continuation byte, 0x80 to 0xBF.
  std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // Taking one byte keeps the callers moving forward over a broken or cut-off sequence.
  if (bytes == 0 || bytes > text.size()) return {1, 2};
  // Keeps the lead byte's payload bits: for three bytes the mask is 0x7F >> 3, or 0x0F.
  std::uint32_t code = lead & (0x7F >> bytes);
  for (std::size_t i = 1; i < bytes; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {1, 2};
    code = (code << 6) | (next & 0x3F);
  }
  // Half-width katakana and the half-width forms take one column.
  const bool halfWidth = (code >= 0xFF61 && code <= 0xFFDC) || (code >= 0xFFE8 && code <= 0xFFEE);
  return {bytes, halfWidth ? 1 : 2};
}

}  // namespace

int NameDisplayWidth(std::string_view name) {
  int width = 0;
  while (!name.empty()) {
    const Character c = NextCharacter(name);
    width += c.width;
    name.remove_prefix(c.bytes);
  }
  return width;
}

bool NameFits(std::string_view name) { return NameDisplayWidth(name) <= kMaxNameWidth; }

std::string FittingName(std::string_view name) {
  std::size_t end = 0;
  int width = 0;
  while (end < name.size()) {
    const Character c = NextCharacter(name.substr(end));
    // With 11 columns used, a full-width character ends the name, even if a narrower one follows.
    if (width + c.width > kMaxNameWidth) break;
    width += c.width;
    end += c.bytes;
  }
  return std::string(name.substr(0, end));
}
