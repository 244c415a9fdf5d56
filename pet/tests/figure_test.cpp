/*
 * Checks a figure's life: creating or loading its model, texture and motion, turning it, placing
 * it in a cell of the room grid and posing it by frame. The first tests use empty models and need
 * no files; the later ones load from the built game folder. They pin down what survives a failed
 * load, and that turning comes before placing, since a turn moves the model back to the origin.
 * Room objects add an angle taken from their facing and are lenient about their motion.
 */
#include "pet/figure.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/matrix3.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/room_object.h"
#include "platform/core/game_path.h"

namespace {

const std::string kHamsterModel = ".\\3d\\hamster\\hamster.bac";
const std::string kHamsterCoat = ".\\3d\\hamster\\a1.qd";
const std::string kStandMotion = ".\\3d\\action\\stand-1.TRA";
const std::string kWalkMotion = ".\\3d\\action\\walk-2.TRA";
const std::string kLadderModel = ".\\3d\\object\\hasigo\\hasigo.bac";
const std::string kLadderTexture = ".\\3d\\object\\hasigo\\hasigo1.qd";
const std::string kLadderMotion = ".\\3d\\object\\hasigo\\hasigo.tra";

// Needs a figure that has a model, because GetModel() gives null before a load or CreateEmpty and
// after Reset.
CVector3 Translation(const CFigure& figure) { return figure.GetModel()->m_root.GetLocal().t; }

void ExpectAt(const CFigure& figure, float x, float y, float z)
{
    const CVector3 t = Translation(figure);
    EXPECT_EQ(t.x, x);
    EXPECT_EQ(t.y, y);
    EXPECT_EQ(t.z, z);
}

// Grid axes are not world axes: world x is (x - 1) * 700, world y comes from the grid's z as (z -
// 1) * 700, and world z from the grid's y, reversed, as (1 - y) * 700. So (2, 0, 1) lies at (700,
// 0, 700).
TEST(CellPositionTable, CellsAre700ApartAroundTheCentreCell)
{
    EXPECT_EQ(CellPositionTable[CellIndex(1, 1, 1)], (CVector3{0, 0, 0}));
    EXPECT_EQ(CellPositionTable[CellIndex(0, 0, 0)], (CVector3{-700, -700, 700}));
    EXPECT_EQ(CellPositionTable[CellIndex(2, 2, 2)], (CVector3{700, 700, -700}));
    EXPECT_EQ(CellPositionTable[CellIndex(2, 0, 1)], (CVector3{700, 0, 700}));
    EXPECT_EQ(CellPositionTable[CellIndex(0, 2, 0)], (CVector3{-700, -700, -700}));
}

TEST(Figure, PlaceAtCellPutsTheModelAtTheCellCentre)
{
    CFigure figure;
    ASSERT_TRUE(figure.CreateEmpty());
    EXPECT_TRUE(figure.PlaceAtCell(1, 1, 1));
    ExpectAt(figure, 0, 0, 0);
    EXPECT_TRUE(figure.PlaceAtCell(0, 0, 0));
    ExpectAt(figure, -700, -700, 700);
    EXPECT_TRUE(figure.PlaceAtCell(2, 2, 2));
    ExpectAt(figure, 700, 700, -700);
}

TEST(Figure, PlaceAtCellRefusesEveryCoordinateOutsideTheGrid)
{
    CFigure figure;
    ASSERT_TRUE(figure.CreateEmpty());
    ASSERT_TRUE(figure.PlaceAtCell(2, 0, 1));
    // Several of these have an index (or a low byte of one) inside 0..26:
    // (-1, 3, 0) -> 0, (0, -1, 1) -> 8, (0, 3, 0) -> 3, (0, 0, -28) -> -252.
    const GridPos outside[] = {{3, 0, 0}, {0, 0, -1}, {-1, 3, 0}, {0, -1, 1}, {0, 3, 0},
                               {0, 0, -28}, {2, 2, 3}, {1, 1, 256}};
    // The index is 9z + 3x + y, so (0, 0, -28) gives -252, whose low byte is 4, and (1, 1, 256)
    // gives 2308, whose low byte is 4 as well. A test of the index alone could accept such cells;
    // each coordinate has to be in 0..2. A refusal must leave the earlier placement standing.
    for (const GridPos& p : outside) {
        EXPECT_FALSE(figure.PlaceAtCell(p.x, p.y, p.z)) << p.x << "," << p.y << "," << p.z;
        ExpectAt(figure, 700, 0, 700);
    }
}

TEST(Figure, SetAngleTurnsAndMovesBackToTheOrigin)
{
    CFigure figure;
    ASSERT_TRUE(figure.CreateEmpty());
    EXPECT_EQ(figure.m_fAngle, 1.57f);
    EXPECT_EQ(figure.GetModel()->m_root.GetLocal().m, RotationY(1.57f));

    ASSERT_TRUE(figure.PlaceAtCell(0, 0, 0));
    // Turning replaces the whole root transform, translation included, so a caller that wants both
    // must turn first and place afterwards.
    figure.SetAngle(3.14f);
    ExpectAt(figure, 0, 0, 0);
    EXPECT_EQ(figure.m_fAngle, 3.14f);
    EXPECT_EQ(figure.GetModel()->m_root.GetLocal().m, RotationY(3.14f));

    ASSERT_TRUE(figure.PlaceAtCell(0, 0, 0));  // a placement keeps the turn
    ExpectAt(figure, -700, -700, 700);
    EXPECT_EQ(figure.GetModel()->m_root.GetLocal().m, RotationY(3.14f));
}

TEST(Figure, AFigureNeverLoadedDoesNothing)
{
    CFigure figure;
    // Values unlike any default, to show that neither a refused call nor Reset touches these
    // fields.
    figure.m_nType = 401;
    figure.m_nFacing = 2;
    figure.m_nFrame = 7;
    EXPECT_FALSE(figure.m_bLoaded);
    EXPECT_FALSE(figure.SetFrame(3));
    EXPECT_FALSE(figure.LoadMotion(kStandMotion));
    figure.SetAngle(1.0f);  // no model to turn: only the angle is kept
    EXPECT_EQ(figure.GetModel(), nullptr);
    EXPECT_EQ(figure.GetMotion(), nullptr);
    EXPECT_EQ(figure.m_nFrame, 7);

    // An empty model has no motion to pose.
    ASSERT_TRUE(figure.CreateEmpty());
    // Loaded means that there is a model, not that there is a motion, so SetFrame can still
    // refuse.
    EXPECT_TRUE(figure.m_bLoaded);
    EXPECT_FALSE(figure.SetFrame(0));

    figure.Reset();
    EXPECT_FALSE(figure.m_bLoaded);
    EXPECT_EQ(figure.GetModel(), nullptr);
    EXPECT_EQ(figure.m_nType, 401);
    EXPECT_EQ(figure.m_nFacing, 2);
    EXPECT_EQ(figure.m_nFrame, 7);
}

// Figures loaded from the generated game folder.
class FigureContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
        // A fatal failure here keeps the test body from running, so an unbuilt folder gives this
        // one message instead of a string of load failures.
        ASSERT_TRUE(std::filesystem::exists(platform::GamePath::Resolve(kHamsterModel)))
            << "the game folder's content is not built: " << COZUMO_GAME_DIR;
    }
    void TearDown() override
    {
        if (!m_scratch.empty())
            std::filesystem::remove(m_scratch);
    }

    // A copy of the first bytes of a game file, in a scratch file.
    std::string Truncated(const std::string& systemPath, std::size_t bytes)
    {
        std::ifstream in(platform::GamePath::Resolve(systemPath), std::ios::binary);
        std::string content(std::istreambuf_iterator<char>(in), {});
        // The minimum matters because resize would pad a shorter file with zero bytes.
        content.resize(std::min(bytes, content.size()));
        m_scratch = std::filesystem::temp_directory_path() / ("figure_" + std::to_string(::getpid()) + ".tra");
        std::ofstream(m_scratch, std::ios::binary) << content;
        return m_scratch.string();
    }

    std::filesystem::path m_scratch;
};

