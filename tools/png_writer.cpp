/*
 * Encodes a picture as a PNG in memory, then puts it on disk by way of a temporary file. The
 * pixels are expanded to bytes row by row, packed by zlib into one stream, and framed as chunks
 * between a header and an end mark. The disk is first touched when the whole file is ready, so a
 * bad size or a failed compression leaves nothing behind.
 */
#include "tools/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// The CRC covers the type and the data but not the length, so typeAt is taken after the length has
// been appended. The type must have at least four characters.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// 5 bits to 8, so that 31 becomes 255.
unsigned char Expand5(unsigned value) { return static_cast<unsigned char>((value << 3) | (value >> 2)); }

}  // namespace

bool WritePng555(const std::string& path, const std::uint16_t* pixels, int width, int height, int pitch,
                 std::string& error) {
    if (width <= 0 || height <= 0 || pitch < width) {
        error = "empty picture";
        return false;
    }
    // Each row: filter type 0 (none), then red, green, blue per pixel.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // The pitch counts pixels, not bytes, and may exceed the width; the surplus at the end of
        // a row is skipped.
        const std::uint16_t* row = pixels + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            raw.push_back(Expand5((row[x] >> 10) & 31));
            raw.push_back(Expand5((row[x] >> 5) & 31));
            raw.push_back(Expand5(row[x] & 31));
        }
    }
    // packedSize goes into compress2 as the room available and comes out as the bytes used, which
    // is why the buffer is cut down afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = "compression failed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits per channel, RGB, deflate, no filter, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    const std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot create " + temporary;
        return false;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing flushes what is still buffered, so a full disk may show only here. It also has to
    // come before the rename or the removal below.
    const bool closed = std::fclose(out) == 0;
    // The rename is tried only if writing and closing both succeeded, so a partial file never
    // replaces the target.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}
