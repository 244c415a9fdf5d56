/*
 * Turns the bytes of a BMP into top-down opaque pixels in two stages. CheckLayout tests the header
 * against the number of bytes and records where the parts lie. DecodeDib then reads the table and
 * rows by that layout without testing against the byte count again, so support for another format
 * has to begin in CheckLayout.
 */
#include "game/controls/dib.h"

#include <limits>
#include <utility>

namespace {

constexpr int kColourCountCap = std::numeric_limits<std::uint16_t>::max();

// Where the parts of a checked file lie.
struct DibLayout {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  std::uint32_t bitCount = 0;
  std::size_t rowBytes = 0;
  std::size_t pixelOffset = 0;
  std::size_t tableOffset = 0;
  std::size_t tableEntries = 0;
};

bool CheckLayout(std::span<const std::uint8_t> bytes, DibLayout& layout) {
  // ReadBmpHeader gets a pointer without a length, so the size has to be tested first.
  if (bytes.size() < kBmpHeaderBytes) return false;
  BmpHeader header;
  if (!ReadBmpHeader(bytes.data(), header)) return false;
  // Comparing with what remains after the file header avoids a sum that a huge infoSize could
  // wrap.
  if (header.infoSize > bytes.size() - kBmpFileHeaderBytes) return false;
  if (header.compression != 0) return false;
  if (header.bitCount != 8 && header.bitCount != 24 && header.bitCount != 32) return false;
  // The lowest height would have no positive counterpart.
  if (header.width <= 0 || header.width > kDibMaxSide) return false;
  if (header.height == 0 || header.height < -kDibMaxSide || header.height > kDibMaxSide) return false;
  if (header.bitCount == 8 && header.coloursUsed > 256) return false;

  layout.width = header.width;
  layout.height = header.height < 0 ? -header.height : header.height;
  layout.bottomUp = header.height > 0;
  layout.rowBytes = BmpRowBytes(header.width, header.bitCount);
  layout.tableOffset = kBmpFileHeaderBytes + header.infoSize;
  // An uncompressed true-colour picture has no channel masks, but a table
  // it carries all the same must still lie before its pixels.
  const std::size_t tableEntries = header.bitCount == 8 ? static_cast<std::size_t>(GetDibColorCount(&header))
                                                        : static_cast<std::size_t>(header.coloursUsed);
  // Each entry takes four bytes: an 8-bit picture with a used-colour count of 0 has 256 entries,
  // or 1024 bytes.
  const std::size_t tableEnd = layout.tableOffset + 4 * tableEntries;
  if (tableEnd > bytes.size() || header.pixelOffset < tableEnd || header.pixelOffset > bytes.size()) return false;
  // The division counts the complete rows that remain. With 100 bytes left and 12 bytes a row
  // there are 8, so a height of 9 is refused.
  if ((bytes.size() - header.pixelOffset) / layout.rowBytes < static_cast<std::size_t>(layout.height)) return false;
  // A true-colour table was only needed for the bounds check; dropping it here leaves Dib::colours
  // empty.
  layout.tableEntries = header.bitCount == 8 ? tableEntries : 0;
  layout.bitCount = header.bitCount;
  layout.pixelOffset = header.pixelOffset;
  return true;
}

// Table entries and pixels both store blue, green, red, so bytes 10 20 30 (hex) give 0x302010.
// Only three bytes are read, which lets it serve 24-bit pixels too.
std::uint32_t ColourAt(const std::uint8_t* entry) {
  return static_cast<std::uint32_t>(entry[2]) << 16 | static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
}

}  // namespace

int GetDibColorCount(const BmpHeader* header) {
  if (header == nullptr) return -1;
  // A stated count wins over the bit depth: a 1-bit header with 200 used colours gives 200. Counts
  // above 65535 are capped there.
  if (header->coloursUsed != 0) {
    return header->coloursUsed > kColourCountCap ? kColourCountCap : static_cast<int>(header->coloursUsed);
  }
  switch (header->bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    case 16:
    case 32: return 3;
    default: return 0;
  }
}

bool DecodeDib(std::span<const std::uint8_t> bytes, Dib& dib) {
  // Cleared before the checks, so a failed decode cannot leave the previous picture behind.
  dib = Dib{};
  DibLayout layout;
  if (!CheckLayout(bytes, layout)) return false;
  const std::uint32_t bitCount = layout.bitCount;

  std::vector<std::uint32_t> colours(layout.tableEntries);
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ColourAt(bytes.data() + layout.tableOffset + 4 * i);

  const std::uint8_t* rows = bytes.data() + layout.pixelOffset;
  // With both sides at most 8192 this is at most 67,108,864 pixels, or 256 MiB.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height));
  const std::size_t bytesPerPixel = bitCount / 8;
  for (int y = 0; y < layout.height; ++y) {
    // In a bottom-up picture of height 3, output row 0 comes from stored row 2.
    const int stored = layout.bottomUp ? layout.height - 1 - y : y;
    const std::uint8_t* in = rows + layout.rowBytes * static_cast<std::size_t>(stored);
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.width);
    for (int x = 0; x < layout.width; ++x) {
      const std::uint8_t* pixel = in + bytesPerPixel * static_cast<std::size_t>(x);
      // An index past a short table is black, as the screen showed it.
      const std::uint32_t rgb =
          bitCount == 8 ? (*pixel < colours.size() ? colours[*pixel] : 0u) : ColourAt(pixel);
      out[x] = 0xFF000000u | rgb;
    }
  }
  dib.width = layout.width;
  dib.height = layout.height;
  dib.bitCount = bitCount;
  dib.colours = std::move(colours);
  dib.pixels = std::move(pixels);
  return true;
}
