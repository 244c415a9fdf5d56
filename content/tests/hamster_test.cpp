// The hamster as the build writes it into the game folder, read back through the
// engine's loaders and the game's texture loader.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/matrix3.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/hamster_brain.h"
#include "pet/texture_bmp.h"
#include "posed_model.h"

namespace {

const std::filesystem::path kGameFolder = COZUMO_GAME_DIR;
const std::filesystem::path kHamsterFolder = kGameFolder / "3d" / "hamster";
const std::filesystem::path kActionFolder = kGameFolder / "3d" / "action";

// Every stem the coat levels and the Texture table can give.
std::vector<std::string> CoatStems()
{
    std::vector<std::string> stems{"0"};
    for (char letter : std::string("abcde"))
        for (int n = 1; n <= 6; ++n)
            stems.push_back(std::string(1, letter) + std::to_string(n));
    return stems;
}

// The actions the hamster has motions for; the digit gives the facing after.
std::vector<std::string> ActionNames()
{
    std::vector<std::string> names;
    for (const char* action : {"stand", "walk", "turnl", "turnr", "groom", "rear", "t-eat"})
        for (int digit = 1; digit <= 4; ++digit)
            names.push_back(std::string(action) + "-" + std::to_string(digit));
    return names;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The figure as the room places it: turned a quarter about +Y, in the cell centre.
constexpr float kRoomTurn = 1.57f;


class HamsterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_model.Load((kHamsterFolder / "hamster.bac").string(), ModelVariant::Game), 0);
        CTransform turn;
        turn.m = RotationY(kRoomTurn);
        m_model.m_root.SetLocal(turn);
    }

    // Mean rest position of the vertices a bone carries.
    CVector3 BoneCentre(int bone) const
    {
        const CBone& b = m_model.GetBone(bone);
        CVector3 sum;
        for (int index : b.m_indices)
            sum = sum + m_model.GetVertices()[index];
        return sum * (1.0f / static_cast<float>(b.m_indices.size()));
    }

    CModel m_model;
};

TEST_F(HamsterFiles, EveryFileTheGameAsksForExists)
{
    for (const char* name : {"hamster.bac", "hamster.tra", "figure.t"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kHamsterFolder / name)) << name;
    for (const std::string& stem : CoatStems())
        EXPECT_TRUE(std::filesystem::is_regular_file(kHamsterFolder / (stem + ".qd"))) << stem;
    for (const std::string& action : ActionNames())
        EXPECT_TRUE(std::filesystem::is_regular_file(kActionFolder / (action + ".TRA"))) << action;
}

TEST_F(HamsterFiles, ModelHasOneTopBoneAndEveryVertexOnce)
{
    for (ModelVariant variant : {ModelVariant::Game, ModelVariant::Desktop}) {
        CModel model;
        ASSERT_EQ(model.Load((kHamsterFolder / "hamster.bac").string(), variant), 0);
        int topLevel = 0;
        for (int i = 0; i < model.GetBoneCount(); ++i)
            topLevel += model.GetBone(i).GetParent() == &model.m_root ? 1 : 0;
        EXPECT_EQ(topLevel, 1);
        std::vector<int> owners(static_cast<size_t>(model.GetVertexCount()), 0);
        for (int i = 0; i < model.GetBoneCount(); ++i)
            for (int index : model.GetBone(i).m_indices)
                ++owners[static_cast<size_t>(index)];
        for (size_t v = 0; v < owners.size(); ++v)
            ASSERT_EQ(owners[v], 1) << "vertex " << v;
        // The desktop loader drops polygons over vertices no bone carries: none here.
        EXPECT_EQ(model.GetPolygonCount(), m_model.GetPolygonCount());
        EXPECT_GE(model.GetPolygonCount(), 200);
        EXPECT_LE(model.GetPolygonCount(), 700);
    }
    for (const char* bone : {"body", "head", "ear_l", "ear_r", "leg_fl", "leg_fr", "leg_bl", "leg_br", "tail"})
        EXPECT_GE(BoneIndex(m_model, bone), 0) << bone;
}