TEST_F(FigureContentTest, LoadGivesModelTextureAndAnEmptyMotion)
{
    CFigure figure;
    ASSERT_TRUE(figure.Load(kHamsterModel, kHamsterCoat));
    EXPECT_TRUE(figure.m_bLoaded);
    EXPECT_GT(figure.GetModel()->GetBoneCount(), 0);
    EXPECT_GT(figure.GetTexture()->Width(), 0);
    ASSERT_NE(figure.GetMotion(), nullptr);
    // Load leaves a motion object without bones, on which SetFrame succeeds. That differs from
    // CreateEmpty and from LoadModel with a new model, after which there is no motion and SetFrame
    // fails.
    EXPECT_EQ(figure.GetMotion()->GetBoneCount(), 0);
    EXPECT_EQ(figure.m_fAngle, 0.0f);
    EXPECT_TRUE(figure.SetFrame(0));  // an unbound motion poses nothing, harmlessly
}

TEST_F(FigureContentTest, AFailedLoadLeavesTheFigureUnloaded)
{
    CFigure figure;
    EXPECT_FALSE(figure.Load(".\\3d\\hamster\\missing.bac", kHamsterCoat));
    EXPECT_FALSE(figure.m_bLoaded);
    EXPECT_FALSE(figure.Load(kHamsterModel, ".\\3d\\hamster\\missing.qd"));
    EXPECT_FALSE(figure.m_bLoaded);
    EXPECT_FALSE(figure.SetFrame(0));
}

