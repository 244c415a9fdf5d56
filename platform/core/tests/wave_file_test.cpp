/*
 * Builds wave images byte by byte in memory and checks which ones ParseWave and ReadWaveFile
 * accept. The Put helpers append little-endian fields and chunks, Format and Riff shape the two
 * headers, and Wave joins them into a complete image that the tests then pass on whole, cut short
 * or with single bytes overwritten. Refused images must also yield an error text and leave the
 * caller's WaveData as it was. Only the last fixture touches the disk, in a folder of its own that
 * is removed after the test.
 */
#include "platform/core/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, whatever the host's byte order: 22050 is 0x5622 and goes out as 22 56. Bits
// above the lower 16 are dropped by the casts.
void PutU16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& b, std::uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// The size field counts the body alone, never the pad: a three-byte body is stored with size 3 but
// takes 8 + 3 + 1 = 12 bytes. The tag must have at least four characters, since exactly four are
// copied.
void PutChunk(Bytes& b, const char* tag, const Bytes& body, bool pad = true) {
    b.insert(b.end(), tag, tag + 4);
    PutU32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2 != 0) {
        b.push_back(0);
    }
}

// Derives block size and byte rate from the other values, so the defaults give 1 * 16 / 8 = 2 and
// 22050 * 2 = 44100. A test for a mismatch therefore has to overwrite bytes afterwards.
Bytes Format(std::uint16_t tag = 1, std::uint16_t channels = 1, std::uint32_t rate = 22050, std::uint16_t bits = 16) {
    Bytes f;
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    PutU16(f, tag);
    PutU16(f, channels);
    PutU32(f, rate);
    PutU32(f, rate * block);
    PutU16(f, block);
    PutU16(f, bits);
    return f;
}

Bytes Riff(const Bytes& chunks, const char* form = "WAVE") {
    Bytes b = {'R', 'I', 'F', 'F'};
    // The size leaves out the tag and the size field itself but counts the four-byte form, hence
    // the + 4: 40 bytes of chunks give 44 in an image of 52.
    PutU32(b, static_cast<std::uint32_t>(chunks.size() + 4));
    b.insert(b.end(), form, form + 4);
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

Bytes Wave(const Bytes& fmt, const Bytes& data) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", fmt);
    PutChunk(chunks, "data", data);
    return Riff(chunks);
}

// Sample values 1 to 4 as 16-bit mono; read as 16-bit stereo, the same eight bytes make two
// frames.
const Bytes kFourFrames = {1, 0, 2, 0, 3, 0, 4, 0};

TEST(WaveFile, ReadsPlainPcm) {
    WaveData wave;
    std::string error;
    ASSERT_TRUE(ParseWave(Wave(Format(), kFourFrames), wave, error)) << error;
    EXPECT_EQ(wave.format.channels, 1);
    EXPECT_EQ(wave.format.sampleRate, 22050u);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
    EXPECT_EQ(wave.samples, kFourFrames);
}

TEST(WaveFile, LongFormatRecordsAreSkippedPastTheirPcmPart) {
    // The records become 18, 19, 40 and 216 bytes long: one of odd size that needs a pad byte, one
    // exactly as long as the parser's read limit and one far past it. The 0x7F filler would show
    // up in the fields if it were read as part of them.
    for (std::size_t extra : {2u, 3u, 24u, 200u}) {
        Bytes fmt = Format(1, 2, 44100, 16);
        fmt.resize(fmt.size() + extra, 0x7F);
        WaveData wave;
        std::string error;
        ASSERT_TRUE(ParseWave(Wave(fmt, kFourFrames), wave, error)) << extra << ": " << error;
        EXPECT_EQ(wave.format.channels, 2);
        EXPECT_EQ(wave.format.blockAlign, 4);
        EXPECT_EQ(wave.samples, kFourFrames);
    }
}