TEST_F(HamsterFiles, MotionsBindAndTheirKeysAreWellFormed)
{
    std::set<std::string> bones;
    for (int i = 0; i < m_model.GetBoneCount(); ++i)
        bones.insert(Upper(m_model.GetBone(i).m_name));
    std::vector<std::filesystem::path> files{kHamsterFolder / "hamster.tra"};
    for (const std::string& action : ActionNames())
        files.push_back(kActionFolder / (action + ".TRA"));
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        CMotion motion;
        ASSERT_EQ(read_tra_file(motion, file.string()), 0);
        const int frames = motion.GetFrameCount();
        EXPECT_GE(frames, 39);
        EXPECT_EQ(frames % 39, 0);
        for (int t = 0; t < motion.GetTrackCount(); ++t) {
            const CMotionTrack& track = motion.GetTrack(t);
            EXPECT_TRUE(bones.count(Upper(track.m_name))) << "track " << track.m_name << " names no bone";
            for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
                const std::vector<TrackKey>& keys = track.m_channels[c].m_keys;
                ASSERT_FALSE(keys.empty()) << track.m_name << " channel " << c;
                EXPECT_EQ(keys.front().frame, 0);
                EXPECT_EQ(keys.back().frame, frames - 1);
                for (size_t k = 1; k < keys.size(); ++k)
                    EXPECT_GT(keys[k].frame, keys[k - 1].frame);
            }
            // Between two keys the direction moves in a straight line; it must stay
            // well away from zero, where it would have no direction at all.
            std::set<int> frameSet;
            for (int c = CHANNEL_DIRECTION_X; c <= CHANNEL_DIRECTION_Z; ++c)
                for (const TrackKey& key : track.m_channels[c].m_keys)
                    frameSet.insert(key.frame);
            auto direction = [&](float frame) {
                float d[3];
                for (int c = 0; c < 3; ++c) {
                    const std::vector<TrackKey>& keys = track.m_channels[CHANNEL_DIRECTION_X + c].m_keys;
                    size_t k = 0;
                    while (k + 1 < keys.size() && keys[k + 1].frame <= frame)
                        ++k;
                    d[c] = k + 1 < keys.size() ? keys[k].value + (keys[k + 1].value - keys[k].value) *
                                                                      (frame - keys[k].frame) /
                                                                      (keys[k + 1].frame - keys[k].frame)
                                               : keys[k].value;
                }
                return CVector3{d[0], d[1], d[2]};
            };
            for (int frame : frameSet)
                for (float step = 0.0f; step < 1.0f; step += 0.125f)
                    EXPECT_GT(Length(direction(static_cast<float>(frame) + step)), 0.3f) << track.m_name;
        }
        ASSERT_EQ(refresh(motion, &m_model), 0);
    }
}

TEST_F(HamsterFiles, ActionsFaceAndMoveAsTheirNamesSay)
{
    const int body = BoneIndex(m_model, "body");
    const int head = BoneIndex(m_model, "head");
    ASSERT_GE(body, 0);
    ASSERT_GE(head, 0);
    const CVector3 nose = BoneCentre(head);
    // The body turns about its own origin: where that lands is where the hamster is.
    const CVector3 pivot = RigidInverse(m_model.GetBone(body).m_rest).t;
    const CVector3 restPivot = TransformPoint(m_model.m_root.GetLocal(), pivot);
    for (const std::string& action : ActionNames()) {
        SCOPED_TRACE(action);
        CMotion motion;
        ASSERT_EQ(read_tra_file(motion, (kActionFolder / (action + ".TRA")).string()), 0);
        ASSERT_EQ(refresh(motion, &m_model), 0);
        const float last = static_cast<float>(motion.GetFrameCount() - 1);
        // At the end the hamster stands where the room placed it, nose along its facing.
        const CVector3 end = PosedPoint(m_model, motion, body, pivot, last);
        EXPECT_NEAR(end.x, restPivot.x, 1.0f);
        EXPECT_NEAR(end.z, restPivot.z, 1.0f);
        EXPECT_NEAR(std::hypot(restPivot.x, restPivot.z), 0.0f, 30.0f);
        CVector3 look = PosedPoint(m_model, motion, head, nose, last) - end;
        look.y = 0;
        const CVector3 expected = FacingDirection(FacingAfterAction(action));
        EXPECT_GT(Dot(Normalized(look), expected), 0.98f);

        // Turns start one facing round (facings 1..4 run clockwise seen from
        // above, so a left turn ends one facing before the one it started in);
        // every other action starts in the facing it ends in.
        const int facing = FacingAfterAction(action);
        int startFacing = facing;
        if (action.rfind("turnl", 0) == 0)
            startFacing = facing % 4 + 1;
        else if (action.rfind("turnr", 0) == 0)
            startFacing = (facing + 2) % 4 + 1;
        const CVector3 start = PosedPoint(m_model, motion, body, pivot, 0.0f);
        CVector3 startLook = PosedPoint(m_model, motion, head, nose, 0.0f) - start;
        startLook.y = 0;
        EXPECT_GT(Dot(Normalized(startLook), FacingDirection(startFacing)), 0.98f);

        // A walk starts one cell behind, along the same facing; the others start
        // where they end.
        const CVector3 moved = end - start;
        if (action.rfind("walk", 0) == 0) {
            EXPECT_NEAR(Dot(moved, expected), 700.0f, 2.0f);
            EXPECT_NEAR(Length(moved), 700.0f, 2.0f);
        } else {
            EXPECT_LT(Length(moved), 2.0f);
        }
    }
}

