#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/vector3.h"

// Little-endian cursor over a file image. A read that would pass the end of the
// image reads nothing, yields zero and marks the cursor failed; the failure sticks,
// so a parser may check once after a run of reads.
class ByteCursor {
public:
    ByteCursor(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    float ReadFloat();
    CVector3 ReadVector();
    void Skip(std::size_t count);
    // A NUL-terminated string; the NUL must lie inside the image.
    std::string ReadString();

    bool Failed() const { return m_bFailed; }
    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_size - m_offset; }
    // True when at least count records of recordSize bytes are left; otherwise marks
    // the cursor failed. Counts read from a file go through this before allocating.
    bool HasRoomFor(std::size_t count, std::size_t recordSize);

private:
    const std::uint8_t* Take(std::size_t count);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_bFailed = false;
};

// Reads the rest of a binary stream into image: initialSize bytes first, then
// growth steps until end of file. False on a read error or failed allocation
// (image is then empty).
bool ReadWholeFile(std::FILE* stream, std::size_t initialSize, std::size_t growthStep,
                   std::vector<std::uint8_t>& image);

// Opens path for binary reading and reads it whole; false when it cannot be opened
// or read. Shared by both engine loaders.
bool ReadFileImage(const char* path, std::size_t initialSize, std::size_t growthStep,
                   std::vector<std::uint8_t>& image);
