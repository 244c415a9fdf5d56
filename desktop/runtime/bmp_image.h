#pragma once

// The desktop program's pictures: uncompressed 8-bit and 24-bit BMP files,
// read whole and kept top-down. Every header field is checked against the
// file's size before anything is allocated for it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Files larger than this are no picture of ours and are refused unread.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 32u * 1024u * 1024u;
inline constexpr int kMaxPictureSide = 16384;

// The parts of a BMP file's two headers the loaders use, checked: positive
// width, non-zero height, both within kMaxPictureSide, no compression, 8 or
// 24 bits, a colour table (8 bits) and rows that lie inside the file.
struct BmpLayout {
    int width = 0;
    int height = 0;       // positive
    bool bottomUp = true;
    int bitCount = 0;
    std::size_t stride = 0;       // bytes per stored row, padded to 4
    std::size_t colourOffset = 0;
    int colourCount = 0;
    std::size_t pixelOffset = 0;
};

// Empty when the bytes are not such a file; `allowedBits` 0 takes 8 or 24.
std::optional<BmpLayout> ReadBmpLayout(const std::vector<std::uint8_t>& bytes, int allowedBits = 0);
// The whole file, or nothing when it cannot be read or is too large.
std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path);

struct BmpImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;                    // 8 or 24
    std::size_t stride = 0;
    std::vector<std::uint32_t> colours;  // 8 bits: 0x00RRGGBB entries
    std::vector<std::uint8_t> pixels;    // rows top-down, `stride` bytes each

    const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    // The colour of a pixel as 0x00RRGGBB.
    std::uint32_t ColourAt(int x, int y) const;
};

// Null when the file cannot be read or is not an 8-bit or 24-bit picture.
std::unique_ptr<BmpImage> LoadBmpFile(const std::filesystem::path& path);
