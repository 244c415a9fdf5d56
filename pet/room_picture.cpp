#include "pet/room_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "pet/bmp_file.h"
#include "platform/core/debug_trace.h"

namespace {

constexpr int kPaletteEntries = 256;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
// Far more than the run-length codes of any cage picture take (two bytes a
// pixel at worst); the rest of a longer file is not read.
constexpr std::size_t kMaxRunLengthBytes = 1 << 20;

// How the pixels are stored. Anything we do not read leaves the background black.
enum class PixelCoding { kNotRead, kRows8, kRows24, kRunLength8 };

// What a sound header says, once checked against the file's length.
struct BackgroundLayout {
  bool bottomUp = true;
  unsigned bitCount = 0;
  std::uint32_t compression = 0;
  PixelCoding coding = PixelCoding::kNotRead;
  std::size_t rowBytes = 0;
  std::size_t pixelOffset = 0;
  std::size_t pixelBytes = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntries = 0;
};

PixelCoding CodingOf(const BmpHeader& header) {
  if (header.compression == kUncompressed && header.bitCount == 8) return PixelCoding::kRows8;
  if (header.compression == kUncompressed && header.bitCount == 24) return PixelCoding::kRows24;
  // Run-length pictures are stored bottom-up only.
  if (header.compression == kRunLength8 && header.bitCount == 8 && header.height > 0) return PixelCoding::kRunLength8;
  return PixelCoding::kNotRead;
}

bool ReadLayout(const std::uint8_t* bytes, std::size_t fileBytes, BackgroundLayout& layout) {
  BmpHeader header;
  if (!ReadBmpHeader(bytes, header) || header.infoSize > fileBytes) return false;
  // Only the cage's own size: anything else would be drawn out of place.
  if (header.width != kRoomWidth || (header.height != kRoomHeight && header.height != -kRoomHeight)) return false;
  layout.bottomUp = header.height > 0;
  layout.bitCount = header.bitCount;
  layout.compression = header.compression;
  layout.coding = CodingOf(header);
  if (layout.coding == PixelCoding::kNotRead) return true;
  layout.pixelOffset = header.pixelOffset;
  layout.paletteOffset = kBmpFileHeaderBytes + header.infoSize;
  if (layout.bitCount == 8) {
    layout.paletteEntries =
        header.coloursUsed == 0 ? kPaletteEntries : std::min<std::size_t>(header.coloursUsed, kPaletteEntries);
    if (layout.paletteOffset + 4 * layout.paletteEntries > layout.pixelOffset) return false;
  }
  if (layout.pixelOffset < layout.paletteOffset || layout.pixelOffset > fileBytes) return false;
  if (layout.coding == PixelCoding::kRunLength8) {
    layout.pixelBytes = std::min(fileBytes - layout.pixelOffset, kMaxRunLengthBytes);
    return true;
  }
  layout.rowBytes = BmpRowBytes(kRoomWidth, layout.bitCount);
  layout.pixelBytes = layout.rowBytes * kRoomHeight;
  return fileBytes - layout.pixelOffset >= layout.pixelBytes;
}

bool ReadAt(std::FILE* file, std::size_t offset, std::uint8_t* out, std::size_t count) {
  return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
}

using Palette = std::array<std::uint16_t, kPaletteEntries>;

// Rows stored one after another, padded to four bytes.
void ConvertRows(const std::vector<std::uint8_t>& rows, const BackgroundLayout& layout, const Palette& palette,
                 platform::Picture16& back) {
  for (int y = 0; y < kRoomHeight; ++y) {
    const int fileRow = layout.bottomUp ? kRoomHeight - 1 - y : y;
    const std::uint8_t* in = rows.data() + layout.rowBytes * static_cast<std::size_t>(fileRow);
    std::uint16_t* out = back.Row(y);
    for (int x = 0; x < kRoomWidth; ++x) {
      out[x] = layout.bitCount == 8 ? palette[in[x]] : GameColour555(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
    }
  }
}

// Run-length codes of 8-bit pixels, rows from the bottom: a count and an index
// repeat the index; a zero count escapes to the end of a row (0), the end of
// the picture (1), a move right and up (2, then the two steps) or a literal
// run (3 or more indices, padded to an even length). Writers code a row's
// padding too, so pixels past a row's end (or above the top) are dropped;
// pixels the codes skip stay black. False for codes cut off inside a code, or
// ending before the end mark while rows are left.
bool DecodeRunLength8(const std::vector<std::uint8_t>& codes, const Palette& palette, platform::Picture16& back) {
  std::size_t x = 0;
  std::size_t y = 0;  // from the bottom
  // Puts `count` pixels of index(k) at the current place, clipped to the picture.
  const auto put = [&](std::size_t count, const auto& index) {
    if (y < kRoomHeight && x < kRoomWidth) {
      std::uint16_t* out = back.Row(kRoomHeight - 1 - static_cast<int>(y)) + x;
      const std::size_t shown = std::min<std::size_t>(count, kRoomWidth - x);
      for (std::size_t k = 0; k < shown; ++k) out[k] = palette[index(k)];
    }
    x += count;
  };
  std::size_t i = 0;
  while (codes.size() - i >= 2) {
    const std::size_t count = codes[i];
    const std::uint8_t value = codes[i + 1];
    i += 2;
    if (count > 0) {
      put(count, [value](std::size_t) { return value; });
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (codes.size() - i < 2) return false;
      x += codes[i];
      y += codes[i + 1];
      i += 2;
    } else {
      if (codes.size() - i < value) return false;
      put(value, [&codes, i](std::size_t k) { return codes[i + k]; });
      i += std::min<std::size_t>(value + (value & 1), codes.size() - i);
    }
  }
  // Codes that stop short of the end mark still count when every row ended.
  return y >= kRoomHeight;
}

bool ConvertPixels(std::FILE* file, const BackgroundLayout& layout, platform::Picture16& back) {
  Palette palette{};  // indices past the table stay black
  if (layout.bitCount == 8) {
    std::vector<std::uint8_t> table(4 * layout.paletteEntries);
    if (!ReadAt(file, layout.paletteOffset, table.data(), table.size())) return false;
    for (std::size_t i = 0; i < layout.paletteEntries; ++i) {
      palette[i] = GameColour555(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
    }
  }
  std::vector<std::uint8_t> pixels(layout.pixelBytes);
  if (!ReadAt(file, layout.pixelOffset, pixels.data(), pixels.size())) return false;
  if (layout.coding == PixelCoding::kRunLength8) return DecodeRunLength8(pixels, palette, back);
  ConvertRows(pixels, layout, palette, back);
  return true;
}

bool ReadBackground(platform::Picture16& back, const std::string& path) {
  const BmpFile file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long length = std::ftell(file.get());
  if (length < 0) return false;
  std::uint8_t header[kBmpHeaderBytes];
  BackgroundLayout layout;
  if (!ReadAt(file.get(), 0, header, sizeof header) ||
      !ReadLayout(header, static_cast<std::size_t>(length), layout)) {
    return false;
  }
  if (!back.Create(kRoomWidth, kRoomHeight, 0)) return false;
  if (layout.coding != PixelCoding::kNotRead) return ConvertPixels(file.get(), layout, back);
  platform::DebugTrace("background " + path + ": " + std::to_string(layout.bitCount) + " bits, compression " +
                       std::to_string(layout.compression) + " (" + (layout.bottomUp ? "bottom-up" : "top-down") +
                       ") is not read; it stays black");
  return true;
}

}  // namespace

void StretchBlt16(const std::uint16_t* source, std::uint16_t* destination, int sourcePitch, int destinationPitch,
                  std::int32_t startX, std::int32_t startY, std::int32_t stepX, std::int32_t stepY, int width,
                  int height) {
  std::int64_t y = startY;
  for (int row = 0; row < height; ++row, y += stepY) {
    const std::uint16_t* in = source + (y >> 16) * sourcePitch;
    std::int64_t x = startX;
    for (int column = 0; column < width; ++column, x += stepX) {
      destination[column] = in[x >> 16];
    }
    destination += destinationPitch;
  }
}

bool LoadBackgroundBmp(platform::Picture16& back, const std::string& path) {
  if (ReadBackground(back, path)) return true;
  back.Release();
  return false;
}

PictureArea WholePicture(const platform::Picture16& picture) { return {0, 0, picture.Width(), picture.Height()}; }

PictureArea Union(const PictureArea& a, const PictureArea& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void FillArea(platform::Picture16& picture, const PictureArea& area, std::uint16_t value) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill(picture.Row(y) + area.left, picture.Row(y) + area.right, value);
  }
}

void ComposeWithBackground(platform::Picture16& picture, const platform::Picture16& back, const PictureArea& area) {
  const auto count = static_cast<std::size_t>(std::max(area.right - area.left, 0));
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint16_t* out = picture.Row(y) + area.left;
    const std::uint16_t* in = back.Row(y) + area.left;
    // A mask in place of a branch, so the compiler can run it over many
    // pixels at once.
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint16_t pixel = out[i];
      const auto key = static_cast<std::uint16_t>(-static_cast<int>(pixel == kRoomKeyColour));
      out[i] = static_cast<std::uint16_t>((pixel & ~key) | (in[i] & key));
    }
  }
}

