#pragma once

// 24-bit BMP pictures, the form of every texture and background the game reads:
// a 14-byte file header, a 40-byte information header, then the rows bottom-up,
// each pixel blue, green, red, each row padded to a multiple of 4 bytes.
//
//   RgbPicture picture(256, 256, {200, 150, 90});
//   picture.At(10, 20) = {90, 60, 40};          // x, y with y = 0 the top row
//   WriteBmpFile("3d/object/rock/rock1.qd", picture);

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// Pure white: the texel both texture loaders treat as transparent.
inline constexpr Rgb kTransparentWhite{255, 255, 255};

class RgbPicture {
public:
    RgbPicture(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const Rgb& At(int x, int y) const { return m_pixels[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;  // top row first
};

// The file's bytes (bottom-up rows, positive height).
std::vector<uint8_t> EncodeBmp(const RgbPicture& picture);

// EncodeBmp, then WriteBinaryFile.
void WriteBmpFile(const std::string& path, const RgbPicture& picture);
