/*
 * Keeps a bounds-checked picture in memory and encodes it as an uncompressed BMP. Sizes are worked
 * out before any byte is written, because the headers hold them and come ahead of the pixels.
 */
#include "content/kit/bmp_writer.h"

#include <stdexcept>

#include "content/kit/binary_output.h"

namespace {

constexpr uint32_t kHeaderBytes = 14 + 40;

}  // namespace

RgbPicture::RgbPicture(int width, int height, Rgb fill) : m_width(width), m_height(height)
{
    // At the upper limit the pixel data is 8192 * 8192 * 3 = 201326592 bytes, which fits the
    // 32-bit size fields.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::invalid_argument("picture size out of range");
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::size_t RgbPicture::Index(int x, int y) const
{
    // Checks x by itself, since x = width would otherwise land on the next row's first pixel.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("pixel outside the picture");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
}

std::vector<uint8_t> EncodeBmp(const RgbPicture& picture)
{
    const uint32_t width = static_cast<uint32_t>(picture.Width());
    const uint32_t height = static_cast<uint32_t>(picture.Height());
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and gets 16, width 4 stays at 12.
    const uint32_t rowBytes = (3 * width + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * height;

    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(kHeaderBytes + pixelBytes);
    out.U32(0);  // reserved
    // Pixel data starts right after the headers, as there is no colour table.
    out.U32(kHeaderBytes);
    out.U32(40);
    out.U32(width);
    out.U32(height);  // positive: rows run bottom-up
    out.U16(1);       // planes
    out.U16(24);
    out.U32(0);  // no compression
    out.U32(pixelBytes);
    out.U32(2835);  // 72 dpi
    out.U32(2835);
    out.U32(0);
    out.U32(0);
    // Storage is top row first, so counting down gives the bottom-up order.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb& pixel = picture.At(x, y);
            out.U8(pixel.b);
            out.U8(pixel.g);
            out.U8(pixel.r);
        }
        for (uint32_t pad = 3 * width; pad < rowBytes; ++pad)
            out.U8(0);
    }
    return out.Bytes();
}

void WriteBmpFile(const std::string& path, const RgbPicture& picture) { WriteBinaryFile(path, EncodeBmp(picture)); }
