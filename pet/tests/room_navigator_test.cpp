#include "pet/room_navigator.h"

#include <gtest/gtest.h>

#include "pet/cell_grid.h"
#include "pet/room_object.h"
#include "pet/ui_hooks.h"

namespace {

// Counts every close request the navigator makes (each one answered at once,
// so none is swallowed as a repeat).
class CloseRecorder : public MainWindowHook {
public:
    void OnCloseRequested() override
    {
        ++m_nRequests;
        CloseRequestHandled();
    }
    int m_nRequests = 0;
};

constexpr int kHouse = 401;
constexpr int kBottle = 902;

class RoomNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override { SetMainWindowHook(&m_closes); }
    void TearDown() override { SetMainWindowHook(nullptr); }

    void Put(int type, int x, int y, int z, int facing)
    {
        m_grid.SetObjectAt(x, y, z, new CRoomObject(type, x, y, z, facing));
    }
    void Plate(int x, int y, int z) { m_grid.SetFloorAt(x, y, z, new CRoomObject(201, x, y, z, 1)); }
    void Ladder(int x, int y, int z, int facing) { Put(301, x, y, z, facing); }

    NavResult Probe(int x, int y, int z, int facing) { return m_nav.ProbeMove(GridPos{x, y, z}, facing); }

    CloseRecorder m_closes;
    CCellGrid m_grid;
    CRoomNavigator m_nav{m_grid};
};

void ExpectResult(const NavResult& result, int code, int facing)
{
    EXPECT_EQ(result.code, code);
    EXPECT_EQ(result.facing, facing);
}

