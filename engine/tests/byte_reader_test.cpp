/*
 * Checks the cursor that decodes little-endian values from a span of bytes, and the two functions
 * that bring a whole stream or file into memory. The cursor tests lay out literal bytes and read
 * them in order, so a read of the wrong width spoils the ones after it. The stream tests go
 * through StreamOf, which hands back a temporary file already rewound to its start.
 */
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/byte_reader.h"

namespace {

TEST(ByteCursor, ReadsLittleEndianValues)
{
    // Fourteen bytes, 2 + 4 + 4 + 1 + 3: the four before 0xAB are 0x3F800000 low byte first, which
    // is 1.0f, and the last three are "hi" with its NUL. Remaining() reaches 0 only if the
    // terminator is consumed too.
    const std::vector<std::uint8_t> bytes{0x34, 0x12, 0x7B, 0x56, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F, 0xAB,
                                          'h',  'i',  0};
    ByteCursor cursor(bytes.data(), bytes.size());
    EXPECT_EQ(cursor.ReadU16(), 0x1234);
    EXPECT_EQ(cursor.ReadU32(), 0x1234567Bu);
    EXPECT_EQ(cursor.ReadFloat(), 1.0f);
    EXPECT_EQ(cursor.ReadU8(), 0xAB);
    EXPECT_EQ(cursor.ReadString(), "hi");
    EXPECT_EQ(cursor.Remaining(), 0u);
    EXPECT_FALSE(cursor.Failed());
}

TEST(ByteCursor, ReadPastTheEndFailsAndStaysFailed)
{
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ByteCursor cursor(bytes.data(), bytes.size());
    EXPECT_EQ(cursor.ReadU16(), 0x0201);
    EXPECT_EQ(cursor.ReadU16(), 0);  // one byte left: nothing read
    EXPECT_TRUE(cursor.Failed());
    EXPECT_EQ(cursor.ReadU8(), 0);  // the failure sticks
    // The failed reads leave the offset at 2, even the one-byte read that would have fitted.
    EXPECT_EQ(cursor.Offset(), 2u);
}

TEST(ByteCursor, StringMustEndInsideTheImage)
{
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c', 0, 'd', 'e'};
    // The cursor sees only the first three bytes; the NUL behind them is not its.
    ByteCursor cut(bytes.data(), 3);
    EXPECT_EQ(cut.ReadString(), "");
    EXPECT_TRUE(cut.Failed());
    ByteCursor whole(bytes.data(), bytes.size());
    EXPECT_EQ(whole.ReadString(), "abc");
    // "de" has no NUL behind it, so the result is empty as for a real empty string; Failed() tells
    // the two apart.
    EXPECT_EQ(whole.ReadString(), "");
    EXPECT_TRUE(whole.Failed());
}

TEST(ByteCursor, HasRoomForChecksWithoutOverflow)
{
    const std::vector<std::uint8_t> bytes(10);
    ByteCursor cursor(bytes.data(), bytes.size());
    cursor.Skip(2);
    // Eight bytes are left after the skip, exactly 2 * 4, so the limit itself passes. SIZE_MAX *
    // 16 does not fit a size_t, and a refusal marks the cursor failed.
    EXPECT_TRUE(cursor.HasRoomFor(2, 4));
    EXPECT_FALSE(cursor.HasRoomFor(SIZE_MAX, 16));
    EXPECT_TRUE(cursor.Failed());
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> StreamOf(const std::vector<std::uint8_t>& bytes)
{
    // The deleter closes the stream, which also removes the temporary file.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // Writing leaves the position at the end, and C requires a reposition between writing and
    // reading one stream.
    std::rewind(file.get());
    return file;
}

TEST(ReadWholeFile, ReadsEveryByteWhateverTheSizes)
{
    // Values run from 0 to 36 * 7 = 252 without wrapping, so all 37 differ and a lost or repeated
    // piece shows.
    std::vector<std::uint8_t> bytes(37);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    struct Case {
        std::size_t initial;
        std::size_t step;
    };
    // Sizes around the 37 bytes: an exact fit, steps that pass it (16 + 5 * 5 = 41), room to
    // spare, one byte at a time, and one byte short.
    for (const Case& c : {Case{37, 5}, Case{16, 5}, Case{64, 8}, Case{1, 1}, Case{36, 1}}) {
        auto file = StreamOf(bytes);
        std::vector<std::uint8_t> image;
        ASSERT_TRUE(ReadWholeFile(file.get(), c.initial, c.step, image)) << c.initial << "/" << c.step;
        EXPECT_EQ(image, bytes) << c.initial << "/" << c.step;
    }
    auto empty = StreamOf({});
    // The old 9 must go: an empty stream is a success that leaves an empty image.
    std::vector<std::uint8_t> image{9};
    ASSERT_TRUE(ReadWholeFile(empty.get(), 16, 8, image));
    EXPECT_TRUE(image.empty());
}

TEST(ReadFileImage, MissingFileAndFolderFail)
{
    std::vector<std::uint8_t> image;
    EXPECT_FALSE(ReadFileImage("/nonexistent/model.bac", 16, 8, image));
    EXPECT_FALSE(ReadFileImage("/", 16, 8, image));
    EXPECT_TRUE(image.empty());
}

} // namespace