TEST(WaveFile, OddChunksArePaddedAndUnknownChunksSkipped) {
    Bytes chunks;
    PutChunk(chunks, "LIST", {'a', 'b', 'c'});  // odd size: one pad byte follows
    PutChunk(chunks, "fmt ", Format(1, 1, 8000, 8));
    PutChunk(chunks, "data", {0x80, 0x81, 0x82});  // odd data, last chunk, padded
    WaveData wave;
    std::string error;
    ASSERT_TRUE(ParseWave(Riff(chunks), wave, error)) << error;
    EXPECT_EQ(wave.samples, (Bytes{0x80, 0x81, 0x82}));

    // The pad of the last chunk may be missing at the end of the file.
    Bytes unpadded;
    PutChunk(unpadded, "fmt ", Format(1, 1, 8000, 8));
    PutChunk(unpadded, "data", {0x80, 0x81, 0x82}, false);
    ASSERT_TRUE(ParseWave(Riff(unpadded), wave, error)) << error;
    EXPECT_EQ(wave.samples.size(), 3u);
}

TEST(WaveFile, TrailingBytesAfterTheRiffChunkAreIgnored) {
    Bytes image = Wave(Format(), kFourFrames);
    // Seen as a chunk header, these bytes claim a size of 0xFFFFFFFF. They lie past the end set by
    // the RIFF size, so that claim must not fail the parse.
    image.insert(image.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF});
    WaveData wave;
    std::string error;
    EXPECT_TRUE(ParseWave(image, wave, error)) << error;
}

TEST(WaveFile, DurationIsRoundedUp) {
    WaveData wave;
    wave.format.byteRate = 44100;  // 22050 Hz mono 16 bit
    // One byte more than two full seconds: 88201 * 1000 / 44100 is just above 2000 and rounds up
    // to 2001. The 22050 bytes below divide exactly and stay at 500.
    wave.samples.resize(44100 * 2 + 1);
    EXPECT_EQ(wave.DurationMilliseconds(), 2001u);
    wave.samples.resize(22050);
    EXPECT_EQ(wave.DurationMilliseconds(), 500u);
}

struct HostileCase {
    const char* name;
    Bytes image;
};

// Each image has one thing wrong and is otherwise well formed where it can be, so a refusal points
// at the check its name describes.
std::vector<HostileCase> HostileImages() {
    std::vector<HostileCase> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"shorter than a RIFF header", {'R', 'I', 'F', 'F', 4, 0, 0}});
    Bytes notRiff = Wave(Format(), kFourFrames);
    notRiff[0] = 'X';
    cases.push_back({"not RIFF", notRiff});
    Bytes chunksOnly;
    PutChunk(chunksOnly, "fmt ", Format());
    PutChunk(chunksOnly, "data", kFourFrames);
    cases.push_back({"not WAVE", Riff(chunksOnly, "AVI ")});

    Bytes riffTooBig = Wave(Format(), kFourFrames);
    riffTooBig[4] = 0xFF, riffTooBig[5] = 0xFF, riffTooBig[6] = 0xFF, riffTooBig[7] = 0xFF;
    cases.push_back({"RIFF size beyond the file", riffTooBig});

    Bytes dataTooBig = Wave(Format(), kFourFrames);
    // The data chunk comes last, so its size field sits just before the samples: 52 - 8 - 4 = 40.
    // The value 0xFFFFFFF0 written there would wrap if a parser added it to a 32-bit position.
    const std::size_t dataSize = dataTooBig.size() - kFourFrames.size() - 4;
    dataTooBig[dataSize] = 0xF0, dataTooBig[dataSize + 1] = 0xFF, dataTooBig[dataSize + 2] = 0xFF,
    dataTooBig[dataSize + 3] = 0xFF;
    cases.push_back({"data size beyond the file", dataTooBig});

    Bytes fmtTooBig;
    PutChunk(fmtTooBig, "fmt ", Format());
    // The chunk is not wrapped yet, so its size field is at offset 4. Riff then computes a correct
    // outer size, and only the inner one lies.
    fmtTooBig[4] = 0xFF, fmtTooBig[5] = 0xFF, fmtTooBig[6] = 0xFF, fmtTooBig[7] = 0x7F;
    cases.push_back({"fmt size beyond the file", Riff(fmtTooBig)});

    Bytes noFmt;
    PutChunk(noFmt, "data", kFourFrames);
    cases.push_back({"no fmt chunk", Riff(noFmt)});
    Bytes noData;
    PutChunk(noData, "fmt ", Format());
    PutChunk(noData, "LIST", {'x', 'y'});
    cases.push_back({"no data chunk", Riff(noData)});

    Bytes shortFmt = Format();
    shortFmt.resize(14);
    cases.push_back({"fmt shorter than 16 bytes", Wave(shortFmt, kFourFrames)});
    cases.push_back({"compressed samples", Wave(Format(2), kFourFrames)});
    cases.push_back({"no channels", Wave(Format(1, 0), kFourFrames)});
    cases.push_back({"no sample rate", Wave(Format(1, 1, 0), kFourFrames)});
    cases.push_back({"12-bit samples", Wave(Format(1, 1, 22050, 12), kFourFrames)});
    Bytes badBlock = Format();
    // Offset 12 is the low byte of the block size: 3 instead of 2. Offset 8, changed below, is the
    // low byte of the byte rate, which turns 44100 into 44033.
    badBlock[12] = 3;
    cases.push_back({"block size mismatch", Wave(badBlock, kFourFrames)});
    Bytes badRate = Format();
    badRate[8] = 1;
    cases.push_back({"byte rate mismatch", Wave(badRate, kFourFrames)});
    cases.push_back({"partial sample frame", Wave(Format(1, 2), {1, 0, 2, 0, 3, 0})});
    cases.push_back({"empty data", Wave(Format(), {})});
    return cases;
}

