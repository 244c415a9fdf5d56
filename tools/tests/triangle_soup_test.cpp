/*
 * Tests the writing and reading of soup files against each other. A small valid soup must come
 * back unchanged, and files damaged in one way each must be refused. SmallSoup is the common
 * starting point for both tests, and their scratch files lie in the temporary folder.
 */
#include "tools/triangle_soup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/files.h"

namespace {

// The process id in the name keeps test runs going on at the same time from overwriting each
// other's files.
std::filesystem::path ScratchPath(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".czs");
}

// The values are picked to expose mix-ups: the textures are 2 x 1 and 1 x 2, the triangles name
// texture 1 before 0, and -32768 and 32767 are the ends of the signed 16-bit range.
TriangleSoup SmallSoup() {
    TriangleSoup soup;
    soup.width = 470;
    soup.height = 476;
    soup.key = 0xFFFF;
    soup.textures.push_back({2, 1, {0x1234, 0xFFFF}});
    soup.textures.push_back({1, 2, {0x7C00, 0x001F}});
    soup.triangles.push_back({1, {-16383, 5, 20, 16383, 7, 8}, {-32768, 0, 32767, 1, 2, 3}});
    soup.triangles.push_back({0, {1, 2, 3, 4, 5, 6}, {0, 0, 1, 0, 0, 1}});
    return soup;
}

TEST(TriangleSoupTest, WrittenSoupReadsBackTheSame) {
    const auto path = ScratchPath("soup_roundtrip");
    const TriangleSoup soup = SmallSoup();
    std::string error;
    ASSERT_TRUE(WriteSoup(path.string(), soup, error)) << error;
    TriangleSoup read;
    ASSERT_TRUE(ReadSoup(path.string(), read, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(read.width, 470);
    EXPECT_EQ(read.height, 476);
    EXPECT_EQ(read.key, 0xFFFF);
    ASSERT_EQ(read.textures.size(), 2u);
    EXPECT_EQ(read.textures[1].height, 2);
    EXPECT_EQ(read.textures[1].texels, soup.textures[1].texels);
    ASSERT_EQ(read.triangles.size(), 2u);
    for (std::size_t t = 0; t < 2; ++t) {
        EXPECT_EQ(read.triangles[t].texture, soup.triangles[t].texture);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(read.triangles[t].xy[i], soup.triangles[t].xy[i]);
            EXPECT_EQ(read.triangles[t].uv[i], soup.triangles[t].uv[i]);
        }
    }
}

// Missing, foreign, cut short and inconsistent files are refused with a
// reason and leave the soup empty.
TEST(TriangleSoupTest, DamagedFilesAreRefused) {
    const auto path = ScratchPath("soup_damaged");
    std::string error;
    ASSERT_TRUE(WriteSoup(path.string(), SmallSoup(), error)) << error;
    // The valid bytes are kept in memory because the loop below writes each damaged file over the
    // same path.
    const std::string good = *platform::Files::ReadFile(path);

    TriangleSoup badIndex = SmallSoup();
    // There are two textures, so 2 is the first index out of range. WriteSoup is expected to
    // accept it, which leaves the refusal to the reader.
    badIndex.triangles[0].texture = 2;
    const auto badIndexPath = ScratchPath("soup_badindex");
    ASSERT_TRUE(WriteSoup(badIndexPath.string(), badIndex, error));

    std::string hugeSize = good;
    // Byte 11 is the last of the twelve that the header-only case keeps; 0x7F there inflates the
    // stored unpacked size.
    hugeSize[11] = '\x7F';
    const std::pair<const char*, std::string> files[] = {
        {"foreign", "PNG and such"},
        {"header only", good.substr(0, 12)},
        {"cut short", good.substr(0, good.size() - 5)},
        {"unpacked size too large", hugeSize},
        {"texture index out of range", *platform::Files::ReadFile(badIndexPath)},
    };
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(platform::Files::WriteFileAtomic(path, bytes));
        // Starts out filled, so that finding it empty afterwards proves that ReadSoup cleared it.
        // The error is emptied for the same reason: an older text must not pass for a new one.
        TriangleSoup soup = SmallSoup();
        error.clear();
        EXPECT_FALSE(ReadSoup(path.string(), soup, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_TRUE(soup.triangles.empty() && soup.textures.empty()) << name;
    }
    std::filesystem::remove(path);
    std::filesystem::remove(badIndexPath);
    TriangleSoup soup;
    // The file was removed just above, so this is the case of a missing file.
    EXPECT_FALSE(ReadSoup(path.string(), soup, error));
}

}  // namespace
