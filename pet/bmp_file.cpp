/*
 * Decodes bitmap header fields, row sizes and colours for the loaders, keeping no state.
 */
#include "pet/bmp_file.h"

namespace {

constexpr std::uint16_t kWhite555 = 0x7FFF;
constexpr std::uint16_t kKeyColour = 0xFFFF;

// Assembling single bytes, low one first, works at odd addresses and on any host byte order.
std::uint32_t U16At(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32At(const std::uint8_t* p) { return U16At(p) | (U16At(p + 2) << 16); }

}  // namespace

// The caller must supply at least 50 readable bytes, since the last field ends there.
bool ReadBmpHeader(const std::uint8_t* bytes, BmpHeader& header) {
  if (bytes[0] != 'B' || bytes[1] != 'M') return false;
  header.pixelOffset = U32At(bytes + 10);
  header.infoSize = U32At(bytes + 14);
  header.width = static_cast<std::int32_t>(U32At(bytes + 18));
  header.height = static_cast<std::int32_t>(U32At(bytes + 22));
  header.bitCount = U16At(bytes + 28);
  header.compression = U32At(bytes + 30);
  header.coloursUsed = U32At(bytes + 46);
  return header.infoSize >= kBmpInfoHeaderBytes;
}

std::size_t BmpRowBytes(std::int32_t width, std::uint32_t bitCount) {
  // Five pixels at 24 bits take 15 bytes, stored as 16. Depths must be whole bytes.
  return (static_cast<std::size_t>(width) * (bitCount / 8) + 3) / 4 * 4;
}

std::uint16_t GameColour555(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const auto value = static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
  return value == kWhite555 ? kKeyColour : value;
}
