/*
 * Turns the bytes of a BMP file into a picture whose rows run from the top down. LoadBmpFile reads
 * the whole file, has ReadBmpLayout settle every size and offset, then copies colours and rows by
 * that layout with no bounds tests of its own. Any new offset used in the copy must therefore
 * first be proved in ReadBmpLayout. A failure at any step gives an empty or null result, not a
 * partial picture.
 */
#include "desktop/runtime/bmp_image.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;

// Little-endian; the caller guarantees that at + 3 is inside the bytes. Each byte is widened
// before its shift, since a top byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::optional<BmpLayout> ReadBmpLayout(const std::vector<std::uint8_t>& bytes, int allowedBits)
{
    // These 54 bytes cover every fixed offset read below, so the fields can be fetched before they
    // are judged.
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const std::uint32_t infoSize = U32(bytes, 14);
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    const int bitCount = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t used = U32(bytes, 46);
    // Compared by subtraction, which cannot wrap after the size test above, so a huge infoSize is
    // refused without being added to anything.
    if (infoSize < kInfoHeaderBytes || infoSize > bytes.size() - kFileHeaderBytes) return {};
    // The lower limit on height also makes the negation below fit: the smallest 32-bit value has
    // no positive counterpart.
    if (width <= 0 || width > kMaxPictureSide || height == 0 || height < -kMaxPictureSide ||
        height > kMaxPictureSide || compression != 0)
        return {};
    if (bitCount != 8 && bitCount != 24) return {};
    if (allowedBits != 0 && bitCount != allowedBits) return {};

    BmpLayout layout;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.bottomUp = height > 0;
    layout.bitCount = bitCount;
    // Rounds the row up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored
    // in 16.
    layout.stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) / 8 + 3) / 4 * 4;
    layout.colourOffset = kFileHeaderBytes + infoSize;
    // A 24-bit picture keeps colourCount 0, so its table is empty and tableEnd equals
    // colourOffset. For 8 bits, a count of 0 in the header stands for the full 256.
    if (bitCount == 8) {
        if (used > 256) return {};
        layout.colourCount = used == 0 ? 256 : static_cast<int>(used);
    }
    const std::size_t tableEnd = layout.colourOffset + static_cast<std::size_t>(layout.colourCount) * 4;
    if (tableEnd > bytes.size()) return {};
    // Rows start where the header says, never inside the headers or the table.
    layout.pixelOffset = std::max<std::size_t>(U32(bytes, 10), tableEnd);
    // With both sides at most 16384 the product stays below 2^30, so it cannot overflow.
    const std::size_t rowBytes = layout.stride * static_cast<std::size_t>(layout.height);
    // The first test must come first: it keeps the subtraction in the second from wrapping.
    if (layout.pixelOffset > bytes.size() || rowBytes > bytes.size() - layout.pixelOffset) return {};
    return layout;
}

std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::filesystem::path& path)
{
    std::error_code error;
    // The size is asked before opening, so an oversized file costs no allocation.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxPictureFileBytes) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken fails here. An empty one passes as an empty
    // vector, which ReadBmpLayout refuses.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

// x and y must lie inside the picture; they are not tested. An index past the end of a short
// colour table gives 0, black.
std::uint32_t BmpImage::ColourAt(int x, int y) const
{
    const std::uint8_t* row = Row(y);
    if (bitCount == 8) {
        const std::uint8_t index = row[x];
        return index < colours.size() ? colours[index] : 0;
    }
    const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

std::unique_ptr<BmpImage> LoadBmpFile(const std::filesystem::path& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadPictureFile(path);
    if (!bytes) return nullptr;
    const std::optional<BmpLayout> layout = ReadBmpLayout(*bytes);
    if (!layout) return nullptr;

    auto image = std::make_unique<BmpImage>();
    image->width = layout->width;
    image->height = layout->height;
    image->bitCount = layout->bitCount;
    image->stride = layout->stride;
    // Entries are stored blue, green, red and a spare byte, which the mask drops: 10 20 30 FF
    // reads as 0xFF302010 and is kept as 0x302010.
    for (int i = 0; i < layout->colourCount; ++i)
        image->colours.push_back(U32(*bytes, layout->colourOffset + 4 * static_cast<std::size_t>(i)) & 0xFFFFFFu);
    image->pixels.resize(layout->stride * static_cast<std::size_t>(layout->height));
    for (int y = 0; y < layout->height; ++y) {
        // In a bottom-up file of height 3, row 0 of the image comes from stored row 2.
        const int stored = layout->bottomUp ? layout->height - 1 - y : y;
        const auto from = bytes->begin() + static_cast<std::ptrdiff_t>(layout->pixelOffset +
                                                                          static_cast<std::size_t>(stored) * layout->stride);
        std::copy(from, from + static_cast<std::ptrdiff_t>(layout->stride),
                  image->pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * layout->stride));
    }
    return image;
}
