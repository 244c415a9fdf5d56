/*
 * Pins down the archive byte format from both sides: exact bytes from the writer, round trips
 * through the reader, and the reader's behaviour on short or damaged input. Saving and loading
 * through a file is checked last, in a temp folder.
 */
#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform {
namespace {

// Takes ints so that values above 0x7F can be listed without casts; zero bytes are kept, as the
// string is built by push_back and not from a C string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

TEST(ArchiveWriter, WritesLittleEndianIntegers)
{
    ArchiveWriter writer;
    writer.WriteU8(0xAB);
    writer.WriteI16(-2);
    writer.WriteU32(0x12345678);
    writer.WriteI32(-1);
    writer.WriteFloat(1.0f);
    // Low byte first: -2 as 16 bits is 0xFFFE and gives FE FF, and 1.0f has the bits 0x3F800000
    // and gives 00 00 80 3F.
    EXPECT_EQ(writer.Bytes(), Bytes({0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0x00, 0x00, 0x80, 0x3F}));
}

TEST(ArchiveWriter, PrefixesStringsByLength)
{
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // The lengths sit on both sides of each change of prefix: one byte up to 254, FF and 16 bits
    // up to 0xFFFD, then FF FF FF and 32 bits. 0xFFFE already needs the long form, because its
    // short form FF FE FF would be the wide-text marker refused further down.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        ArchiveWriter writer;
        writer.WriteString(text);
        EXPECT_EQ(writer.Bytes(), c.prefix + text) << c.length;

        ArchiveReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadString(), text) << c.length;
        EXPECT_FALSE(reader.Failed());
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ArchiveReader, ReadsWhatTheWriterWrote)
{
    ArchiveWriter writer;
    writer.WriteI8(-5);
    writer.WriteU16(0xBEEF);
    writer.WriteI32(-123456);
    writer.WriteString("黃金鼠");
    writer.WriteFloat(-2.5f);
    ArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadI8(), -5);
    EXPECT_EQ(reader.ReadU16(), 0xBEEF);
    EXPECT_EQ(reader.ReadI32(), -123456);
    EXPECT_EQ(reader.ReadString(), "黃金鼠");
    EXPECT_EQ(reader.ReadFloat(), -2.5f);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Failed());
}

TEST(ArchiveReader, ShortReadSetsErrorAndYieldsZeros)
{
    ArchiveReader reader(Bytes({0x01, 0x02, 0x03}));
    EXPECT_EQ(reader.ReadU16(), 0x0201);
    EXPECT_EQ(reader.ReadU32(), 0u);   // one byte left: not enough
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.ReadU8(), 0);      // the failure sticks
    EXPECT_EQ(reader.ReadString(), "");
    // The unread third byte no longer counts once the reader has failed.
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveReader, RefusesDamagedStrings)
{
    struct Case {
        const char* what;
        std::string bytes;
        // The longest string the caller accepts; SIZE_MAX sets no practical limit, so those cases
        // must fail on their bytes alone.
        std::size_t bound;
    };
    // The second case announces 0x7FFFFFFF characters with one byte following, and the last one is
    // whole but has 3 characters against a bound of 2.
    const Case cases[] = {
        {"length past the end", Bytes({0x05, 'a', 'b'}), SIZE_MAX},
        {"huge 32-bit length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), SIZE_MAX},
        {"wide-text marker", Bytes({0xFF, 0xFE, 0xFF, 0x01, 'a'}), SIZE_MAX},
        {"prefix cut short", Bytes({0xFF, 0x10}), SIZE_MAX},
        {"above the caller's bound", Bytes({0x03, 'a', 'b', 'c'}), 2},
    };
    for (const Case& c : cases) {
        ArchiveReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(c.bound), "") << c.what;
        EXPECT_TRUE(reader.Failed()) << c.what;
    }
}

TEST(ArchiveFile, SavesAndLoads)
{
    TempFolder folder;
    ArchiveWriter writer;
    writer.WriteI32(7);
    writer.WriteString("abc");
    ASSERT_TRUE(writer.SaveTo(folder / "a.dat"));

    ArchiveReader reader;
    ASSERT_TRUE(reader.LoadFile(folder / "a.dat"));
    EXPECT_EQ(reader.ReadI32(), 7);
    EXPECT_EQ(reader.ReadString(), "abc");

    ArchiveReader missing;
    EXPECT_FALSE(missing.LoadFile(folder / "none.dat"));
    EXPECT_TRUE(missing.Failed());
    // Saving does not create a missing parent folder; it reports failure.
    EXPECT_FALSE(writer.SaveTo(folder / "no-such-folder" / "a.dat"));
}

}  // namespace
}  // namespace platform
