/*
 * Turns archive bytes into values and values into bytes. Reads of data go through Take, which
 * returns a pointer into the held bytes and moves the position, so the bounds check sits in one
 * place. Wider and signed reads build on the unsigned ones, and the writes build on WriteU8 in the
 * same way, so shifts set the byte order and not the machine. A caller may run a series of reads
 * and ask Failed once at the end, because an error lasts until LoadFile resets it.
 */
#include "platform/core/archive.h"

#include <cstring>

#include "platform/core/files.h"

namespace platform {
namespace {

constexpr std::uint8_t kLongerLength = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;   // marks wide text, which these archives never hold
constexpr std::uint16_t kLongestLength = 0xFFFF;

}  // namespace

ArchiveReader::ArchiveReader(std::string bytes) : m_bytes(std::move(bytes)) {}

bool ArchiveReader::LoadFile(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = Files::ReadFile(path);
    // A failed load drops the old bytes, so nothing from an earlier file can be read. A good load
    // also clears an earlier error.
    m_bytes = bytes ? std::move(*bytes) : std::string();
    m_pos = 0;
    m_failed = !bytes;
    return bytes.has_value();
}

bool ArchiveReader::Take(std::size_t count, const char** data)
{
    // The position never passes the end, so the subtraction cannot wrap, while m_pos + count could
    // for a huge count. With 10 bytes held and 8 taken, a request for 3 fails and the position
    // stays at 8.
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        return false;
    }
    *data = m_bytes.data() + m_pos;
    m_pos += count;
    return true;
}

std::uint8_t ArchiveReader::ReadU8()
{
    const char* data = nullptr;
    return Take(1, &data) ? static_cast<std::uint8_t>(data[0]) : 0;
}

std::uint16_t ArchiveReader::ReadU16()
{
    const char* data = nullptr;
    if (!Take(2, &data)) return 0;
    auto byte = [data](int i) { return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[i])); };
    return static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
}

std::uint32_t ArchiveReader::ReadU32()
{
    const char* data = nullptr;
    if (!Take(4, &data)) return 0;
    std::uint32_t value = 0;
    // Goes from the highest byte down: the bytes 78 56 34 12 build up 0x12, 0x1234, 0x123456 and
    // 0x12345678.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(data[i]);
    return value;
}

std::int8_t ArchiveReader::ReadI8() { return static_cast<std::int8_t>(ReadU8()); }
std::int16_t ArchiveReader::ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
std::int32_t ArchiveReader::ReadI32() { return static_cast<std::int32_t>(ReadU32()); }

float ArchiveReader::ReadFloat()
{
    std::uint32_t bits = ReadU32();
    float value;
    // Copies the bit pattern; a plain cast would convert the number instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string ArchiveReader::ReadString(std::size_t maxLength)
{
    std::size_t length = ReadU8();
    if (length == kLongerLength) {
        std::uint16_t word = ReadU16();
        if (word == kWideMarker) m_failed = true;
        length = word == kLongestLength ? ReadU32() : word;
    }
    if (m_failed) return {};
    // Tested before any text is taken, so a length over the bound allocates nothing.
    if (length > maxLength) {
        m_failed = true;
        return {};
    }
    return ReadBytes(length);
}

std::string ArchiveReader::ReadBytes(std::size_t count)
{
    const char* data = nullptr;
    return Take(count, &data) ? std::string(data, count) : std::string();
}

void ArchiveWriter::WriteU8(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }

void ArchiveWriter::WriteU16(std::uint16_t value)
{
    WriteU8(static_cast<std::uint8_t>(value));
    WriteU8(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::WriteU32(std::uint32_t value)
{
    WriteU16(static_cast<std::uint16_t>(value));
    WriteU16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::WriteI8(std::int8_t value) { WriteU8(static_cast<std::uint8_t>(value)); }
void ArchiveWriter::WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }
void ArchiveWriter::WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }

void ArchiveWriter::WriteFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteU32(bits);
}

void ArchiveWriter::WriteString(std::string_view text)
{
    const std::size_t length = text.size();
    // 255 already needs the longer form, because the byte 0xFF announces it: 254 is written as FE,
    // 255 as FF FF 00.
    if (length < kLongerLength) {
        WriteU8(static_cast<std::uint8_t>(length));
    } else if (length < kWideMarker) {
        WriteU8(kLongerLength);
        WriteU16(static_cast<std::uint16_t>(length));
    } else {
        // Lengths from 0xFFFE up come here, since the reader gives the 16-bit values 0xFFFE and
        // 0xFFFF meanings of their own.
        WriteU8(kLongerLength);
        WriteU16(kLongestLength);
        WriteU32(static_cast<std::uint32_t>(length));
    }
    WriteBytes(text);
}

void ArchiveWriter::WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }

bool ArchiveWriter::SaveTo(const std::filesystem::path& path) const { return Files::WriteFileAtomic(path, m_bytes); }

}  // namespace platform
