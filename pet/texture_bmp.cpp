#include "pet/texture_bmp.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/texture.h"

namespace {

constexpr std::size_t kHeaderBytes = 14 + 40;  // file header and information header
constexpr std::uint16_t kTransparentTexel = 0xFFFF;
constexpr std::uint16_t kWhite555 = 0x7FFF;

std::uint32_t U16At(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }

std::uint32_t U32At(const std::uint8_t* p) { return U16At(p) | (U16At(p + 2) << 16); }

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// What the headers say about the pixel rows, once they are found sound.
struct BmpLayout {
    int width = 0;
    int height = 0;
    std::size_t rowBytes = 0;
    std::size_t pixelOffset = 0;
};

bool ReadLayout(const std::uint8_t* header, BmpLayout& layout) {
    if (header[0] != 'B' || header[1] != 'M') {
        return false;
    }
    const std::uint32_t infoSize = U32At(header + 14);
    const auto width = static_cast<std::int32_t>(U32At(header + 18));
    const auto height = static_cast<std::int32_t>(U32At(header + 22));
    const std::uint32_t bitCount = U16At(header + 28);
    const std::uint32_t compression = U32At(header + 30);
    const std::uint32_t pixelOffset = U32At(header + 10);
    // Top-down rows (negative height), palettes, other depths and compressed data
    // are not textures of this game.
    if (infoSize < 40 || bitCount != 24 || compression != 0) {
        return false;
    }
    if (width <= 0 || height <= 0 || width > CTexture::kMaxSide || height > CTexture::kMaxSide) {
        return false;
    }
    if (pixelOffset < 14 + infoSize) {
        return false;
    }
    layout.width = width;
    layout.height = height;
    layout.rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    layout.pixelOffset = pixelOffset;
    return true;
}

std::uint16_t Texel555(const std::uint8_t* bgr) {
    const auto value = static_cast<std::uint16_t>((bgr[2] >> 3) << 10 | (bgr[1] >> 3) << 5 | (bgr[0] >> 3));
    return value == kWhite555 ? kTransparentTexel : value;
}

int ReadTextureBmp(CTexture& texture, const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return -1;
    }
    std::uint8_t header[kHeaderBytes];
    BmpLayout layout;
    if (std::fread(header, 1, kHeaderBytes, file.get()) != kHeaderBytes || !ReadLayout(header, layout)) {
        return -1;
    }
    // Rows are read only once the file is known to hold all of them.
    const std::size_t pixelBytes = layout.rowBytes * static_cast<std::size_t>(layout.height);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        return -1;
    }
    const long fileBytes = std::ftell(file.get());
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
        const std::uint8_t* in = rows.data() + layout.rowBytes * static_cast<std::size_t>(layout.height - 1 - row);
        for (int x = 0; x < layout.width; ++x) {
            *out++ = Texel555(in + 3 * x);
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
