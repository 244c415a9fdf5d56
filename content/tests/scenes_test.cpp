// The scene pictures and the death notice's background, read back from the game
// folder by the rules of the game's picture loader.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kPictureFolder = std::filesystem::path(COZUMO_GAME_DIR) / "2d";

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first

    double Luminance(int x, int y) const
    {
        const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
};

// Reads the file as the picture loader does: "BM", the file size and the pixel
// offset from the file header, a 40-byte information header, the colour table
// its bit depth implies, then whole bottom-up rows padded to 4 bytes. Failures
// are reported through gtest; an empty picture comes back.
Picture ReadPicture(const std::string& name)
{
    const std::filesystem::path path = kPictureFolder / (name + ".qd");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    Picture picture;
    if (file.size() < 54) {
        ADD_FAILURE() << path << " is missing or shorter than its headers";
        return picture;
    }
    EXPECT_EQ(U16(file, 0), 0x4D42u) << path << ": not a BMP";
    EXPECT_EQ(U32(file, 2), file.size()) << path << ": the header's file size is what the loader reads";
    EXPECT_EQ(U32(file, 14), 40u) << path << ": the pixels are found after a 40-byte header";
    const auto width = static_cast<std::int32_t>(U32(file, 18));
    const auto height = static_cast<std::int32_t>(U32(file, 22));
    const std::uint32_t bits = U16(file, 28);
    EXPECT_EQ(U16(file, 26), 1u) << path;
    EXPECT_EQ(U32(file, 30), 0u) << path << ": compressed";
    EXPECT_EQ(bits, 24u) << path << ": true colour, so no palette";
    // 24-bit pictures carry no colour table unless the header counts one.
    EXPECT_EQ(U32(file, 10), 54u + 4u * U32(file, 46)) << path << ": pixels must follow the colour table";
    if (width <= 0 || height <= 0 || bits != 24 || U32(file, 10) != 54u + 4u * U32(file, 46)) {
        ADD_FAILURE() << path << ": unusable header";
        return picture;
    }
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t offset = U32(file, 10);
    if (file.size() < offset + rowBytes * static_cast<std::size_t>(height)) {
        ADD_FAILURE() << path << ": shorter than its rows";
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &file[offset + rowBytes * static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                picture.rgb[3 * (static_cast<std::size_t>(y) * width + x) + c] = row[3 * x + 2 - c];
    }
    return picture;
}

struct SceneName {
    const char* name;
    int width;
    int height;
};

// Every picture the scene player and the death notice ask for.
const SceneName kScenes[] = {{"birth", 320, 240},     {"grow", 320, 240},  {"death", 320, 240},
                             {"deceased", 300, 180},  {"desertion", 320, 240}, {"clean", 320, 240},
                             {"food1", 320, 240},     {"food2", 320, 240}, {"food3", 320, 240},
                             {"food4", 320, 240},     {"food5", 320, 240}};

TEST(ScenePictures, EveryPictureLoadsAtItsSizeAndShowsSomething)
{
    std::map<std::vector<std::uint8_t>, std::string> seen;
    for (const SceneName& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        const Picture picture = ReadPicture(scene.name);
        ASSERT_EQ(picture.width, scene.width);
        ASSERT_EQ(picture.height, scene.height);
        // A picture, not a flat fill: its brightness varies well across it.
        double sum = 0.0, squares = 0.0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const double l = picture.Luminance(x, y);
                sum += l, squares += l * l;
            }
        const double n = double(picture.width) * picture.height, mean = sum / n;
        EXPECT_GT(squares / n - mean * mean, 100.0) << "almost one colour";
        // No two scenes are the same picture.
        const auto [where, added] = seen.emplace(picture.rgb, scene.name);
        EXPECT_TRUE(added) << "the same as " << where->second;
    }
}

TEST(ScenePictures, NoticeTextLineStandsOnALightBand)
{
    // The notice writes its one line in RGB(38, 30, 28), Arial 12, from 10, 14.
    const Picture picture = ReadPicture("deceased");
    ASSERT_GT(picture.width, 20);
    for (int y = 14; y < 28; ++y)
        for (int x = 10; x < picture.width - 10; ++x)
            ASSERT_GT(picture.Luminance(x, y), 180.0) << "too dark for the text at " << x << ", " << y;
}

}  // namespace
