/*
 * Decodes little-endian values from a memory image and loads such images from files. The
 * fixed-size reads and Skip go through Take, which checks the bounds and advances the offset;
 * ReadString does both itself because it must first find its end. The file readers grow a vector
 * until end of file, then trim it to the bytes read.
 */
#include "engine/byte_reader.h"

#include <cstring>
#include <memory>
#include <new>

const std::uint8_t* ByteCursor::Take(std::size_t count)
{
    // The offset never passes the size, so the subtraction cannot wrap, while offset plus count
    // could. With size 10 and offset 8, a count of 3 fails and the offset stays 8.
    if (m_bFailed || count > m_size - m_offset) {
        m_bFailed = true;
        return nullptr;
    }
    const std::uint8_t* p = m_data + m_offset;
    m_offset += count;
    return p;
}

std::uint8_t ByteCursor::ReadU8()
{
    const std::uint8_t* p = Take(1);
    return p ? p[0] : 0;
}

std::uint16_t ByteCursor::ReadU16()
{
    const std::uint8_t* p = Take(2);
    return p ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : 0;
}

std::uint32_t ByteCursor::ReadU32()
{
    const std::uint8_t* p = Take(4);
    if (!p)
        return 0;
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would
    // overflow a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float ByteCursor::ReadFloat()
{
    const std::uint32_t bits = ReadU32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

CVector3 ByteCursor::ReadVector()
{
    CVector3 v;
    v.x = ReadFloat();
    v.y = ReadFloat();
    v.z = ReadFloat();
    return v;
}

void ByteCursor::Skip(std::size_t count) { Take(count); }

std::string ByteCursor::ReadString()
{
    if (m_bFailed)
        return {};
    const void* nul = std::memchr(m_data + m_offset, 0, m_size - m_offset);
    if (!nul) {
        m_bFailed = true;
        return {};
    }
    const std::size_t length = static_cast<const std::uint8_t*>(nul) - (m_data + m_offset);
    std::string text(reinterpret_cast<const char*>(m_data + m_offset), length);
    // Steps over the NUL too: "ab" moves the offset by three, an empty string by one.
    m_offset += length + 1;
    return text;
}

bool ByteCursor::HasRoomFor(std::size_t count, std::size_t recordSize)
{
    // Dividing avoids an overflowing product: 100 bytes left hold 8 records of 12, so a count of 9
    // fails.
    if (!m_bFailed && (recordSize == 0 || count <= (m_size - m_offset) / recordSize))
        return true;
    m_bFailed = true;
    return false;
}

bool ReadWholeFile(std::FILE* stream, std::size_t initialSize, std::size_t growthStep,
                   std::vector<std::uint8_t>& image)
{
    image.clear();
    // A step of zero would read nothing, never reach end of file and loop forever.
    if (growthStep == 0)
        growthStep = 1;
    try {
        image.resize(initialSize);
        std::size_t length = std::fread(image.data(), 1, initialSize, stream);
        // A short read is fine only at end of file. A file of exactly initialSize bytes may not
        // have raised that flag yet; the loop then reads once more and gets nothing.
        bool ok = length == initialSize || std::feof(stream);
        while (ok && !std::feof(stream)) {
            image.resize(length + growthStep);
            const std::size_t got = std::fread(image.data() + length, 1, growthStep, stream);
            length += got;
            ok = got == growthStep || std::feof(stream);
        }
        if (!ok || std::ferror(stream)) {
            image.clear();
            return false;
        }
        image.resize(length);
        return true;
    } catch (const std::bad_alloc&) {
        image.clear();
        return false;
    }
}

bool ReadFileImage(const char* path, std::size_t initialSize, std::size_t growthStep,
                   std::vector<std::uint8_t>& image)
{
    image.clear();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path, "rb"), &std::fclose);
    if (!stream)
        return false;
    return ReadWholeFile(stream.get(), initialSize, growthStep, image);
}
