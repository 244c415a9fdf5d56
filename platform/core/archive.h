#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Archive strings carry a length prefix: below 255 one byte; up to 0xFFFD the
// byte 0xFF and a 16-bit length; longer ones 0xFF, the 16-bit value 0xFFFF and
// a 32-bit length. Integers are little-endian.

// Reads an archive from bytes held in memory. Nothing throws: the first read
// that runs past the end, or a string whose length is more than what is left
// (or than the caller's bound), sets the error state; that read and every
// later one return zero or an empty string.
class ArchiveReader {
public:
    ArchiveReader() = default;
    explicit ArchiveReader(std::string bytes);

    // Loads a whole file; false (and the error state) when it cannot be read.
    bool LoadFile(const std::filesystem::path& path);

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_pos == m_bytes.size(); }
    std::size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_pos; }

    std::uint8_t ReadU8();
    std::int8_t ReadI8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    float ReadFloat();

    // The string's bytes as they stand in the file (no conversion).
    std::string ReadString(std::size_t maxLength = SIZE_MAX);
    std::string ReadBytes(std::size_t count);

private:
    bool Take(std::size_t count, const char** data);

    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

// Builds an archive in memory and saves it atomically: a temp file beside the
// target, renamed over it only when every byte is written.
class ArchiveWriter {
public:
    void WriteU8(std::uint8_t value);
    void WriteI8(std::int8_t value);
    void WriteU16(std::uint16_t value);
    void WriteI16(std::int16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes);

    const std::string& Bytes() const { return m_bytes; }

    // False when the file could not be written; the old file then stays whole.
    bool SaveTo(const std::filesystem::path& path) const;

private:
    std::string m_bytes;
};

}  // namespace platform
