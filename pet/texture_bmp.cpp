/*
 * Turns a 24-bit BMP file into 16-bit texels. The headers are checked first, then the file's
 * length against the rows they promise, and only then are the rows read and the texture created
 * and filled. A failure at any step returns -1 to the outer function, which empties the texture.
 */
#include "pet/texture_bmp.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "engine/texture.h"
#include "pet/bmp_file.h"

namespace {

// What the headers say about the pixel rows, once they are found sound.
struct BmpLayout {
    int width = 0;
    int height = 0;
    std::size_t rowBytes = 0;
    std::size_t pixelOffset = 0;
};

bool ReadLayout(const std::uint8_t* bytes, BmpLayout& layout) {
    BmpHeader header;
    if (!ReadBmpHeader(bytes, header)) {
        return false;
    }
    // Top-down rows (negative height), palettes, other depths and compressed data
    // are not textures of this game.
    if (header.bitCount != 24 || header.compression != 0) {
        return false;
    }
    if (header.width <= 0 || header.height <= 0 || header.width > CTexture::kMaxSide ||
        header.height > CTexture::kMaxSide) {
        return false;
    }
    // Pixel data said to start inside the headers is refused.
    if (header.pixelOffset < kBmpFileHeaderBytes + header.infoSize) {
        return false;
    }
    layout.width = header.width;
    layout.height = header.height;
    layout.rowBytes = BmpRowBytes(header.width, 24);
    layout.pixelOffset = header.pixelOffset;
    return true;
}

int ReadTextureBmp(CTexture& texture, const std::string& path) {
    const BmpFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return -1;
    }
    std::uint8_t header[kBmpHeaderBytes];
    BmpLayout layout;
    // The order matters: the headers are parsed only after all their bytes have been read.
    if (std::fread(header, 1, kBmpHeaderBytes, file.get()) != kBmpHeaderBytes || !ReadLayout(header, layout)) {
        return -1;
    }
    // Rows are read only once the file is known to hold all of them.
    const std::size_t pixelBytes = layout.rowBytes * static_cast<std::size_t>(layout.height);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        return -1;
    }
    const long fileBytes = std::ftell(file.get());
    // The offset is compared before it is subtracted, because the unsigned difference would wrap:
    // a 50-byte file with offset 54 would seem to hold an enormous number of bytes.
    if (fileBytes < 0 || static_cast<std::size_t>(fileBytes) < layout.pixelOffset ||
        static_cast<std::size_t>(fileBytes) - layout.pixelOffset < pixelBytes) {
        return -1;
    }
    if (std::fseek(file.get(), static_cast<long>(layout.pixelOffset), SEEK_SET) != 0) {
        return -1;
    }
    std::vector<std::uint8_t> rows;
    try {
        rows.resize(pixelBytes);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (std::fread(rows.data(), 1, pixelBytes, file.get()) != pixelBytes) {
        return -1;
    }
    if (texture.Create(layout.width, layout.height, CTexture::kFormat16) == 0) {
        return -1;
    }
    // The file stores the bottom row first.
    std::uint16_t* out = texture.Texels16();
    for (int row = 0; row < layout.height; ++row) {
        // With height 3, texture row 0 comes from stored row 2, and row 2 from stored row 0.
        const std::uint8_t* in = rows.data() + layout.rowBytes * static_cast<std::size_t>(layout.height - 1 - row);
        // Stored pixels are blue, green, red, so the red byte is at 3 * x + 2. Padding at a row's
        // end is skipped because `in` is set anew for each row.
        for (int x = 0; x < layout.width; ++x) {
            *out++ = GameColour555(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
        }
    }
    return 0;
}

}  // namespace

int LoadTextureBmp(CTexture& texture, const std::string& path) {
    const int result = ReadTextureBmp(texture, path);
    if (result != 0) {
        texture.Free();
    }
    return result;
}