TEST_F(FigureContentTest, AMotionThatFailsToLoadKeepsThePreviousOne)
{
    CFigure figure;
    ASSERT_TRUE(figure.Load(kHamsterModel, kHamsterCoat));
    ASSERT_TRUE(figure.LoadMotion(kStandMotion));
    CMotion* stand = figure.GetMotion();
    const int frames = stand->GetFrameCount();
    EXPECT_GE(frames, 39);
    EXPECT_EQ(stand->GetModel(), figure.GetModel());

    EXPECT_FALSE(figure.LoadMotion(".\\3d\\action\\no-such-action.TRA"));
    // This file opens but ends after 40 bytes, so the failure comes while reading. By then the old
    // motion must not have been given up.
    EXPECT_FALSE(figure.LoadMotion(Truncated(kWalkMotion, 40)));
    EXPECT_EQ(figure.GetMotion(), stand);
    EXPECT_EQ(figure.GetMotion()->GetFrameCount(), frames);
    EXPECT_TRUE(figure.SetFrame(frames - 1));

    ASSERT_TRUE(figure.LoadMotion(kWalkMotion));
    EXPECT_NE(figure.GetMotion()->GetBoneCount(), 0);
}

TEST_F(FigureContentTest, PosingMovesTheBones)
{
    CFigure figure;
    ASSERT_TRUE(figure.Load(kHamsterModel, kHamsterCoat));
    ASSERT_TRUE(figure.LoadMotion(kWalkMotion));
    ASSERT_TRUE(figure.SetFrame(0));
    std::vector<CTransform> first;
    for (int i = 0; i < figure.GetModel()->GetBoneCount(); ++i)
        first.push_back(figure.GetModel()->GetBone(i).GetLocal());
    ASSERT_TRUE(figure.SetFrame(figure.GetMotion()->GetFrameCount() / 2));
    int moved = 0;
    // Counts the bones whose local transform differs from the one at frame 0; bones the walk
    // leaves still are allowed.
    for (int i = 0; i < figure.GetModel()->GetBoneCount(); ++i)
        moved += figure.GetModel()->GetBone(i).GetLocal() == first[static_cast<std::size_t>(i)] ? 0 : 1;
    EXPECT_GT(moved, 0);
}