// Raw pixels (blue, green, red) of a bottom-up 24-bit BMP file.
std::vector<uint8_t> BmpPixels(const std::filesystem::path& path, int& width, int& height)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](size_t at) {
        return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                    static_cast<uint32_t>(bytes[at + 3]) << 24);
    };
    width = u32(18);
    height = u32(22);
    const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        pixels.insert(pixels.end(), bytes.begin() + 54 + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                      bytes.begin() + 54 + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y) + width * 3));
    return pixels;
}

TEST(HamsterCoats, EveryCoatLoadsOpaqueForBothPrograms)
{
    std::vector<std::string> files{"figure.t"};
    for (const std::string& stem : CoatStems())
        files.push_back(stem + ".qd");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        CTexture texture;
        ASSERT_EQ(LoadTextureBmp(texture, (kHamsterFolder / file).string()), 0);
        EXPECT_EQ(texture.Width(), 256);
        EXPECT_EQ(texture.Height(), 256);
        // The coat covers the whole hamster: no texel the game would leave out.
        const uint16_t* texels = texture.Texels16();
        int keyed = 0;
        for (int i = 0; i < texture.Width() * texture.Height(); ++i)
            keyed += texels[i] == 0xFFFF ? 1 : 0;
        EXPECT_EQ(keyed, 0);
        // The desktop program keys pure white and pure black: neither may appear,
        // nor near-white, which the game keys.
        int width = 0, height = 0;
        const std::vector<uint8_t> pixels = BmpPixels(kHamsterFolder / file, width, height);
        int black = 0, white = 0;
        for (size_t i = 0; i + 2 < pixels.size(); i += 3) {
            black += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0 ? 1 : 0;
            white += pixels[i] >= 248 && pixels[i + 1] >= 248 && pixels[i + 2] >= 248 ? 1 : 0;
        }
        EXPECT_EQ(black, 0);
        EXPECT_EQ(white, 0);
    }
}

TEST(HamsterCoats, DefaultCoatIsTheFirstGoldenOne)
{
    std::ifstream a(kHamsterFolder / "figure.t", std::ios::binary), b(kHamsterFolder / "e1.qd", std::ios::binary);
    const std::string figure((std::istreambuf_iterator<char>(a)), {}), e1((std::istreambuf_iterator<char>(b)), {});
    EXPECT_FALSE(figure.empty());
    EXPECT_EQ(figure, e1);
}

TEST(HamsterCoats, CoatsDifferAtAGlance)
{
    // Each coat's body and head pictures (the top 208 rows of the texture) seen
    // as a coarse grid of mean colours; any two coats must differ clearly in it.
    constexpr int kCell = 16;
    std::vector<std::pair<std::string, std::vector<double>>> looks;
    for (const std::string& stem : CoatStems()) {
        int width = 0, height = 0;
        const std::vector<uint8_t> pixels = BmpPixels(kHamsterFolder / (stem + ".qd"), width, height);
        std::vector<double> look;
        for (int cy = 0; cy < 208 / kCell; ++cy)
            for (int cx = 0; cx < width / kCell; ++cx)
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    for (int y = cy * kCell; y < (cy + 1) * kCell; ++y)
                        for (int x = cx * kCell; x < (cx + 1) * kCell; ++x) {
                            // File rows are bottom-up.
                            const size_t row = static_cast<size_t>(height - 1 - y);
                            sum += pixels[(row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3 +
                                          static_cast<size_t>(c)];
                        }
                    look.push_back(sum / (kCell * kCell));
                }
        looks.push_back({stem, look});
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            double squares = 0;
            for (size_t k = 0; k < looks[i].second.size(); ++k)
                squares += (looks[i].second[k] - looks[j].second[k]) * (looks[i].second[k] - looks[j].second[k]);
            const double rms = std::sqrt(squares / static_cast<double>(looks[i].second.size()));
            EXPECT_GT(rms, 8.0) << looks[i].first << " and " << looks[j].first << " look alike";
        }
}

}  // namespace
