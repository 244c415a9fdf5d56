#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Little-endian byte sink for the engine's file formats.
class ByteWriter {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void F32(float value);
    // The bytes of the text and a terminating NUL.
    void CString(const std::string& text);
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Writes the bytes to path (creating missing folders) through a temporary file
// renamed over the target, so an interrupted build never leaves half a file.
// Throws std::runtime_error on failure.
void WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);