TEST(WaveFile, HostileImagesAreRefusedAndLeaveTheOutputAlone) {
    for (const HostileCase& c : HostileImages()) {
        WaveData wave;
        // Marker samples: they survive only if ParseWave writes its output after the last check
        // has passed.
        wave.samples = {9, 9};
        std::string error;
        EXPECT_FALSE(ParseWave(c.image, wave, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(wave.samples, (Bytes{9, 9})) << c.name;
    }
}

TEST(WaveFile, EveryTruncationOfAGoodFileIsRefused) {
    const Bytes image = Wave(Format(), kFourFrames);
    // The RIFF size stays 44 while the image shrinks, so even a cut of one byte leaves less than
    // it claims.
    for (std::size_t n = 0; n < image.size(); ++n) {
        WaveData wave;
        std::string error;
        EXPECT_FALSE(ParseWave(Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(n)), wave, error))
            << "length " << n;
    }
}

class WaveFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of this fixture don't share a
        // folder within a run.
        m_folder = std::filesystem::temp_directory_path() /
                   ("wave_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path Write(const char* name, const Bytes& image) {
        const std::filesystem::path path = m_folder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                    static_cast<std::streamsize>(image.size()));
        return path;
    }

    std::filesystem::path m_folder;
};

TEST_F(WaveFileOnDisk, ReadsAFileAndRefusesWhatIsNotOne) {
    WaveData wave;
    std::string error;
    EXPECT_TRUE(ReadWaveFile(Write("good.wav", Wave(Format(), kFourFrames)), wave, error)) << error;
    EXPECT_EQ(wave.samples, kFourFrames);

    EXPECT_FALSE(ReadWaveFile(m_folder / "missing.wav", wave, error));
    EXPECT_FALSE(ReadWaveFile(m_folder, wave, error));

    const std::filesystem::path huge = Write("huge.wav", Wave(Format(), kFourFrames));
    // One byte over the limit, behind a valid wave whose tail would be ignored. Only the size
    // check can refuse it, which the error text confirms.
    std::filesystem::resize_file(huge, kMaxWaveFileBytes + 1);  // sparse: costs no disk
    EXPECT_FALSE(ReadWaveFile(huge, wave, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
