/*
 * Reads uncompressed PCM sound from RIFF wave files into a WaveData. ReadWaveFile checks the
 * file's kind and size, loads it whole and hands the bytes to ParseWave, which walks the chunks
 * until it has one format record and one data chunk. CheckFormat vets the record before its
 * numbers are used in any arithmetic. A failure returns false with a text in error, and the output
 * is written only once everything has passed.
 */
#include "platform/core/wave_file.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
// Longest format record a wave file carries (an extensible one); anything past
// it in the "fmt " chunk is skipped unread.
constexpr std::size_t kMaxFormatBytesRead = 40;

// Assembles the bytes by hand, so neither the host's byte order nor the alignment of p matters.
// The caller makes sure that enough bytes are there.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p) {
    // Each byte is widened before the shift: left as an int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Taking the tag as an array of five fixes it at four characters plus terminator, so a literal of
// another length doesn't compile.
bool HasTag(const std::uint8_t* p, const char (&tag)[5]) {
    return std::memcmp(p, tag, 4) == 0;
}

// Returns the problem, or nothing when the format is sound. A format that passes has a block size
// and a byte rate above zero, which ParseWave relies on when it divides.
std::optional<std::string> CheckFormat(const WaveFormat& f) {
    if (f.formatTag != kWaveFormatPcm) {
        return "the samples are not plain PCM";
    }
    if (f.channels == 0) {
        return "the format has no channels";
    }
    if (f.sampleRate == 0) {
        return "the format has no sample rate";
    }
    if (f.bitsPerSample == 0 || f.bitsPerSample > 32 || f.bitsPerSample % 8 != 0) {
        return "unsupported sample size";
    }
    // Kept in 32 bits so that it can't wrap into a false match: 65535 channels of 32 bits give
    // 262140, more than the 16-bit field can hold.
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(f.channels) * (f.bitsPerSample / 8u);
    if (f.blockAlign != frameBytes) {
        return "block size does not match channels and sample size";
    }
    // The product needs 64 bits: a rate of 0x80000000 with 2-byte blocks would wrap to 0 in 32
    // bits and match a byte rate of 0.
    if (f.byteRate != static_cast<std::uint64_t>(f.sampleRate) * f.blockAlign) {
        return "byte rate does not match sample rate and block size";
    }
    return std::nullopt;
}

}  // namespace

std::uint32_t WaveData::DurationMilliseconds() const {
    if (format.byteRate == 0) {
        return 0;
    }
    // Adding byteRate - 1 rounds up, so even one byte at 44100 bytes per second lasts 1 ms: (1000
    // + 44099) / 44100. The result is capped below instead of wrapping.
    const std::uint64_t ms = (static_cast<std::uint64_t>(samples.size()) * 1000u + format.byteRate - 1) / format.byteRate;
    return ms > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(ms);
}

bool ParseWave(std::span<const std::uint8_t> image, WaveData& out, std::string& error) {
    if (image.size() < kChunkHeaderBytes + 4 || !HasTag(image.data(), "RIFF")) {
        error = "not a RIFF file";
        return false;
    }
    if (!HasTag(image.data() + 8, "WAVE")) {
        error = "the RIFF form is not WAVE";
        return false;
    }
    const std::uint32_t riffSize = ReadU32(image.data() + 4);
    // The size counts from behind the first eight bytes and includes the form, hence at least 4. A
    // 52-byte file can claim 44 at most.
    if (riffSize < 4 || riffSize > image.size() - kChunkHeaderBytes) {
        error = "the RIFF size does not fit the file";
        return false;
    }
    // Only the bytes the RIFF chunk claims belong to the wave; anything after is ignored.
    const std::size_t end = kChunkHeaderBytes + riffSize;

    std::optional<WaveFormat> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t pos = kChunkHeaderBytes + 4;
    // pos never passes end, so the unsigned subtraction can't wrap. A remainder too short for a
    // chunk header is ignored, and so is whatever follows once both chunks are found.
    while (end - pos >= kChunkHeaderBytes && !(format && haveData)) {
        const std::uint8_t* header = image.data() + pos;
        const std::uint32_t size = ReadU32(header + 4);
        pos += kChunkHeaderBytes;
        // Compared with what is left rather than added to pos first, so a huge size can't overflow
        // the sum.
        if (size > end - pos) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (HasTag(header, "fmt ") && !format) {
            if (size < kPcmFormatBytes) {
                error = "the \"fmt \" chunk is shorter than 16 bytes";
                return false;
            }
            std::uint8_t record[kMaxFormatBytesRead] = {};
            std::memcpy(record, image.data() + pos, size < kMaxFormatBytesRead ? size : kMaxFormatBytesRead);
            WaveFormat f;
            f.formatTag = ReadU16(record);
            f.channels = ReadU16(record + 2);
            f.sampleRate = ReadU32(record + 4);
            f.byteRate = ReadU32(record + 8);
            f.blockAlign = ReadU16(record + 12);
            f.bitsPerSample = ReadU16(record + 14);
            if (auto problem = CheckFormat(f)) {
                error = *problem;
                return false;
            }
            format = f;
        } else if (HasTag(header, "data") && !haveData) {
            // Only a view into the image for now. The data chunk may come before the format, so
            // its length is checked after the loop.
            data = image.subspan(pos, size);
            haveData = true;
        }
        pos += size;
        // An odd-sized chunk is padded to an even length; the last chunk may
        // end the file without its pad.
        if (size % 2 != 0 && pos < end) {
            ++pos;
        }
    }
    if (!format) {
        error = "no \"fmt \" chunk";
        return false;
    }
    if (!haveData) {
        error = "no \"data\" chunk";
        return false;
    }
    if (data.empty()) {
        error = "the \"data\" chunk holds no samples";
        return false;
    }
    // The block size can't be zero here, since CheckFormat has matched it against a nonzero frame
    // size.
    if (data.size() % format->blockAlign != 0) {
        error = "the \"data\" chunk does not hold whole sample frames";
        return false;
    }
    // Nothing can be refused from here on, so a caller's earlier sound survives a failed parse.
    out.format = *format;
    out.samples.assign(data.begin(), data.end());
    return true;
}

bool ReadWaveFile(const std::filesystem::path& path, WaveData& out, std::string& error) {
    std::error_code ec;
    // With the error code this returns false instead of throwing; a folder is turned away here
    // just like a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the file size";
        return false;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxWaveFileBytes) {
        error = "the file is too large for a sound";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken gives a short read and is refused, not parsed
    // with zeros at its end.
    if (!in || !in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())) ||
        in.gcount() != static_cast<std::streamsize>(image.size())) {
        error = "cannot read the file";
        return false;
    }
    return ParseWave(image, out, error);
}

}  // namespace platform