TEST_F(FigureContentTest, ANewModelDropsTheMotionBoundToTheOldOne)
{
    CFigure figure;
    ASSERT_TRUE(figure.Load(kHamsterModel, kHamsterCoat));
    ASSERT_TRUE(figure.LoadMotion(kStandMotion));
    CModel* old = figure.GetModel();

    // A failing replacement keeps model, texture and motion.
    EXPECT_FALSE(figure.LoadModel(".\\3d\\hamster\\missing.bac", kHamsterCoat));
    EXPECT_EQ(figure.GetModel(), old);
    EXPECT_TRUE(figure.SetFrame(3));

    ASSERT_TRUE(figure.LoadModel(kLadderModel, kLadderTexture));
    // A motion is bound to the model it poses, as GetModel() on it shows. Kept over the change, it
    // would refer to the hamster model the figure no longer holds.
    EXPECT_EQ(figure.GetMotion(), nullptr);
    EXPECT_FALSE(figure.SetFrame(3));
    ASSERT_TRUE(figure.LoadMotion(kLadderMotion));
    EXPECT_EQ(figure.GetMotion()->GetModel(), figure.GetModel());
    EXPECT_TRUE(figure.SetFrame(0));
}

TEST_F(FigureContentTest, RoomObjectLoadsTurnedByItsFacingAtItsCell)
{
    // Facings 2 to 4 turn by (5 - facing) quarter turns of 1.57, so facing 2 gives 3 * 1.57 =
    // 4.71. Facing 1 and values outside 1..4 give 0.
    const struct {
        int facing;
        float angle;
    } cases[] = {{1, 0.0f}, {2, 4.71f}, {3, 3.14f}, {4, 1.57f}, {0, 0.0f}, {5, 0.0f}};
    for (const auto& c : cases) {
        CRoomObject ladder(301, 2, 0, 1, c.facing);
        ASSERT_TRUE(ladder.Load(kLadderModel, kLadderTexture, kLadderMotion)) << c.facing;
        EXPECT_EQ(ladder.m_fAngle, c.angle) << c.facing;
        EXPECT_EQ(ladder.GetModel()->m_root.GetLocal().m, RotationY(c.angle)) << c.facing;
        // The turn would have moved the ladder to the origin, so Load has to place it in its cell
        // after turning it.
        ExpectAt(ladder, 700, 0, 700);
        EXPECT_TRUE(ladder.SetFrame(0));
    }

    CRoomObject ladder(301, 0, 2, 0, 3);
    ASSERT_TRUE(ladder.Load(kLadderModel, kLadderTexture, kLadderMotion));
    // The angle becomes 1.57 whatever the facing, here 3 with 3.14, and the ladder is put back in
    // its cell after the turn.
    EXPECT_TRUE(ladder.ResetAngle());
    EXPECT_EQ(ladder.m_fAngle, 1.57f);
    ExpectAt(ladder, -700, -700, -700);
}

TEST_F(FigureContentTest, RoomObjectWithoutItsMotionStillStandsInItsCell)
{
    CRoomObject ladder(301, 2, 2, 0, 2);
    // False here does not mean that nothing was loaded: model and texture are in, the ladder
    // stands in its cell and can be drawn without its motion.
    EXPECT_FALSE(ladder.Load(kLadderModel, kLadderTexture, ".\\3d\\object\\hasigo\\missing.tra"));
    ASSERT_NE(ladder.GetModel(), nullptr);
    ExpectAt(ladder, 700, -700, -700);
    EXPECT_TRUE(ladder.SetFrame(0));

    CRoomObject never(301, 0, 0, 0, 1);
    EXPECT_TRUE(never.SetFrame(4));  // a room object's frame call always succeeds
}

}  // namespace
