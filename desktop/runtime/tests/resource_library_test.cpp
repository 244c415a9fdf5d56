// Pictures, textures and the asset folder as the resource library reads them.

#include <gtest/gtest.h>

#include <fstream>

#include "asset_folder.h"
#include "desktop/runtime/texture_file.h"

namespace {

// Reads through stream buffer iterators, which skip no whitespace, so the bytes arrive unchanged.
// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The string is built from a range, so zero bytes in a picture do not end it early.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    WriteText(path, std::string(bytes.begin(), bytes.end()));
}

// Writes the lowest byte first, as BMP headers store numbers: 0x7FFFFFFF becomes FF FF FF 7F. The
// caller makes sure that four bytes exist from `at` on.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each channel keeps its top five bits, so 128, 64, 0 gives 16 and 8 in the red and green places.
// Black and full white both give 0. Other dark colours do not vanish, although a plain shift would
// lose them: 4, 0, 0 gives 0x400 and 3, 3, 3 gives 1.
TEST(DesktopTexel, ColourRule)
{
    struct Case {
        std::uint8_t r, g, b;
        std::uint16_t texel;
    };
    for (const Case& c : {Case{4, 0, 0, 0x400}, Case{0, 3, 4, 1}, Case{3, 3, 3, 1}, Case{0, 4, 3, 0x20},
                          Case{255, 255, 255, 0}, Case{0, 0, 0, 0}, Case{255, 0, 0, 0x7C00}, Case{251, 251, 251, 0x7FFF},
                          Case{5, 0, 0, 0x400}, Case{128, 64, 0, 16 << 10 | 8 << 5}}) {
        // The casts print the channels as numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(DesktopTexel(c.r, c.g, c.b), c.texel) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST(PictureFiles, HeadersAreCheckedBeforeAnything)
{
    AssetFolder assets;
    const std::string good = assets.Data("figure.t");
    const std::vector<std::uint8_t> bytes = Bytes(good);
    CTexture texture;
    ASSERT_TRUE(LoadTextureFile(texture, good));
    EXPECT_EQ(texture.Width(), 16);
    EXPECT_EQ(texture.Texels16()[0], DesktopTexel(200, 120, 60));

    struct Damage {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    // The offsets are those of a BMP: pixel start at 10, info header size at 14, width at 18,
    // height at 22, bits per pixel at 28, compression at 30, and 54 bytes of headers in all.
    // 0x80000001 is a huge negative height, which would mean rows stored top-down. 0xFFFFFFF0 as
    // pixel start plus only 16 bytes wraps to 0 in 32 bits, so an end computed that way would look
    // small.
    const std::vector<Damage> damages = {
        {"rows cut short", [](auto& b) { b.erase(b.end() - 10, b.end()); }},
        {"headers only", [](auto& b) { b.resize(54); }},
        {"not a bitmap", [](auto& b) { b[0] = 'X'; }},
        {"huge width", [](auto& b) { Put32(b, 18, 0x7FFFFFFF); }},
        {"huge height", [](auto& b) { Put32(b, 22, 0x80000001); }},
        {"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFF0); }},
        {"zero height", [](auto& b) { Put32(b, 22, 0); }},
        {"16 bits", [](auto& b) { b[28] = 16; }},
        {"compressed", [](auto& b) { Put32(b, 30, 1); }},
        {"info header past the end", [](auto& b) { Put32(b, 14, 0xFFFFFF00); }},
        {"rows past the end", [](auto& b) { Put32(b, 10, 0xFFFFFFF0); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from the intact bytes, so exactly one thing is wrong at a time.
        std::vector<std::uint8_t> damaged = bytes;
        damage.apply(damaged);
        const std::string path = assets.Data("damaged.bmp");
        WriteBytes(path, damaged);
        EXPECT_FALSE(LoadTextureFile(texture, path));
        // The texture held the good picture before the loop. A failed load has to empty it, not
        // leave the old width of 16.
        EXPECT_EQ(texture.Width(), 0);
        EXPECT_EQ(LoadBmpFile(path), nullptr);
    }

    // Rows stored top-down load the same picture.
    RgbPicture picture(3, 2, {10, 20, 30});
    picture.At(0, 0) = {250, 0, 0};
    std::vector<std::uint8_t> topDown = EncodeBmp(picture);
    // Three pixels of three bytes make 9, padded to a multiple of four.
    const std::size_t stride = 12;
    // The rows are copied out first because the two copies below write over the place they came
    // from.
    std::vector<std::uint8_t> rows(topDown.begin() + 54, topDown.end());
    std::copy(rows.begin() + stride, rows.end(), topDown.begin() + 54);
    std::copy(rows.begin(), rows.begin() + stride, topDown.begin() + 54 + stride);
    // A negative height marks the rows as top-down.
    Put32(topDown, 22, static_cast<std::uint32_t>(-2));
    WriteBytes(assets.Data("top.bmp"), topDown);
    const auto image = LoadBmpFile(assets.Data("top.bmp"));
    ASSERT_NE(image, nullptr);
    // The red pixel must still be in the top row; a loader that ignored the sign would find it in
    // the row below.
    EXPECT_EQ(image->ColourAt(0, 0), 0xFA0000u);
    EXPECT_EQ(image->ColourAt(0, 1), 0x0A141Eu);
}

class ResourceLibraryTest : public ::testing::Test {
protected:
    bool Load(const std::string& motionFile = "#m 1 0\n")
    {
        m_assets.SetMotionFile(motionFile);
        // The definition is read anew on each call, so a SetDefinition made just before takes
        // effect.
        return m_library.Load(m_assets.ReadIt());
    }

    AssetFolder m_assets;
    CResourceLibrary m_library;
};

TEST_F(ResourceLibraryTest, EveryKindByName)
{
    // An empty file is no loadable library, yet the load succeeds: the library only notes the
    // plug-in's name and path.
    WriteText(m_assets.Data("key.so"), "");
    // A second dot must not make "old" a motion name, which is checked below.
    std::filesystem::copy_file(m_assets.Data("walk.tra"), m_assets.Data("walk.old.tra"));
    ASSERT_TRUE(Load());
    EXPECT_NE(m_library.Picture("bubble"), nullptr);
    EXPECT_NE(m_library.Texture("figure"), nullptr);
    EXPECT_NE(m_library.Sound("squeak"), nullptr);
    EXPECT_NE(m_library.Body(), nullptr);
    ASSERT_NE(m_library.Motion("walk"), nullptr);
    EXPECT_EQ(m_library.Motion("walk")->GetModel(), m_library.Body());
    EXPECT_NE(m_library.Motion("slide"), nullptr);
    EXPECT_EQ(m_library.Motion("old"), nullptr);
    ASSERT_EQ(m_library.PlugIns().count("key"), 1u);
    EXPECT_EQ(m_library.PlugIns().at("key"), m_assets.Data("key.so"));
    m_library.Free();
    EXPECT_EQ(m_library.Body(), nullptr);
    EXPECT_EQ(m_library.Texture("figure"), nullptr);
}

// The steps share one folder, so each failing step has to be undone before the next. Otherwise a
// later refusal could come from an earlier change.
TEST_F(ResourceLibraryTest, WhatAFolderMustHold)
{
    ASSERT_TRUE(Load());
    // No pictures or sounds is fine.
    for (const char* name : {"bubble.bmp", "heart.bmp", "paper.bmp", "squeak.wav"})
        std::filesystem::remove(m_assets.Data(name));
    EXPECT_TRUE(Load());
    // No texture, no motion or no motion file is not.
    std::filesystem::rename(m_assets.Data("figure.t"), m_assets.Data("figure.x"));
    EXPECT_FALSE(Load());
    std::filesystem::rename(m_assets.Data("figure.x"), m_assets.Data("figure.t"));
    for (const char* name : {"stand", "walk", "slide", "short"}) std::filesystem::remove(m_assets.Data(std::string(name) + ".tra"));
    EXPECT_FALSE(Load());
    // One motion is enough to make the folder complete again.
    m_assets.WriteMotion("stand", 41, 0);
    EXPECT_TRUE(Load());
    std::filesystem::remove(m_assets.Data("motion.txt"));
    // Calls the library directly, because the fixture's Load would write the motion file back
    // first.
    EXPECT_FALSE(m_library.Load(m_assets.ReadIt()));
    // A folder named without its final backslash runs into the file names.
    m_assets.SetDefinition("[Settings]\nVersion=5.1\npath=data\nMotorFile=motion.txt\nBody=body.bac\n");
    EXPECT_FALSE(Load());
}

TEST_F(ResourceLibraryTest, TipsAndWallpapers)
{
    // Sections in a row each prepare their pictures.
    ASSERT_TRUE(Load("#m 1 0\nacST\n\t[tip]\n\t\tbubble 0 0 1 1 1\n\t[tip]\n\t\theart 0 0 1 1 1\n"
                     "\t[wallpaper]\n\t\tpaper 1 2 1\n"));
    ASSERT_NE(m_library.Tip("bubble"), nullptr);
    ASSERT_NE(m_library.Tip("heart"), nullptr);
    EXPECT_EQ(m_library.Tip("bubble")->MaskAt(0, 0), 255);
    // The mask separates the two pixels: 255 at the corner and 0 inside, where the picture's own
    // colour is kept with five bits per channel.
    EXPECT_EQ(m_library.Tip("bubble")->MaskAt(2, 3), 0);
    EXPECT_EQ(m_library.Tip("bubble")->PixelAt(2, 3), (250 >> 3) << 10 | (10 >> 3) << 5 | (10 >> 3));
    // The wallpaper is the very picture object, not a copy.
    EXPECT_EQ(m_library.Wallpaper("paper"), m_library.Picture("paper"));
    EXPECT_EQ(m_library.DefaultWallpaper(), nullptr);

    EXPECT_FALSE(Load("#m 1 0\nacST\n\t[tip]\n\t\tcloud 0 0 1 1 1\n"));
    // The line stops after three numbers where a tip needs five.
    EXPECT_FALSE(Load("#m 1 0\nacST\n\t[tip]\n\t\tbubble 0 0 1\n"));
    EXPECT_FALSE(Load("#m 1 0\nacST\n\t[wallpaper]\n\t\tnothing 1 2 1\n"));

    m_assets.SetDefinition("[Settings]\nVersion=5.1\nTip=heart 5 6\nWallPaper=paper\npath=data\\\nMotorFile=motion.txt\n"
                           "Body=body.bac\n");
    // The motion file used here has no tip section, so the heart tip can come only from the Tip
    // line of the settings.
    ASSERT_TRUE(Load());
    EXPECT_NE(m_library.Tip("heart"), nullptr);
    EXPECT_EQ(m_library.DefaultWallpaper(), m_library.Picture("paper"));
    m_assets.SetDefinition("[Settings]\nTip=heart five\npath=data\\\nMotorFile=motion.txt\nBody=body.bac\n");
    // A settings tip without its two numbers refuses the whole load, as does a default wallpaper
    // that names no picture.
    EXPECT_FALSE(Load());
    m_assets.SetDefinition("[Settings]\nWallPaper=nothing\npath=data\\\nMotorFile=motion.txt\nBody=body.bac\n");
    EXPECT_FALSE(Load());
}

}  // namespace
