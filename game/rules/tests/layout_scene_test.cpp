#include "game/rules/layout_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/transform.h"
#include "pet/cell_grid.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_object.h"
#include "pet/room_picture.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

constexpr int kViewWidth = 186;
constexpr int kViewHeight = 188;

// Where a world point shows in the layout view.
CubePoint InView(CLayoutScene& scene, const CVector3& point) {
    CCamera& camera = scene.Camera();
    CTransform world;
    camera.CopyWorld(world);
    const std::int32_t index = 0;
    ProjectedVertex out;
    camera.ProjectIndexed(RigidInverse(world), &point, &index, 1, &out);
    // The picture's screen offset, then the shrink to the view.
    return {(out.x + 230) * kViewWidth / kRoomWidth, (out.y + 243) * kViewHeight / kRoomHeight};
}

std::string Cell(const GridPos& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

TEST(LayoutScenePickTest, PicksTurnAQuarterAgainstTheGrid) {
    const std::pair<CubeCell, GridPos> cases[] = {{{0, 0, 0}, {0, 2, 0}}, {{2, 0, 0}, {0, 0, 0}},
                                                  {{0, 2, 1}, {2, 2, 1}}, {{0, 2, 2}, {2, 2, 2}},
                                                  {{1, 1, 0}, {1, 1, 0}}, {{2, 2, 0}, {2, 0, 0}}};
    for (const auto& [pick, cell] : cases) EXPECT_EQ(Cell(GridCellOfPick(pick)), Cell(cell));
}

// A click on the middle of a floor cell as the camera draws it picks that
// cell; a click on the middle of an upper cell's back wall picks it.
TEST(LayoutScenePickTest, AClickOnADrawnCellPicksIt) {
    CLayoutScene scene;
    ASSERT_TRUE(scene.Init());
    const CCubePicker picker = LayoutViewPicker();
    for (int x = 0; x < kGridSide; ++x) {
        for (int y = 0; y < kGridSide; ++y) {
            // Figures stand at (700 (x - 1), 700 (z - 1), 700 (1 - y)), on the
            // floor of their level.
            const CubePoint at = InView(scene, {700.0f * (x - 1), -700.0f, 700.0f * (1 - y)});
            const std::optional<CubeCell> pick = picker.HitTest(at);
            ASSERT_TRUE(pick) << Cell({x, y, 0}) << " shows at " << at.x << "," << at.y;
            EXPECT_EQ(Cell(GridCellOfPick(*pick)), Cell({x, y, 0})) << "shows at " << at.x << "," << at.y;
        }
    }
    // The upper cells sit against the two back walls: x = 0 (the wall at
    // world x -1050) and y = 2 (world z -1050).
    for (int z = 1; z < kGridSide; ++z) {
        for (const GridPos& cell : {GridPos{0, 1, z}, GridPos{0, 0, z}, GridPos{1, 2, z}, GridPos{2, 2, z}}) {
            const float height = 700.0f * (z - 1) + 350.0f;
            const CVector3 wall = cell.x == 0 ? CVector3{-1050.0f, height, 700.0f * (1 - cell.y)}
                                              : CVector3{700.0f * (cell.x - 1), height, -1050.0f};
            const CubePoint at = InView(scene, wall);
            const std::optional<CubeCell> pick = picker.HitTest(at);
            ASSERT_TRUE(pick) << Cell(cell) << " shows at " << at.x << "," << at.y;
            EXPECT_EQ(Cell(GridCellOfPick(*pick)), Cell(cell)) << "shows at " << at.x << "," << at.y;
        }
    }
}

TEST(LayoutSceneTest, AnEmptyGridLeavesTheBackground) {
    CLayoutScene scene;
    ASSERT_TRUE(scene.Init());
    CCellGrid grid;
    scene.Render(&grid);
    platform::Picture16 background, out;
    ASSERT_TRUE(background.Create(kViewWidth, kViewHeight, 0x1234));
    background.Row(5)[7] = 0x4321;
    scene.Compose(background, out);
    ASSERT_EQ(out.Width(), kViewWidth);
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) ASSERT_EQ(out.At(x, y), background.At(x, y)) << x << "," << y;
    }
    scene.Render(nullptr);
    scene.Compose(background, out);
    EXPECT_EQ(out.At(7, 5), 0x4321);
}

// The game's own objects drawn by the scene: each level over the one below,
// on a level its objects over its plates.
class LayoutSceneDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
        platform::SetProgramMessages(&m_messages);
        ASSERT_GT(FillObjectCatalogue(), 0);
        ASSERT_TRUE(m_scene.Init());
    }
    void TearDown() override {
        g_ObjectTypes = {};
        platform::SetProgramMessages(nullptr);
    }

    struct Place {
        int type, x, y, z;
    };
    // The picture of a grid holding just these.
    platform::Picture16 Draw(std::initializer_list<Place> places) {
        CCellGrid grid;
        for (const Place& p : places) {
            auto object = std::make_unique<CRoomObject>(p.type, p.x, p.y, p.z, 1);
            EXPECT_TRUE(LoadRoomObjectAssets(*object, false)) << p.type;
            if (p.type / 100 == 2) {
                grid.SetFloorAt(p.x, p.y, p.z, object.release());
            } else {
                grid.SetObjectAt(p.x, p.y, p.z, object.release());
            }
        }
        m_scene.Render(&grid);
        return m_scene.Picture();
    }

    // Where `top` has a figure, `both` shows it; and `top` has one.
    static void ExpectOnTop(const platform::Picture16& top, const platform::Picture16& both, const char* what) {
        int covered = 0, shown = 0;
        for (int y = 0; y < top.Height(); ++y) {
            for (int x = 0; x < top.Width(); ++x) {
                if (top.At(x, y) == kRoomKeyColour) continue;
                ++covered;
                shown += both.At(x, y) == top.At(x, y);
            }
        }
        EXPECT_GT(covered, 100) << what;
        EXPECT_EQ(shown, covered) << what;
    }

    platform::RecordingMessages m_messages;
    CLayoutScene m_scene;
};

TEST_F(LayoutSceneDrawingTest, UpperLevelsAndObjectsAreDrawnOverWhatIsBelow) {
    // The top shelf's plate over a house standing on the shelf below it.
    const platform::Picture16 plate = Draw({{201, 0, 2, 2}});
    const platform::Picture16 both = Draw({{201, 0, 2, 1}, {401, 0, 2, 1}, {201, 0, 2, 2}});
    ExpectOnTop(plate, both, "a plate of level 2 over a house of level 1");
    // A rock over the plate it stands on.
    const platform::Picture16 rock = Draw({{601, 0, 2, 1}});
    const platform::Picture16 onPlate = Draw({{201, 0, 2, 1}, {601, 0, 2, 1}});
    ExpectOnTop(rock, onPlate, "a rock over its plate");
    EXPECT_TRUE(m_messages.Log().empty());
}

}  // namespace
