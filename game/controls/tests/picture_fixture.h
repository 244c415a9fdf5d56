#pragma once

// Small BMP pictures written by the tests themselves, and the one Qt
// application the widget tests need (on the offscreen platform).

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, value & 0xFFFF);
  PutU16(bytes, at + 2, value >> 16);
}

// Byte offsets of the header fields the tests damage.
inline constexpr std::size_t kAtPixelOffset = 10;
inline constexpr std::size_t kAtInfoSize = 14;
inline constexpr std::size_t kAtWidth = 18;
inline constexpr std::size_t kAtHeight = 22;
inline constexpr std::size_t kAtBitCount = 28;
inline constexpr std::size_t kAtCompression = 30;
inline constexpr std::size_t kAtColoursUsed = 46;

// A picture of 8, 24 or 32 bits whose pixel (x, y), y = 0 the top row, is
// rgb(x, y) (0xRRGGBB). 8-bit pictures carry a 256-entry grey table and take
// the blue channel as the index.
inline Bytes BmpBytes(int width, int height, std::uint32_t bits, const std::function<std::uint32_t(int, int)>& rgb,
                      bool topDown = false) {
  const std::size_t table = bits == 8 ? 256 * 4 : 0;
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * (bits / 8) + 3) / 4 * 4;
  const std::size_t offset = 54 + table;
  Bytes bytes(offset + rowBytes * static_cast<std::size_t>(height), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  PutU32(bytes, kAtPixelOffset, static_cast<std::uint32_t>(offset));
  PutU32(bytes, kAtInfoSize, 40);
  PutU32(bytes, kAtWidth, static_cast<std::uint32_t>(width));
  PutU32(bytes, kAtHeight, static_cast<std::uint32_t>(topDown ? -height : height));
  PutU16(bytes, 26, 1);
  PutU16(bytes, kAtBitCount, bits);
  for (std::size_t i = 0; i < table / 4; ++i) {
    for (std::size_t c = 0; c < 3; ++c) bytes[54 + 4 * i + c] = static_cast<std::uint8_t>(i);
  }
  for (int y = 0; y < height; ++y) {
    const int stored = topDown ? y : height - 1 - y;
    std::uint8_t* row = bytes.data() + offset + rowBytes * static_cast<std::size_t>(stored);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb(x, y);
      std::uint8_t* pixel = row + static_cast<std::size_t>(x) * (bits / 8);
      if (bits == 8) {
        pixel[0] = static_cast<std::uint8_t>(colour);
      } else {
        pixel[0] = static_cast<std::uint8_t>(colour);
        pixel[1] = static_cast<std::uint8_t>(colour >> 8);
        pixel[2] = static_cast<std::uint8_t>(colour >> 16);
      }
    }
  }
  return bytes;
}

inline Bytes SolidBmp(int width, int height, std::uint32_t rgb) {
  return BmpBytes(width, height, 24, [rgb](int, int) { return rgb; });
}

// The 24-bit picture of an image's colours.
inline Bytes BmpOfImage(const QImage& image) {
  return BmpBytes(image.width(), image.height(), 24, [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; });
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "game_tests";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: Qt's own globals go first at exit.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
