#include "pet/room_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "pet/bmp_file.h"

namespace {

constexpr int kPaletteEntries = 256;

// What a sound header says, once checked against the file's length.
struct BackgroundLayout {
  bool bottomUp = true;
  unsigned bitCount = 0;
  bool converted = false;  // 8 or 24 bits, uncompressed
  std::size_t rowBytes = 0;
  std::size_t pixelOffset = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntries = 0;
};

bool ReadLayout(const std::uint8_t* bytes, std::size_t fileBytes, BackgroundLayout& layout) {
  BmpHeader header;
  if (!ReadBmpHeader(bytes, header) || header.infoSize > fileBytes) return false;
  // Only the cage's own size: anything else would be drawn out of place.
  if (header.width != kRoomWidth || (header.height != kRoomHeight && header.height != -kRoomHeight)) return false;
  layout.bottomUp = header.height > 0;
  layout.bitCount = header.bitCount;
  layout.converted = header.compression == 0 && (layout.bitCount == 8 || layout.bitCount == 24);
  if (!layout.converted) return true;
  layout.rowBytes = BmpRowBytes(kRoomWidth, layout.bitCount);
  layout.pixelOffset = header.pixelOffset;
  layout.paletteOffset = kBmpFileHeaderBytes + header.infoSize;
  if (layout.bitCount == 8) {
    layout.paletteEntries =
        header.coloursUsed == 0 ? kPaletteEntries : std::min<std::size_t>(header.coloursUsed, kPaletteEntries);
    if (layout.paletteOffset + 4 * layout.paletteEntries > layout.pixelOffset) return false;
  }
  if (layout.pixelOffset < layout.paletteOffset || layout.pixelOffset > fileBytes) return false;
  return fileBytes - layout.pixelOffset >= layout.rowBytes * kRoomHeight;
}

bool ReadAt(std::FILE* file, std::size_t offset, std::uint8_t* out, std::size_t count) {
  return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
}

bool ConvertRows(std::FILE* file, const BackgroundLayout& layout, platform::Picture16& back) {
  std::array<std::uint16_t, kPaletteEntries> palette{};  // indices past the table stay black
  if (layout.bitCount == 8) {
    std::vector<std::uint8_t> table(4 * layout.paletteEntries);
    if (!ReadAt(file, layout.paletteOffset, table.data(), table.size())) return false;
    for (std::size_t i = 0; i < layout.paletteEntries; ++i) {
      palette[i] = GameColour555(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
    }
  }
  std::vector<std::uint8_t> rows(layout.rowBytes * kRoomHeight);
  if (!ReadAt(file, layout.pixelOffset, rows.data(), rows.size())) return false;
  for (int y = 0; y < kRoomHeight; ++y) {
    const int fileRow = layout.bottomUp ? kRoomHeight - 1 - y : y;
    const std::uint8_t* in = rows.data() + layout.rowBytes * static_cast<std::size_t>(fileRow);
    std::uint16_t* out = back.Row(y);
    for (int x = 0; x < kRoomWidth; ++x) {
      out[x] = layout.bitCount == 8 ? palette[in[x]] : GameColour555(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
    }
  }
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
  return !layout.converted || ConvertRows(file.get(), layout, back);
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

void ComposeWithBackground(platform::Picture16& picture, const platform::Picture16& back) {
  std::uint16_t* out = picture.Pixels();
  const std::uint16_t* in = back.Pixels();
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  // A mask in place of a branch, so the compiler can run it over many pixels
  // at once: this pass covers the whole picture every tick.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint16_t pixel = out[i];
    const auto key = static_cast<std::uint16_t>(-static_cast<int>(pixel == kRoomKeyColour));
    out[i] = static_cast<std::uint16_t>((pixel & ~key) | (in[i] & key));
  }
}

void MakeHalfSizeCopy(const platform::Picture16& picture, platform::Picture16& half) {
  if (!half.IsCreated() && !half.Create(kRoomHalfWidth, kRoomHalfHeight)) return;
  StretchBlt16(picture.Pixels(), half.Pixels(), picture.Pitch(), half.Pitch(), 0, 0, kHalfStep, kHalfStep,
               kRoomHalfWidth, kRoomHalfHeight);
}
