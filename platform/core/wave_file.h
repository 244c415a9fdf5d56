#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The PCM format of a wave file: the first 16 bytes of its "fmt " chunk.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

inline constexpr std::uint16_t kWaveFormatPcm = 1;

// A whole wave file in memory: its format and its sample bytes.
struct WaveData {
    WaveFormat format;
    std::vector<std::uint8_t> samples;

    // Playing time in milliseconds, rounded up.
    std::uint32_t DurationMilliseconds() const;
};

// Files larger than this are refused before anything is read into memory.
inline constexpr std::uintmax_t kMaxWaveFileBytes = 64u * 1024u * 1024u;

// Parses a RIFF/WAVE image strictly: form type "WAVE"; a PCM "fmt " chunk of
// at least 16 bytes whose fields agree with each other (only the first 16 are
// used, up to 40 are looked at, the rest is skipped); a non-empty "data" chunk
// that lies inside the file and holds whole sample frames. Chunks of odd size
// are followed by one pad byte. Every size is checked against what is left
// before anything is read, so a damaged or hostile image is refused with a
// reason in `error` and `out` is left as it was.
bool ParseWave(std::span<const std::uint8_t> image, WaveData& out, std::string& error);

// Reads a file and parses it as above.
bool ReadWaveFile(const std::filesystem::path& path, WaveData& out, std::string& error);

}  // namespace platform
