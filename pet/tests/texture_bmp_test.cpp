/*
 * Builds small BMP files in memory, writes them to a temporary file and checks what the loader
 * makes of them in a 16-bit texture. Good pictures are compared texel by texel; damaged ones start
 * from a good file with one header field altered or the end cut off, and must leave the texture
 * empty.
 */
#include "pet/texture_bmp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// Writes the low byte first, as BMP headers need, over bytes that must already exist. Bits above
// the low 16 are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    PutU16(out, at, v & 0xFFFF);
    PutU16(out, at + 2, v >> 16);
}

// A 24-bit BMP of the given rows (top row first, as seen), stored bottom-up with
// each row padded to 4 bytes; the headers can be altered afterwards.
std::vector<std::uint8_t> Bmp(const std::vector<std::vector<Rgb>>& rows, std::size_t gap = 0) {
    const std::size_t width = rows.empty() ? 0 : rows[0].size();
    // Rounds up to a multiple of 4: three pixels take 9 bytes and give 12, five take 15 and give
    // 16.
    const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte information header; the gap, filled with
    // zeros, pushes the pixels further back.
    std::vector<std::uint8_t> out(54 + gap, 0);
    out[0] = 'B';
    out[1] = 'M';
    PutU32(out, 10, static_cast<std::uint32_t>(54 + gap));
    PutU32(out, 14, 40);
    PutU32(out, 18, static_cast<std::uint32_t>(width));
    PutU32(out, 22, static_cast<std::uint32_t>(rows.size()));
    PutU16(out, 26, 1);
    PutU16(out, 28, 24);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::vector<std::uint8_t> bytes(rowBytes, 0xCC);  // padding that must not show
        for (std::size_t x = 0; x < width; ++x) {
            bytes[3 * x] = (*row)[x][2];  // blue
            bytes[3 * x + 1] = (*row)[x][1];
            bytes[3 * x + 2] = (*row)[x][0];  // red
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // The total size is known only once the rows are appended.
    PutU32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

class TextureBmpTest : public ::testing::Test {
protected:
    // Removing a file that was never written just returns false, so tests that skip Load are fine.
    void TearDown() override { std::filesystem::remove(m_path); }

    int Load(const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return LoadTextureBmp(m_texture, m_path.string());
    }

    std::vector<std::uint16_t> Texels() const {
        const std::uint16_t* first = m_texture.Texels16();
        return {first, first + m_texture.Width() * m_texture.Height()};
    }

    // The process id keeps test processes running side by side off each other's file.
    std::filesystem::path m_path = std::filesystem::temp_directory_path() /
                                   ("texture_bmp_" + std::to_string(::getpid()) + ".bmp");
    CTexture m_texture;
};

TEST_F(TextureBmpTest, ConvertsToRgb555WithNearWhiteAsTheKey) {
    ASSERT_EQ(Load(Bmp({{{255, 255, 255}, {0, 0, 0}, {250, 252, 249}, {247, 255, 255}, {8, 16, 255}}})), 0);
    EXPECT_EQ(m_texture.Format(), 1);
    EXPECT_EQ(m_texture.Width(), 5);
    EXPECT_EQ(m_texture.Height(), 1);
    // Each channel keeps its top 5 bits. 250, 252 and 249 all become 31, so that pixel turns into
    // the key 0xFFFF like pure white. Red 247 becomes 30, giving 0x7BFF, which is not the key. 8,
    // 16, 255 become 1, 2, 31: 0x0400 + 0x0040 + 0x001F = 0x045F.
    EXPECT_EQ(Texels(), (std::vector<std::uint16_t>{0xFFFF, 0x0000, 0xFFFF, 0x7BFF, 0x045F}));
}

TEST_F(TextureBmpTest, ReadsPaddedRowsBottomUp) {
    // Three pixels wide: 9 bytes of pixels and 3 of padding per file row.
    const std::vector<std::vector<Rgb>> rows = {
        {{8, 0, 0}, {16, 0, 0}, {24, 0, 0}},
        {{0, 8, 0}, {0, 16, 0}, {0, 24, 0}},
    };
    const std::vector<std::uint8_t> bytes = Bmp(rows);
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    ASSERT_EQ(Load(bytes), 0);
    // The red row comes first although the file stores it last. Red 8 is 1 << 10 = 0x0400, green 8
    // is 1 << 5 = 0x0020.
    EXPECT_EQ(Texels(), (std::vector<std::uint16_t>{0x0400, 0x0800, 0x0C00, 0x0020, 0x0040, 0x0060}));
}

TEST_F(TextureBmpTest, PixelsStartWhereTheFileHeaderSays) {
    // The pixel sits at offset 70. A loader that assumed 54 would read the zero gap and return
    // 0x0000.
    ASSERT_EQ(Load(Bmp({{{0, 0, 8}}}, 16)), 0);
    EXPECT_EQ(Texels(), (std::vector<std::uint16_t>{0x0001}));
}

TEST_F(TextureBmpTest, RefusesFilesThatAreNotWhole24BitPictures) {
    const std::vector<std::uint8_t> good = Bmp({{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Copies the good file and overwrites one field, four bytes wide or, with wide false, two.
    auto with = [&](std::size_t at, std::uint32_t value, bool wide = true) {
        std::vector<std::uint8_t> bytes = good;
        if (wide) {
            PutU32(bytes, at, value);
        } else {
            PutU16(bytes, at, value);
        }
        return bytes;
    };
    // The good file holds 2 rows of 8 bytes, 16 pixel bytes in all. Width 30000 would need 2 *
    // 90000 = 180000. A pixel offset of 0x7FFFFFF0 plus those 16 bytes is 0x80000000, past the
    // range of a signed 32-bit sum.
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"header cut short", {good.begin(), good.begin() + 30}},
        {"last row one byte short", {good.begin(), good.end() - 1}},
        {"no BM signature", with(0, 0x4D42 ^ 0x0101, false)},
        {"8-bit palette picture", with(28, 8, false)},
        {"32-bit picture", with(28, 32, false)},
        {"compressed", with(30, 1)},
        {"top-down rows", with(22, static_cast<std::uint32_t>(-2))},
        {"zero width", with(18, 0)},
        {"zero height", with(22, 0)},
        {"width beyond any texture", with(18, 40000)},
        {"huge picture in a tiny file", with(18, 30000)},
        {"pixels past the end", with(10, 0x7FFFFFF0)},
        {"pixels inside the headers", with(10, 20)},
        {"information header too small", with(14, 12)},
    };
    for (const Case& c : cases) {
        // Gives the texture a picture first, so that the checks below prove a failed load drops
        // the old one. Create reports success as 1, the loader as 0.
        ASSERT_EQ(m_texture.Create(4, 4, 1), 1);
        EXPECT_EQ(Load(c.bytes), -1) << c.name;
        EXPECT_EQ(m_texture.m_pPixels, nullptr) << c.name;
        EXPECT_EQ(m_texture.Width(), 0) << c.name;
    }
}

TEST_F(TextureBmpTest, MissingFileFails) {
    EXPECT_EQ(LoadTextureBmp(m_texture, (m_path.string() + ".absent")), -1);
    // A folder exists at this path but cannot be read as a file.
    EXPECT_EQ(LoadTextureBmp(m_texture, std::filesystem::temp_directory_path().string()), -1);
}

}  // namespace
