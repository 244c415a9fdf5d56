/*
 * Builds BMP files byte by byte, both sound ones and ones with a single thing wrong, so the tests
 * need no picture files on disk. BmpBytes lays out headers, table and rows; the other makers call
 * it with a colour function, and the damaged files start from its output and patch or cut it.
 * WriteBytes puts the result where a loader looks for it. EnsureQtApplication has to run before a
 * test makes a widget.
 */
#pragma once

// Small BMP pictures written by the tests themselves, and the one Qt
// application the widget tests need (on the offscreen platform).

#include <QApplication>
#include <QImage>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// BMP numbers are little-endian: the low byte goes first. The bytes must already be there, as
// nothing here grows the vector.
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
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored in
  // 16.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * (bits / 8) + 3) / 4 * 4;
  // 14 bytes of file header and 40 of information header come before the table.
  const std::size_t offset = 54 + table;
  // Zero-filled, so fields not set below read as 0: no compression, and no count of used colours.
  Bytes bytes(offset + rowBytes * static_cast<std::size_t>(height), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  PutU32(bytes, kAtPixelOffset, static_cast<std::uint32_t>(offset));
  PutU32(bytes, kAtInfoSize, 40);
  PutU32(bytes, kAtWidth, static_cast<std::uint32_t>(width));
  // A negative height marks rows stored from the top down.
  PutU32(bytes, kAtHeight, static_cast<std::uint32_t>(topDown ? -height : height));
  PutU16(bytes, 26, 1);
  PutU16(bytes, kAtBitCount, bits);
  for (std::size_t i = 0; i < table / 4; ++i) {
    // Entry i is the grey i, i, i; its fourth byte stays 0.
    for (std::size_t c = 0; c < 3; ++c) bytes[54 + 4 * i + c] = static_cast<std::uint8_t>(i);
  }
  for (int y = 0; y < height; ++y) {
    // Without topDown the bottom row comes first: of 3 rows, y = 0 is stored as row 2.
    const int stored = topDown ? y : height - 1 - y;
    std::uint8_t* row = bytes.data() + offset + rowBytes * static_cast<std::size_t>(stored);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb(x, y);
      std::uint8_t* pixel = row + static_cast<std::size_t>(x) * (bits / 8);
      if (bits == 8) {
        pixel[0] = static_cast<std::uint8_t>(colour);
      } else {
        // Stored as blue, green, red. In a 32-bit picture the fourth byte stays 0, so a decoder
        // that copied it as alpha would show up in the tests.
        pixel[0] = static_cast<std::uint8_t>(colour);
        pixel[1] = static_cast<std::uint8_t>(colour >> 8);
        pixel[2] = static_cast<std::uint8_t>(colour >> 16);
      }
    }
  }
  return bytes;
}

struct NamedBytes {
  std::string name;
  Bytes bytes;
};

// A different colour for each pixel of a small picture, so swapped rows or columns are noticed:
// (0, 0) is 0x101007 and (4, 2) is 0x503007. Past x = 14 the value leaves the 24 bits.
inline std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>(0x100000 * (x + 1) + 0x1000 * (y + 1) + 7); }

// Files no picture reader may take: short, damaged or lying about their sizes.
inline std::vector<NamedBytes> DamagedAndHostileBmps() {
  // 54 bytes of headers and 4 rows of 12 bytes, 102 in all; the sizes below are chosen against
  // this.
  const Bytes good24 = BmpBytes(4, 4, 24, Pattern);
  const Bytes good8 = BmpBytes(4, 4, 8, Pattern);
  // Takes the bytes by value, so each case starts from an undamaged picture.
  auto patched = [](Bytes bytes, std::size_t at, std::uint32_t value) {
    PutU32(bytes, at, value);
    return bytes;
  };
  auto cut = [](Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  Bytes notBm = good24;
  notBm[0] = 'X';
  Bytes sixteenBits = good24;
  // The bit count is two bytes wide; PutU32 here would overwrite the compression field right
  // behind it.
  PutU16(sixteenBits, kAtBitCount, 16);
  Bytes fourBits = good24;
  PutU16(fourBits, kAtBitCount, 4);
  // Several cases miss by the least amount: 53 bytes where the headers need 54, 5 rows announced
  // where 4 are stored, 257 colours where an 8-bit index reaches 256. The name is what a failing
  // test prints.
  return {
      {"empty", {}},
      {"shorter than the headers", cut(good24, 53)},
      {"not marked BM", notBm},
      {"information header too small", patched(good24, kAtInfoSize, 12)},
      {"information header past the end", patched(good24, kAtInfoSize, 0x7FFFFFFF)},
      {"compressed", patched(good24, kAtCompression, 1)},
      {"16 bits", sixteenBits},
      {"4 bits", fourBits},
      {"width 0", patched(good24, kAtWidth, 0)},
      {"negative width", patched(good24, kAtWidth, static_cast<std::uint32_t>(-4))},
      {"huge width", patched(good24, kAtWidth, 0x40000000)},
      {"height 0", patched(good24, kAtHeight, 0)},
      {"lowest height", patched(good24, kAtHeight, static_cast<std::uint32_t>(INT_MIN))},
      {"huge height", patched(good24, kAtHeight, 100000)},
      {"taller than its rows", patched(good24, kAtHeight, 5)},
      {"one byte short of its rows", cut(good24, good24.size() - 1)},
      {"pixels past the end", patched(good24, kAtPixelOffset, 0xFFFFFFF0u)},
      {"pixels inside the header", patched(good24, kAtPixelOffset, 20)},
      {"8 bits, pixels inside the table", patched(good8, kAtPixelOffset, 54 + 100)},
      {"8 bits, table cut off", cut(good8, 54 + 512)},
      {"8 bits, more colours than indices", patched(good8, kAtColoursUsed, 257)},
      {"24 bits, table announced past the pixels", patched(good24, kAtColoursUsed, 0x10000000)},
  };
}

inline Bytes SolidBmp(int width, int height, std::uint32_t rgb) {
  return BmpBytes(width, height, 24, [rgb](int, int) { return rgb; });
}

// The 24-bit picture of an image's colours.
inline Bytes BmpOfImage(const QImage& image) {
  // The mask drops the alpha byte, as BmpBytes expects 0xRRGGBB.
  return BmpBytes(image.width(), image.height(), 24, [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; });
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before a test reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

inline void EnsureQtApplication() {
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "game_tests";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  // Has to be set before the application is built, which is when Qt picks its platform. A choice
  // already in the environment is kept.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: Qt's own globals go first at exit.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
