/*
 * Turns a 24-bit BMP into the 16-bit texels of a CTexture, row by row from the top, with each
 * pixel's colour going through DesktopTexel. The texture is freed before anything is read, so a
 * missing or unsuitable file cannot leave the former picture in it.
 */
#include "desktop/runtime/texture_file.h"

#include "desktop/runtime/bmp_image.h"
#include "engine/texture.h"

namespace {

// Adding 127 before the division rounds to the nearest step: 4 gives 251 / 255 = 0, 5 gives 282 /
// 255 = 1.
int Channel5(std::uint8_t c) { return (31 * c + 127) / 255; }

}  // namespace

std::uint16_t DesktopTexel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (red == 255 && green == 255 && blue == 255) return 0;
    int r = Channel5(red), g = Channel5(green), b = Channel5(blue);
    if (r == 0 && g == 0 && b == 0 && (red | green | blue) != 0) {
        if (red > green && red > blue)
            r = 1;
        else if (green > red && green > blue)
            g = 1;
        else
            b = 1;
    }
    return static_cast<std::uint16_t>(r << 10 | g << 5 | b);
}

bool LoadTextureFile(CTexture& texture, const std::filesystem::path& path)
{
    texture.Free();
    const auto bytes = ReadPictureFile(path);
    if (!bytes) return false;
    const auto layout = ReadBmpLayout(*bytes, 24);
    if (!layout || !texture.Create(layout->width, layout->height, CTexture::kFormat16)) return false;
    for (int y = 0; y < layout->height; ++y) {
        // A bottom-up file stores its last row first: at height 10, row 0 comes from stored row 9.
        const int stored = layout->bottomUp ? layout->height - 1 - y : y;
        const std::uint8_t* source = bytes->data() + layout->pixelOffset + static_cast<std::size_t>(stored) * layout->stride;
        std::uint16_t* row = texture.Texels16() + static_cast<std::size_t>(y) * static_cast<std::size_t>(layout->width);
        for (int x = 0; x < layout->width; ++x, source += 3) row[x] = DesktopTexel(source[2], source[1], source[0]);
    }
    return true;
}