void MakeHalfSizeCopy(const platform::Picture16& picture, platform::Picture16& half) {
  if (!half.IsCreated() && !half.Create(kRoomHalfWidth, kRoomHalfHeight)) return;
  StretchBlt16(picture.Pixels(), half.Pixels(), picture.Pitch(), half.Pitch(), 0, 0, kHalfStep, kHalfStep,
               kRoomHalfWidth, kRoomHalfHeight);
}

PictureArea HalfSizeArea(const PictureArea& area) {
  const auto half = [](int value) { return (std::max(value, 0) + 1) / 2; };
  PictureArea out{half(area.left), half(area.top), std::min(half(area.right), kRoomHalfWidth),
                  std::min(half(area.bottom), kRoomHalfHeight)};
  return out.IsEmpty() ? PictureArea{} : out;
}

void MakeHalfSizeCopy(const platform::Picture16& picture, platform::Picture16& half, const PictureArea& area) {
  const PictureArea out = HalfSizeArea(area);
  if (out.IsEmpty() || !half.IsCreated()) return;
  StretchBlt16(picture.Row(2 * out.top) + 2 * out.left, half.Row(out.top) + out.left, picture.Pitch(), half.Pitch(), 0,
               0, kHalfStep, kHalfStep, out.right - out.left, out.bottom - out.top);
}
