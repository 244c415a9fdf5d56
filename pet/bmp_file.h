#pragma once
// What the game's texture and background loaders share of a bitmap file: the
// fields of its two headers, the stored row size and the game's 16-bit colour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr std::size_t kBmpInfoHeaderBytes = 40;
constexpr std::size_t kBmpHeaderBytes = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;

struct BmpHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative when the rows are stored top-down
  std::uint32_t infoSize = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::uint32_t pixelOffset = 0;
};

// False unless the bytes start with the "BM" signature and an information
// header of at least its 40 bytes; each loader checks the rest for itself.
bool ReadBmpHeader(const std::uint8_t* bytes, BmpHeader& header);

// Bytes of one stored row: the pixels padded to a multiple of 4.
std::size_t BmpRowBytes(std::int32_t width, std::uint32_t bitCount);

// The game's RGB555 value of a colour; white (every channel 248 or more)
// becomes the key colour 0xFFFF, every other colour, black too, stays opaque.
std::uint16_t GameColour555(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

struct BmpFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using BmpFile = std::unique_ptr<std::FILE, BmpFileCloser>;
