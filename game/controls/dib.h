#pragma once

// A bitmap picture as the game's picture controls show it, decoded from the
// bytes of a BMP file. Nothing is read from the bytes before the header's
// every field and size has been checked against them: a damaged or hostile
// file decodes to nothing, like a missing one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "pet/bmp_file.h"

// Larger pictures than any window of the game are refused before anything is
// allocated for them.
inline constexpr std::int32_t kDibMaxSide = 8192;

struct Dib {
  int width = 0;
  int height = 0;
  std::uint32_t bitCount = 0;
  // The colour table as stored (0x00RRGGBB), empty for pictures of 16 bits
  // or more, which need none.
  std::vector<std::uint32_t> colours;
  // 0xFFRRGGBB, rows top-down whatever order the file keeps them in.
  std::vector<std::uint32_t> pixels;

  bool IsEmpty() const { return pixels.empty(); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Entries of the colour table a header announces: -1 for no header; the
// header's used-colour count when it is not 0; otherwise 2, 16 or 256 for 1,
// 4 or 8 bits, 3 (the channel masks) for 16 and 32 bits, 0 for 24 bits.
int GetDibColorCount(const BmpHeader* header);

// Uncompressed pictures of 8, 24 or 32 bits, bottom-up or top-down. False,
// with dib cleared, for anything else, including a file shorter than its
// header, its colour table or its rows.
bool DecodeDib(std::span<const std::uint8_t> bytes, Dib& dib);
