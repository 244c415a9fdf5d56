/*
 * Turns numbers and text into little-endian bytes and puts finished byte lists on disk. Wider
 * values are split down to single bytes, so the result doesn't depend on the host's byte order.
 */
#include "content/kit/binary_output.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

void ByteWriter::U16(uint16_t value)
{
    U8(static_cast<uint8_t>(value & 0xFF));
    U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value)
{
    U16(static_cast<uint16_t>(value & 0xFFFF));
    U16(static_cast<uint16_t>(value >> 16));
}

// Keeps the float's bit pattern: 1.0f is 0x3F800000, written as 00 00 80 3F.
void ByteWriter::F32(float value) { U32(std::bit_cast<uint32_t>(value)); }

void ByteWriter::CString(const std::string& text)
{
    // An inner NUL would end the name early for a reader. Checking first leaves the buffer
    // unchanged on a throw.
    if (text.find('\0') != std::string::npos)
        throw std::invalid_argument("name holds a NUL byte: " + text);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    U8(0);
}

void WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    // A bare file name has no folder to create, and error then stays clear.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    if (error)
        throw std::runtime_error("cannot create the folder of " + path + ": " + error.message());

    const fs::path temporary = fs::path(path + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so a late write failure shows in the test below.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            throw std::runtime_error("cannot write " + path);
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        throw std::runtime_error("cannot replace " + path);
    }
}