TEST_F(RoomNavigatorTest, EdgeOfTheFloorAndFreeCells)
{
    ExpectResult(Probe(2, 1, 0, 2), kNavOffFloor, 0);
    ExpectResult(Probe(0, 1, 0, 4), kNavOffFloor, 0);
    ExpectResult(Probe(1, 2, 0, 1), kNavOffFloor, 0);
    ExpectResult(Probe(1, 0, 1, 3), kNavOffFloor, 0);
    ExpectResult(Probe(0, 1, 0, 2), kNavNothing, 0);
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

TEST_F(RoomNavigatorTest, EachFacingLooksAtItsOwnNeighbour)
{
    Put(kHouse, 1, 2, 0, 1);   // +y
    Put(502, 2, 1, 0, 2);      // +x
    Put(kBottle, 1, 0, 0, 3);  // -y
    Put(1001, 0, 1, 0, 4);     // -x
    ExpectResult(Probe(1, 1, 0, 1), kHouse, 1);
    ExpectResult(Probe(1, 1, 0, 2), 502, 2);
    ExpectResult(Probe(1, 1, 0, 3), kBottle, 3);
    ExpectResult(Probe(1, 1, 0, 4), 1001, 4);
}

TEST_F(RoomNavigatorTest, LadderAheadOnTheSameFloor)
{
    Ladder(1, 2, 0, 3);
    ExpectResult(Probe(1, 1, 0, 1), kNavLadder, 3);
    Plate(2, 1, 1);
    Ladder(2, 1, 1, 4);
    ExpectResult(Probe(1, 1, 1, 2), kNavLadder, 4);
}

TEST_F(RoomNavigatorTest, UpperFloorAheadNeedsAPlateOrALadderDown)
{
    Plate(1, 0, 1);
    // No plate ahead at (1, 1, 1): what stands below decides.
    ExpectResult(Probe(1, 0, 1, 1), kNavNoFooting, 0);
    Ladder(1, 1, 0, 3);  // faces back toward the hamster
    ExpectResult(Probe(1, 0, 1, 1), kNavWayDown, 3);
    m_grid.RemoveObjectAt(1, 1, 0);
    Ladder(1, 1, 0, 1);  // faces away
    ExpectResult(Probe(1, 0, 1, 1), kNavNoFooting, 0);
    m_grid.RemoveObjectAt(1, 1, 0);
    Put(kHouse, 1, 1, 0, 3);
    ExpectResult(Probe(1, 0, 1, 1), kNavNoFooting, 0);

    // With a plate ahead, the object on it answers, whatever is below.
    Plate(1, 1, 1);
    ExpectResult(Probe(1, 0, 1, 1), kNavNothing, 0);
    Put(kBottle, 1, 1, 1, 2);
    ExpectResult(Probe(1, 0, 1, 1), kBottle, 2);
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

TEST_F(RoomNavigatorTest, TopFloorWithoutPlatesBelowHasNoFooting)
{
    Plate(1, 0, 2);
    Plate(1, 2, 1);  // the ladder's foot
    Ladder(1, 1, 0, 3);
    Ladder(1, 1, 1, 3);  // a ladder on floor 1 without a plate under it does not count
    ExpectResult(Probe(1, 0, 2, 1), kNavNoFooting, 0);

    m_grid.RemoveObjectAt(1, 1, 1);
    Plate(1, 1, 1);
    ExpectResult(Probe(1, 0, 2, 1), kNavNoFooting, 0);
    Ladder(1, 1, 1, 3);
    ExpectResult(Probe(1, 0, 2, 1), kNavWayDown, 3);
}

// The ladder fills its own cell: a hamster going down steps off into the cell
// past it, which must be in the cage, have a floor and hold nothing.
TEST_F(RoomNavigatorTest, AWayDownNeedsAClearCellAtTheLaddersFoot)
{
    struct Case {
        const char* what;
        GridPos from;
        int facing;
        GridPos ladder;
        bool footPlate;
        int footObject;
        int code;
    };
    const Case cases[] = {
        {"a clear floor at the foot", {1, 0, 1}, 1, {1, 1, 0}, false, 0, kNavWayDown},
        {"the foot outside the cage", {1, 1, 1}, 1, {1, 2, 0}, false, 0, kNavNoFooting},
        {"a tray at the foot", {1, 0, 1}, 1, {1, 1, 0}, false, 1001, kNavNoFooting},
        {"a plate at the foot, a level up", {2, 1, 2}, 4, {1, 1, 1}, true, 0, kNavWayDown},
        {"no plate at the foot, a level up", {2, 1, 2}, 4, {1, 1, 1}, false, 0, kNavNoFooting},
        {"a house on the foot's plate", {2, 1, 2}, 4, {1, 1, 1}, true, kHouse, kNavNoFooting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCellGrid grid;
        CRoomNavigator nav(grid);
        grid.SetFloorAt(c.from.x, c.from.y, c.from.z, new CRoomObject(201, c.from.x, c.from.y, c.from.z, 1));
        const int ladderFacing = CRoomNavigator::Opposite(c.facing);
        grid.SetObjectAt(c.ladder.x, c.ladder.y, c.ladder.z,
                         new CRoomObject(301, c.ladder.x, c.ladder.y, c.ladder.z, ladderFacing));
        if (c.ladder.z > 0)
            grid.SetFloorAt(c.ladder.x, c.ladder.y, c.ladder.z, new CRoomObject(201, c.ladder.x, c.ladder.y, c.ladder.z, 1));
        const GridPos foot = CRoomNavigator::FootOfWayDown(c.from, c.facing);
        if (InGrid(foot) && c.footPlate)
            grid.SetFloorAt(foot.x, foot.y, foot.z, new CRoomObject(201, foot.x, foot.y, foot.z, 1));
        if (InGrid(foot) && c.footObject != 0)
            grid.SetObjectAt(foot.x, foot.y, foot.z, new CRoomObject(c.footObject, foot.x, foot.y, foot.z, 1));
        EXPECT_EQ(nav.ProbeMove(c.from, c.facing).code, c.code);
    }
    EXPECT_EQ(CRoomNavigator::FootOfWayDown(GridPos{1, 0, 1}, 1), (GridPos{1, 2, 0}));
    EXPECT_EQ(CRoomNavigator::FootOfWayDown(GridPos{2, 1, 2}, 4), (GridPos{0, 1, 1}));
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

// A thing is gone into and out of by its open sides only: a step through a
// wall or a stand would draw the hamster through it. The thing stands in
// (1, 1, 0) facing 1, its front toward (1, 0, 0).
TEST_F(RoomNavigatorTest, StepsGoThroughTheOpenSidesOfThings)
{
    struct Case {
        const char* what;
        int type;
        GridPos from;
        GridPos to;
        bool can;
    };
    const GridPos thing{1, 1, 0};
    const GridPos front{1, 0, 0}, back{1, 2, 0}, side{0, 1, 0};
    const Case cases[] = {
        {"into a house by its door", kHouse, front, thing, true},
        {"into a house by its side", kHouse, side, thing, false},
        {"into a house by its back", kHouse, back, thing, false},
        {"out of a house by its door", kHouse, thing, front, true},
        {"out of a house by its back", kHouse, thing, back, false},
        {"out of the hut by its side", 502, thing, side, false},
        {"out of the sand bath by its back", 1101, thing, back, false},
        {"into the sand bath by its front", 1102, front, thing, true},
        {"out of the bottle's cell past its stand", kBottle, thing, side, false},
        {"away from the bottle the way it came", kBottle, thing, front, true},
        {"into the wheel from behind", 801, back, thing, true},
        {"out of the swing forward", 802, thing, back, true},
        {"into the swing through its post", 802, side, thing, false},
        {"onto a ladder at its foot", 301, front, thing, true},
        {"across a ladder", 301, side, thing, false},
        {"into a rock", 601, front, thing, false},
        {"out of a log", 701, thing, side, true},
        {"over a tray from the side", 1001, side, thing, true},
        {"cells not side by side", kHouse, {0, 0, 0}, thing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCellGrid grid;
        CRoomNavigator nav(grid);
        grid.SetObjectAt(thing.x, thing.y, thing.z, new CRoomObject(c.type, thing.x, thing.y, thing.z, 1));
        EXPECT_EQ(nav.CanStepBetween(c.from, c.to), c.can);
    }
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

// The moves out of a cell, as the cells they reach: steps through open
// sides, the climb onto a ladder's landing, the way down to a ladder's foot.
TEST_F(RoomNavigatorTest, MovesReachWhatTheStepsAndLaddersReach)
{
    Plate(0, 2, 1);
    Ladder(0, 1, 0, 1);      // foot (0,0,0), landing (0,2,1)
    Put(kHouse, 2, 2, 0, 1);  // opens toward (2,1,0)
    Put(701, 1, 0, 0, 1);     // wood
    const CellContents cells = CRoomNavigator::ContentsOf(m_grid);
    const auto moves = [&cells](const GridPos& from) {
        std::string text;
        const CellSet reached = CRoomNavigator::MovesFrom(cells, from);
        for (int z = 0; z < kGridSide; ++z) {
            for (int x = 0; x < kGridSide; ++x) {
                for (int y = 0; y < kGridSide; ++y) {
                    if (reached[static_cast<std::size_t>(CellIndex(x, y, z))])
                        text += std::to_string(x) + std::to_string(y) + std::to_string(z) + " ";
                }
            }
        }
        return text;
    };
    const std::pair<GridPos, const char*> cases[] = {
        {{0, 0, 0}, "010 "},          // the wood at (1,0,0) is never entered; the ladder's foot
        {{0, 1, 0}, "000 021 "},      // out at the foot only; up onto the landing
        {{0, 2, 1}, "000 "},          // down to the ladder's foot
        {{2, 1, 0}, "110 200 220 "},  // into the house through its door
        {{2, 2, 0}, "210 "},          // out of it through the door only
        {{1, 2, 0}, "020 110 "},      // not through the house's side
        {{1, 1, 0}, "120 210 "},      // not through the wood, nor the ladder's side
    };
    for (const auto& [from, reached] : cases)
        EXPECT_EQ(moves(from), reached) << from.x << from.y << from.z;
    // A thing at the ladder's foot bars the way down, not the way up.
    Put(1001, 0, 0, 0, 1);
    const CellContents blocked = CRoomNavigator::ContentsOf(m_grid);
    EXPECT_FALSE(CRoomNavigator::MovesFrom(blocked, {0, 2, 1}).any());
    EXPECT_TRUE(CRoomNavigator::MovesFrom(blocked, {0, 0, 0})[CellIndex(0, 1, 0)]);
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

TEST_F(RoomNavigatorTest, OwnCell)
{
    ExpectResult(m_nav.GetObjectAt(1, 1, 0), kNavNothing, 0);
    Ladder(1, 1, 0, 2);
    ExpectResult(m_nav.GetObjectAt(1, 1, 0), kNavLadder, 2);
    Put(1002, 0, 0, 0, 4);
    ExpectResult(m_nav.GetObjectAt(0, 0, 0), 1002, 4);
    Plate(2, 2, 2);
    Put(kHouse, 2, 2, 2, 3);
    ExpectResult(m_nav.GetObjectAt(2, 2, 2), kHouse, 3);
    EXPECT_EQ(m_closes.m_nRequests, 0);
}

TEST_F(RoomNavigatorTest, OwnUpperCellWithoutPlateAsksToCloseAndStillAnswers)
{
    Put(kHouse, 0, 1, 1, 2);
    ExpectResult(m_nav.GetObjectAt(0, 1, 1), kHouse, 2);
    EXPECT_EQ(m_closes.m_nRequests, 1);
}

TEST_F(RoomNavigatorTest, PlacesOutsideTheGridAskToCloseAndReadNothing)
{
    Put(kHouse, 0, 0, 0, 1);  // what a wrapped index of (-1, 3, 0) would find
    ExpectResult(m_nav.GetObjectAt(-1, 3, 0), kNavNothing, 0);
    ExpectResult(m_nav.GetObjectAt(0, 0, 3), kNavNothing, 0);
    EXPECT_EQ(m_closes.m_nRequests, 2);

    ExpectResult(Probe(-1, 2, 0, 2), kNavOffFloor, 0);
    ExpectResult(Probe(1, 1, 3, 1), kNavOffFloor, 0);
    ExpectResult(Probe(1, 1, 0, 0), kNavOffFloor, 0);
    ExpectResult(Probe(1, 1, 0, 5), kNavOffFloor, 0);
    EXPECT_EQ(m_closes.m_nRequests, 6);
}

TEST_F(RoomNavigatorTest, Opposite)
{
    EXPECT_EQ(CRoomNavigator::Opposite(1), 3);
    EXPECT_EQ(CRoomNavigator::Opposite(2), 4);
    EXPECT_EQ(CRoomNavigator::Opposite(3), 1);
    EXPECT_EQ(CRoomNavigator::Opposite(4), 2);
    EXPECT_EQ(m_closes.m_nRequests, 0);
    EXPECT_EQ(CRoomNavigator::Opposite(5), 0);
    EXPECT_EQ(CRoomNavigator::Opposite(0), 0);
    EXPECT_EQ(m_closes.m_nRequests, 2);
}

TEST_F(RoomNavigatorTest, CellsAheadMayLieOutsideTheGrid)
{
    EXPECT_EQ(CRoomNavigator::DownPos(GridPos{1, 1, 0}, 1), GridPos::Make(1, 2, -1));
    EXPECT_EQ(CRoomNavigator::UpPos(GridPos{1, 1, 2}, 3), GridPos::Make(1, 0, 3));
    EXPECT_EQ(CRoomNavigator::NeighbourPos(GridPos{2, 1, 0}, 2), GridPos::Make(3, 1, 0));
    EXPECT_EQ(CRoomNavigator::NeighbourPos(GridPos{0, 1, 0}, 4), GridPos::Make(-1, 1, 0));
    EXPECT_EQ(m_closes.m_nRequests, 0);

    // A facing that is none stays where it is; a start outside the grid still
    // gets its neighbour.
    EXPECT_EQ(CRoomNavigator::NeighbourPos(GridPos{1, 1, 0}, 7), GridPos::Make(1, 1, 0));
    EXPECT_EQ(CRoomNavigator::UpPos(GridPos{3, 0, 0}, 1), GridPos::Make(3, 1, 1));
    EXPECT_EQ(m_closes.m_nRequests, 2);
}

TEST_F(RoomNavigatorTest, RepeatedFaultsMakeOneRequestUntilAnswered)
{
    SetMainWindowHook(nullptr);
    class Silent : public MainWindowHook {
    public:
        void OnCloseRequested() override { ++m_nRequests; }
        int m_nRequests = 0;
    } silent;
    SetMainWindowHook(&silent);
    for (int i = 0; i < 5; ++i)
        Probe(1, 1, 0, 9);
    EXPECT_EQ(silent.m_nRequests, 1);
    EXPECT_TRUE(IsCloseRequestPending());
    CloseRequestHandled();
    Probe(1, 1, 0, 9);
    EXPECT_EQ(silent.m_nRequests, 2);
    SetMainWindowHook(nullptr);
}

}  // namespace
