/*
 * Checks the PNG writer by taking its file apart again, and the renderer by drawing a single
 * polygon and looking at chosen pixels. The writer's output is walked chunk by chunk and unpacked
 * with zlib, without help from the writer's own code. The renderer's model and texture are built
 * in memory, so the tests need no input files.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/texture.h"
#include "tools/model_render.h"
#include "tools/png_writer.h"

namespace {

// The caller must make sure that four bytes are there. The casts come before the shifts because a
// byte of 0x80 or more, promoted to a signed int, would not fit when shifted by 24.
std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(PngWriterTest, WritesChunksWithValidCrcsAndTheExpandedPixels) {
    const auto path = std::filesystem::temp_directory_path() / ("png_writer_" + std::to_string(::getpid()) + ".png");
    // 2 x 2 in a picture 3 pixels wide: the third column must not show.
    const std::uint16_t pixels[] = {0x7C00, 0x03E0, 0x1234, 0x801F, 0x7FFF, 0x1234};
    std::string error;
    ASSERT_TRUE(WritePng555(path.string(), pixels, 2, 2, 3, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Removed before the checks, so that a failing assertion leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));

    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(std::vector<unsigned char>(file.begin(), file.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    std::vector<std::string> types;
    std::vector<unsigned char> idat;
    // Twelve is what a chunk takes besides its data: four bytes each for length, type and CRC. The
    // loop condition makes the length and type readable, and the assertion below covers the data
    // before it is touched.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = BigEndian32(file, at);
        ASSERT_LE(at + 12 + length, file.size());
        types.emplace_back(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
        const uLong crc = crc32(0L, file.data() + at + 4, length + 4);
        EXPECT_EQ(BigEndian32(file, at + 8 + length), crc) << types.back();
        if (types.back() == "IHDR") {
            EXPECT_EQ(BigEndian32(file, at + 8), 2u);
            EXPECT_EQ(BigEndian32(file, at + 12), 2u);
            EXPECT_EQ(file[at + 16], 8);  // bits per channel
            EXPECT_EQ(file[at + 17], 2);  // RGB
        }
        if (types.back() == "IDAT") {
            idat.assign(file.begin() + static_cast<long>(at) + 8, file.begin() + static_cast<long>(at + 8 + length));
        }
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Two rows of one filter byte and two pixels of three bytes. Were the stream to unpack to more
    // than these 14 bytes, uncompress would not return Z_OK.
    std::vector<unsigned char> raw(2 * 7);
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, idat.data(), idat.size()), Z_OK);
    // The first row is red and green, the second blue and white. 0x801F comes out as pure blue
    // because bit 15 is dropped, and nothing of 0x1234 from the third column appears.
    EXPECT_EQ(raw, (std::vector<unsigned char>{0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255}));
}

TEST(PngWriterTest, ReportsAFolderThatCannotBeWritten) {
    const std::uint16_t pixel = 0;
    std::string error;
    // The 1 x 1 picture is valid, so the failure has to come from creating the file and not from
    // the size check.
    EXPECT_FALSE(WritePng555("/nonexistent-folder/x.png", &pixel, 1, 1, 1, error));
    EXPECT_FALSE(error.empty());
}

// A square of side 200 in the plane y = 0 around the origin, seen by the cage's
// camera: the origin lands at the cage's screen offset (230, 243).
TEST(ModelRendererTest, CageCameraPutsTheOriginAtTheScreenOffset) {
    CModel model;
    model.AllocVertices(4);
    const CVector3 corners[] = {{-100, 0, -100}, {100, 0, -100}, {-100, 0, 100}, {100, 0, 100}};
    std::copy(std::begin(corners), std::end(corners), model.GetVertices());
    model.AllocBones(1);
    // The bone hangs on the root and both keep identity transforms, so the corner coordinates are
    // also the world coordinates.
    model.GetBone(0).SetParent(&model.m_root);
    model.GetBone(0).SetLocal(g_identityTransform);
    model.GetBone(0).m_indices = {0, 1, 2, 3};
    model.AllocPolygons(1);
    ModelPolygon& quad = model.GetPolygon(0);
    quad.attribute = POLY_DOUBLE_SIDED;
    quad.cornerCount = 4;
    for (int c = 0; c < 4; ++c) {
        // Corner c takes vertex c, so the corners run across the square in a Z and not around its
        // edge.
        quad.corners[c].vertex = c;
    }
    model.m_root.SetLocal(g_identityTransform);
    CTexture texture;
    // With a single texel the whole square has one colour, and the test needs no texture
    // coordinates. Green on a blue background tells drawn pixels from untouched ones.
    texture.Create(1, 1, 1);
    texture.Texels16()[0] = 0x03E0;

    RenderSettings settings;
    settings.background = 0x001F;
    ModelRenderer renderer(settings);
    renderer.Render(model, texture);
    const auto& picture = renderer.Picture();
    ASSERT_EQ(picture.size(), 470u * 476u);
    // Rows lie one after another, so the pixel at (x, y) is at y * 470 + x. The first pixel, in
    // the far corner, must still be background.
    EXPECT_EQ(picture[243 * 470 + 230], 0x03E0);
    EXPECT_EQ(picture[0], 0x001F);
    int left, top, right, bottom;
    ASSERT_TRUE(renderer.Bounds(left, top, right, bottom));
    EXPECT_LT(left, 230);
    EXPECT_GT(right, 230);
    EXPECT_LT(top, 243);
    EXPECT_GT(bottom, 243);

    // The game's key texel leaves the background showing.
    texture.Texels16()[0] = 0xFFFF;
    // The same renderer is used again, so this also shows that Render wipes the green square left
    // by the first call.
    renderer.Render(model, texture);
    EXPECT_EQ(renderer.Picture()[243 * 470 + 230], 0x001F);
}

}  // namespace
