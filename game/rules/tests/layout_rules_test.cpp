/*
 * Pins down what may stand where in a cage: the numbering of the cells, the lookup in the
 * LayOut-Object table and the fixed rules about doors, ladders and ways through. The placement
 * tests describe a small cage as a list of Things, build it with Furnish and put one question to a
 * CLayoutRules loaded from the fixture's table of ones, so the answer comes from the fixed rules.
 * The last tests write other tables and compare the cells offered for an item with the items
 * offered for a cell.
 */
#include "game/rules/layout_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "layout_fixture.h"

namespace {

std::string Cell(const GridPos& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

TEST(LayoutCellNumberTest, EveryNumberMapsToItsCellAndBack) {
    // Number n sits at index n - 1. The floor has all nine cells, from y = 2 down to 0 with x
    // rising in each row; an upper level has five, the row y = 2 and then the rest of x = 0. So 12
    // is (2,2,1) and 13 is (0,1,1).
    const GridPos cells[] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 0, 0},
                             {1, 0, 0}, {2, 0, 0}, {0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {0, 1, 1}, {0, 0, 1},
                             {0, 2, 2}, {1, 2, 2}, {2, 2, 2}, {0, 1, 2}, {0, 0, 2}};
    for (int n = 1; n <= kLayoutCellCount; ++n) {
        EXPECT_EQ(Cell(CellFromNumber(n)), Cell(cells[n - 1])) << n;
        EXPECT_EQ(CellNumber(cells[n - 1]), n);
    }
    // Upper cells outside that L-shape and positions beyond the grid both have number 0, which no
    // real cell uses.
    for (const GridPos& none : {GridPos{1, 1, 1}, GridPos{2, 0, 2}, GridPos{1, 0, 1}, GridPos{3, 0, 0},
                                GridPos{0, -1, 0}, GridPos{0, 2, 3}}) {
        EXPECT_EQ(CellNumber(none), 0) << Cell(none);
    }
    // A number out of range comes back as the position of cell 1, so the result alone can't tell a
    // bad number from 1.
    for (int n : {0, 1 - 2, 20, 1000}) EXPECT_EQ(Cell(CellFromNumber(n)), "(0,2,0)") << n;
}

TEST(LayoutCellNumberTest, ColumnsByClass) {
    // The variant doesn't count: 301 and 302 both use column 2. Columns are shared, 6 by classes
    // 400 and 500 and 9 by 200 and 600, and 101 and 1210 come out at the ladders' column.
    const std::pair<int, int> cases[] = {{301, 2}, {302, 2}, {801, 3}, {901, 4}, {1001, 5}, {401, 6}, {502, 6},
                                         {1101, 7}, {701, 8}, {201, 9}, {602, 9}, {101, 2}, {1210, 2}};
    for (const auto& [type, column] : cases) EXPECT_EQ(RuleColumnOf(type), column) << type;
}

// What stands in a cell before the rule is asked: an object, or a floor plate.
struct Thing {
    // Decides how Furnish reads the rest: for a plate only x, y and z count, so the tests write 0
    // for its type and facing.
    enum What { kObject, kFloor } what;
    int type, x, y, z, facing;
};

// One question to the fixed rules on a grid of its own.
struct PlacementCase {
    const char* what;
    std::vector<Thing> setup;
    int objectClass, o;
    GridPos cell;
    bool allowed;
};

class LayoutRulesTest : public LayoutTest {
protected:
    // Loads the table as it is on disk now, so a test that writes its own must do so first. EXPECT
    // instead of ASSERT, because an ASSERT can only be used in a function returning void.
    CLayoutRules Rules() {
        CLayoutRules rules(m_grid);
        EXPECT_TRUE(rules.Load());
        return rules;
    }

    // Things go in unchecked, so a setup may hold what the rules would refuse, such as a house
    // with its door to the wall.
    void Furnish(const std::vector<Thing>& setup) {
        m_grid.DeleteContents();
        m_grid.Clear();
        for (const Thing& s : setup) {
            if (s.what == Thing::kFloor) {
                PlaceFloor(s.x, s.y, s.z);
            } else {
                PlaceObject(s.type, s.x, s.y, s.z, s.facing);
            }
        }
    }

    // Each case starts from an emptied grid, so the order of the cases doesn't matter, and a
    // failing one doesn't stop the rest.
    void ExpectPlacements(std::span<const PlacementCase> cases) {
        for (const PlacementCase& c : cases) {
            Furnish(c.setup);
            const CLayoutRules rules = Rules();
            EXPECT_EQ(rules.CanPlace(c.objectClass, c.o, c.cell), c.allowed) << c.what;
        }
    }
};

TEST_F(LayoutRulesTest, TheRuleOfACellIsReadFromItsRow) {
    WriteRules([](int n, int o, int column) { return n * 100 + o * 10 + column; });
    const CLayoutRules rules = Rules();
    EXPECT_EQ(rules.GetRule(1, 1, 2), 112);
    EXPECT_EQ(rules.GetRule(19, 4, 9), 1949);
    EXPECT_EQ(rules.GetRule(7, 3, 5), 735);
    // Out-of-range keys must give 0 before they become a row index. With four rows to a cell,
    // orientation 5 of cell 1 would land on cell 2, orientation 1 and read 212.
    for (const auto& [n, o] : std::vector<std::pair<int, int>>{{0, 1}, {20, 1}, {1, 0}, {1, 5}, {-3, 2}}) {
        EXPECT_EQ(rules.GetRule(n, o, 2), 0) << n << "," << o;
    }
    EXPECT_EQ(rules.GetRule(1, 1, 10), 0) << "a column past the row's end";
}

TEST_F(LayoutRulesTest, AGarbledRuleCellCountsAsNothing) {
    std::string bytes = EncodeLine("LayOut-Object\r") + "\n" + EncodeLine("a,b,c,d,e,f,g,h,i,j\r") + "\n";
    // The third field is a letter and the fourth is empty. Both count as 0 and still hold their
    // places, so column 4 reads the 1 after them, and the load succeeds.
    bytes += EncodeLine("1,1,x,,1,1,1,1,1,1\r") + "\n" + EncodeLine("end\r") + "\n";
    WriteBytes("dat/LayOut-Object.qd", bytes);
    const CLayoutRules rules = Rules();
    EXPECT_EQ(rules.GetRule(1, 1, 2), 0);
    EXPECT_EQ(rules.GetRule(1, 1, 3), 0);
    EXPECT_EQ(rules.GetRule(1, 1, 4), 1);
    EXPECT_EQ(rules.GetRule(1, 2, 4), 0) << "a row the file does not have";
}

TEST_F(LayoutRulesTest, AMissingTableIsReportedAndAllowsNothing) {
    std::filesystem::remove(Path("dat/LayOut-Object.qd"));
    CLayoutRules rules(m_grid);
    EXPECT_FALSE(rules.Load());
    EXPECT_FALSE(ShownTexts().empty());
    EXPECT_TRUE(rules.FitsAt({1, 1, 0}).empty());
    // Asked for a house, because the table isn't consulted for plates in this mode and a plate
    // would prove nothing about it.
    EXPECT_TRUE(rules.TargetsFor(kHouseType, 1).empty());
}

// The fixed rules, each case on a grid of its own.
TEST_F(LayoutRulesTest, FixedRulesForLaddersHousesAndPlates) {
    // A ladder climbs one step along its facing and one level up, so orientation 1 at (0,1,0)
    // needs a free plate at (0,2,1) and none over itself at (0,1,1). A house opens against its
    // facing: orientation 1 at (1,1,0) has its door on (1,0,0). The house at (0,2,0) facing 1
    // opens onto the ladder's cell and would be shut in; facing 2 it opens onto the wall at x =
    // -1, so the ladder takes nothing from it.
    const PlacementCase cases[] = {
        {"a plate above a ladder", {{Thing::kObject, kLadderType, 0, 1, 0, 1}}, 200, 1, {0, 1, 1}, false},
        {"a plate above a house", {{Thing::kObject, kHouseType, 0, 1, 0, 1}}, 200, 1, {0, 1, 1}, true},
        {"a ladder climbing out of the cage", {}, 300, 1, {0, 2, 0}, false},
        {"a ladder climbing to a cell without a plate", {}, 300, 1, {0, 1, 0}, false},
        {"a ladder climbing onto a plate", {{Thing::kFloor, 0, 0, 2, 1, 0}}, 300, 1, {0, 1, 0}, true},
        {"a ladder climbing onto an occupied plate",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kObject, kRockType, 0, 2, 1, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder under a plate",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kFloor, 0, 0, 1, 1, 0}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a house that faces the same way",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kObject, kHouseType, 0, 2, 0, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a toilet that faces the same way",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kObject, kWcType, 0, 2, 0, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a house that faces another way",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kObject, kHouseType, 0, 2, 0, 2}},
         300, 1, {0, 1, 0}, true},
        {"a house whose door cell holds a second house",
         {{Thing::kObject, kBigHouseType, 1, 0, 0, 2}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a toilet", {{Thing::kObject, kWcType, 1, 0, 0, 3}}, 500, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a ladder facing its way",
         {{Thing::kObject, kLadderType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, false},
        // The house and the ladder's foot open only onto each other, and no
        // hamster comes down a ladder into a house.
        {"a house whose door meets the foot of a ladder climbing away",
         {{Thing::kFloor, 0, 0, 2, 1, 0}, {Thing::kObject, kLadderType, 0, 1, 0, 1}}, 400, 3, {0, 0, 0}, false},
        {"a house whose door meets a ladder's side",
         {{Thing::kObject, kLadderType, 1, 0, 0, 2}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a rock", {{Thing::kObject, kRockType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, false},
        {"a house in front of a neighbour's door",
         {{Thing::kObject, kHouseType, 2, 1, 0, 2}}, 400, 1, {1, 1, 0}, false},
        {"a toilet in front of a neighbour's door",
         {{Thing::kObject, kBigHouseType, 1, 2, 0, 1}}, 1100, 2, {1, 1, 0}, false},
        {"a house beside a neighbour whose door is elsewhere",
         {{Thing::kObject, kHouseType, 2, 1, 0, 4}}, 400, 1, {1, 1, 0}, true},
        {"a rock in front of a neighbour's door", {{Thing::kObject, kHouseType, 2, 1, 0, 2}}, 600, 1, {1, 1, 0}, false},
        {"a rock beside a neighbour whose door is elsewhere",
         {{Thing::kObject, kHouseType, 2, 1, 0, 1}}, 600, 1, {1, 1, 0}, true},
    };
    ExpectPlacements(cases);
}

// A thing a hamster steps into keeps one open side onto a floor in the cage,
// through a side of the thing there that opens back; nothing placed beside it
// may take its last one away. Facings: 1 +y, 2 +x, 3 -y, 4 -x; a thing opens
// against its facing (the wheel and swing also along it, a ladder at its foot).
TEST_F(LayoutRulesTest, NothingStandsWhereAHamsterCouldNeverGetIn) {
    const Thing plate{Thing::kFloor, 0, 0, 2, 1, 0};
    // One open side is enough: the wheel at (2,0,0) facing 2 opens to x = 1 and x = 3, so the wall
    // does no harm until a rock takes the other side. Two openings that meet are not enough if
    // neither thing leads on to the floor, while a tray, open all round, passes the way on. A
    // thing with no way in can't lose one, so a rock may go at (1,1,0) behind the house at
    // (1,0,0), whose door is on the wall.
    const PlacementCase cases[] = {
        {"a house whose door faces wood", {{Thing::kObject, kWoodType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door faces the cage wall", {}, 400, 1, {1, 0, 0}, false},
        {"a house whose door faces the free floor", {}, 400, 3, {1, 0, 0}, true},
        {"a house whose door faces a bottle's back", {{Thing::kObject, kBottleType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0},
         false},
        {"a house and a bottle opening onto each other only",
         {{Thing::kObject, kBottleType, 1, 0, 0, 3}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door faces a tray", {{Thing::kObject, kFoodTrayType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, true},
        {"a sand bath whose opening faces a rock", {{Thing::kObject, kRockType, 0, 1, 0, 1}}, 1100, 2, {1, 1, 0},
         false},
        {"a bottle facing the cage wall", {}, 900, 3, {0, 2, 0}, false},
        {"a bottle whose front faces a ladder's side", {{Thing::kObject, kLadderType, 0, 1, 0, 1}}, 900, 1, {0, 2, 0},
         false},
        {"a wheel with one open side on the wall, the other free", {}, 800, 2, {2, 0, 0}, true},
        {"a wheel with one open side on the wall, the other on a rock",
         {{Thing::kObject, kRockType, 1, 0, 0, 1}}, 800, 2, {2, 0, 0}, false},
        {"a swing stand between wood and a rock",
         {{Thing::kObject, kWoodType, 0, 1, 0, 1}, {Thing::kObject, kRockType, 2, 1, 0, 1}}, 800, 4, {1, 1, 0}, false},
        {"a swing stand between wood and the free floor",
         {{Thing::kObject, kWoodType, 0, 1, 0, 1}}, 800, 4, {1, 1, 0}, true},
        {"a tray in a corner between wood and a rock",
         {{Thing::kObject, kWoodType, 1, 2, 0, 1}, {Thing::kObject, kRockType, 0, 1, 0, 1}}, 1000, 1, {0, 2, 0}, false},
        {"a ladder whose foot faces wood", {plate, {Thing::kObject, kWoodType, 0, 0, 0, 1}}, 300, 1, {0, 1, 0}, false},
        {"a ladder whose foot faces the free floor", {plate}, 300, 1, {0, 1, 0}, true},
        {"a house on a shelf whose door faces no floor", {plate}, 400, 1, {0, 2, 1}, false},
        {"a house on a shelf whose door faces a ladder's landing",
         {plate, {Thing::kFloor, 0, 0, 1, 1, 0}, {Thing::kObject, kLadderType, 1, 1, 0, 4}}, 400, 1, {0, 2, 1}, true},
        {"wood in front of a bottle's front", {{Thing::kObject, kBottleType, 0, 2, 0, 1}}, 700, 1, {0, 1, 0}, false},
        {"a house with its back to a bottle's front", {{Thing::kObject, kBottleType, 0, 2, 0, 1}}, 400, 1, {0, 1, 0},
         false},
        {"a rock beside a wheel's one side, the other free",
         {{Thing::kObject, kPlayType, 1, 0, 0, 2}}, 600, 1, {0, 0, 0}, true},
        {"a rock shutting a wheel's last open side",
         {{Thing::kObject, kPlayType, 1, 0, 0, 2}, {Thing::kObject, kWoodType, 2, 0, 0, 1}}, 600, 1, {0, 0, 0}, false},
        {"a rock beside a house already shut by the wall",
         {{Thing::kObject, kHouseType, 1, 0, 0, 1}}, 600, 1, {1, 1, 0}, true},
        {"a ladder turning its side to a house's door",
         {plate, {Thing::kObject, kHouseType, 1, 1, 0, 2}}, 300, 1, {0, 1, 0}, false},
        {"a plate never shuts anything", {{Thing::kObject, kHouseType, 0, 2, 1, 3}}, 200, 1, {0, 1, 1}, true},
    };
    ExpectPlacements(cases);
}

// Things that open onto one another but onto no free place close each other
// in: wood here would leave the tray and the bottle beside it a pocket of two.
TEST_F(LayoutRulesTest, ThingsNeverCloseOneAnotherIn) {
    // The bottle in the corner opens onto the tray; the house's back and the
    // cage's walls hold the tray on two more sides, so (1,1,0) is its last
    // way out to the free floor.
    const std::vector<Thing> corner{{Thing::kObject, kBottleType, 0, 2, 0, 4},
                                    {Thing::kObject, kFoodTrayType, 1, 2, 0, 1},
                                    {Thing::kObject, kHouseType, 2, 2, 0, 1},
                                    {Thing::kObject, kRockType, 0, 1, 0, 1}};
    // The way out is followed through things that can be crossed. At (1,1,0) wood and a house's
    // back stop it, and a house opening onto the tray only makes the pocket one larger, as nothing
    // passes through a house. A tray there leads on to (1,0,0). In the last case the wheel opens
    // onto the bottle at (0,0,0) and the rock at (2,0,0), which leaves wheel and bottle shut in
    // together.
    const PlacementCase cases[] = {
        {"wood in front of the tray", corner, 700, 1, {1, 1, 0}, false},
        {"a house turning its back to the tray", corner, 400, 1, {1, 1, 0}, false},
        {"a house opening onto the tray, its back to the floor", corner, 400, 3, {1, 1, 0}, false},
        {"a second tray, open to the floor, in front of the tray", corner, 1000, 1, {1, 1, 0}, true},
        {"wood elsewhere", corner, 700, 1, {2, 0, 0}, true},
        {"a wheel between a rock and a bottle that opens only onto it",
         {{Thing::kObject, kBottleType, 0, 0, 0, 4}, {Thing::kObject, kRockType, 2, 0, 0, 1}},
         800, 2, {1, 0, 0}, false},
    };
    ExpectPlacements(cases);
}

// Every floor and every thing stays where a hamster anywhere on the cage
// floor gets to and back from: no wall of wood or rocks splits the cage.
TEST_F(LayoutRulesTest, NothingSplitsTheCageIntoParts) {
    const Thing shelf{Thing::kFloor, 0, 0, 2, 1, 0};
    const Thing ladder{Thing::kObject, kLadderType, 0, 1, 0, 1};  // foot (0,0,0), landing the shelf
    const Thing woodLeft{Thing::kObject, kWoodType, 1, 0, 0, 1}, woodMiddle{Thing::kObject, kWoodType, 1, 1, 0, 1};
    const Thing woodRight{Thing::kObject, kWoodType, 1, 2, 0, 1};
    // A thing in the gap at (1,1,0) is fine if it can be crossed: the swing stand facing 2 opens
    // to x = 0 and x = 2, while a house facing 4 has only its door at (2,1,0). Even one bare floor
    // cell may not be cut off, as (0,0,0) would be between wood at (1,0,0) and a rock at (0,1,0).
    // Bare plates out of reach are allowed, since a ladder needs its landing plate first; a house
    // up there has to wait for the ladder.
    const PlacementCase cases[] = {
        {"wood closing a wall across the floor", {woodLeft, woodMiddle}, 700, 1, {1, 2, 0}, false},
        {"a rock closing a wall across the floor", {woodLeft, woodRight}, 600, 1, {1, 1, 0}, false},
        {"wood beside a wall with a gap", {woodLeft, woodMiddle}, 700, 1, {0, 0, 0}, true},
        {"a house closing the wall with its back", {woodLeft, woodRight}, 400, 4, {1, 1, 0}, false},
        {"a swing stand in the gap, open on both sides", {woodLeft, woodRight}, 800, 2, {1, 1, 0}, true},
        {"a tray in the gap, open all round", {woodLeft, woodRight}, 1000, 1, {1, 1, 0}, true},
        {"a rock cutting a free corner off", {woodLeft}, 600, 1, {0, 1, 0}, false},
        {"wood cutting the ladder's foot off the floor", {shelf, ladder}, 700, 1, {1, 0, 0}, false},
        {"a tray at the ladder's foot: up, never down again", {shelf, ladder}, 1000, 1, {0, 0, 0}, false},
        {"a ladder whose landing leads back down", {shelf}, 300, 1, {0, 1, 0}, true},
        {"a house on a shelf no ladder reaches", {shelf, {Thing::kFloor, 0, 0, 1, 1, 0}}, 400, 1, {0, 2, 1}, false},
        {"a bare plate on a shelf no ladder reaches yet", {shelf}, 200, 1, {1, 2, 1}, true},
        {"a plate beside the landing", {shelf, ladder}, 200, 1, {1, 2, 1}, true},
        {"a house on a shelf reached by the ladder", {shelf, ladder, {Thing::kFloor, 0, 1, 2, 1, 0}}, 400, 2,
         {1, 2, 1}, true},
    };
    ExpectPlacements(cases);
}

TEST_F(LayoutRulesTest, TheLastWayUpStaysWhileThingsStandUpThere) {
    // The ladder at (0,1,0) climbs onto (0,2,1); the house beside the landing
    // opens onto it.
    Furnish({{Thing::kFloor, 0, 0, 2, 1, 0},
             {Thing::kFloor, 0, 1, 2, 1, 0},
             {Thing::kObject, kLadderType, 0, 1, 0, 1},
             {Thing::kObject, kHouseType, 1, 2, 1, 2},
             {Thing::kObject, kRockType, 2, 2, 0, 1}});
    const CLayoutRules rules = Rules();
    // Asks whether taking away the thing in a cell would strand something else. Without the ladder
    // there is no way up to the house; the house and the rock are on no other thing's way, and an
    // empty cell gives false.
    EXPECT_TRUE(rules.ThingIsLastWayThere({0, 1, 0}));
    EXPECT_FALSE(rules.ThingIsLastWayThere({1, 2, 1})) << "the house itself";
    EXPECT_FALSE(rules.ThingIsLastWayThere({2, 2, 0})) << "a rock";
    EXPECT_FALSE(rules.ThingIsLastWayThere({1, 1, 0})) << "nothing there";
    // With the house gone the ladder stands as before, but bare plates don't count as something to
    // reach.
    m_grid.RemoveObjectAt(1, 2, 1);
    EXPECT_FALSE(Rules().ThingIsLastWayThere({0, 1, 0})) << "only bare plates up there";
}

TEST_F(LayoutRulesTest, APlateInFrontOfAnOpeningIsItsLastWayIn) {
    // A house on the shelf at (0,2,1) opens toward (0,1,1); the plate at
    // (1,2,1) lies at its side.
    Furnish({{Thing::kFloor, 0, 0, 2, 1, 0},
             {Thing::kFloor, 0, 0, 1, 1, 0},
             {Thing::kFloor, 0, 1, 2, 1, 0},
             {Thing::kObject, kHouseType, 0, 2, 1, 1}});
    const CLayoutRules rules = Rules();
    // The house faces +y and so opens to -y, onto (0,1,1). No ladder leads up here, so the answer
    // rests on the opening alone and not on whether the shelf can be reached.
    EXPECT_TRUE(rules.FloorIsLastWayIn({0, 1, 1}));
    EXPECT_FALSE(rules.FloorIsLastWayIn({1, 2, 1}));
    EXPECT_FALSE(rules.FloorIsLastWayIn({0, 2, 1})) << "the house's own plate";
    EXPECT_FALSE(rules.FloorIsLastWayIn({0, 0, 1})) << "no plate there";
}

TEST_F(LayoutRulesTest, LadderLandings) {
    // Orientation 1 adds one to y and one to z: (0,1,0) leads to (0,2,1). The cell above the
    // ladder and the one below the landing are each off by one step and must not count.
    PlaceFloor(0, 2, 1);
    PlaceObject(kLadderType, 0, 1, 0, 1);
    const CLayoutRules rules = Rules();
    EXPECT_TRUE(rules.IsLadderLanding({0, 2, 1}));
    EXPECT_FALSE(rules.IsLadderLanding({0, 1, 1})) << "above the ladder";
    EXPECT_FALSE(rules.IsLadderLanding({1, 2, 1}));
    EXPECT_FALSE(rules.IsLadderLanding({0, 2, 0}));
}

bool Has(const std::vector<GridPos>& cells, const GridPos& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool Fits(const std::vector<FittingType>& fits, int type) {
    return std::any_of(fits.begin(), fits.end(), [type](const FittingType& f) { return f.type == type; });
}

TEST_F(LayoutRulesTest, WhatIsOfferedAndMarkedWhere) {
    PlaceFloor(0, 2, 1);               // cell 10
    PlaceObject(kLadderType, 0, 1, 0, 1);  // cell 4 climbs into 10
    PlaceFloor(0, 2, 2);               // cell 15
    // The rules are asked two ways: TargetsFor takes a type and an orientation and lists cells,
    // FitsAt takes a cell and lists types. The table's 1 counts in both.
    const CLayoutRules rules = Rules();

    // Floor plates: only upper cells, never twice, never above a ladder.
    const std::vector<GridPos> plates = rules.TargetsFor(kPlateType, 1);
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Has(plates, CellFromNumber(n))) << n;
    EXPECT_FALSE(Has(plates, {0, 2, 1})) << "a cell with a plate";
    EXPECT_FALSE(Has(plates, {0, 1, 1})) << "above the ladder";
    EXPECT_TRUE(Has(plates, {1, 2, 1}));
    // No plate lies below or next to (0,0,2); a plate doesn't depend on others.
    EXPECT_TRUE(Has(plates, {0, 0, 2}));
    EXPECT_FALSE(Fits(rules.FitsAt({1, 1, 0}), kPlateType));
    EXPECT_FALSE(Fits(rules.FitsAt({0, 1, 1}), kPlateType));
    EXPECT_TRUE(Fits(rules.FitsAt({1, 2, 1}), kPlateType));

    // An upper cell without a plate takes plates only.
    const std::vector<FittingType> bare = rules.FitsAt({2, 2, 1});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].type, kPlateType);
    for (int type : {kHouseType, kRockType, kLadderType, kFoodTrayType}) {
        EXPECT_FALSE(Has(rules.TargetsFor(type, 1), {2, 2, 1})) << type;
    }

    // Ladders never on the top level.
    for (int o = 1; o <= 4; ++o) {
        // Numbers 15 to 19 are the top level. Cell 15 has a plate, so it is the level that rules
        // the ladder out there, not a missing floor.
        for (int n = 15; n <= 19; ++n) EXPECT_FALSE(Has(rules.TargetsFor(kLadderType, o), CellFromNumber(n)));
    }
    EXPECT_FALSE(Fits(rules.FitsAt({0, 2, 2}), kLadderType));

    // The ladder's landing takes nothing, not even what would fit a plate.
    EXPECT_TRUE(rules.FitsAt({0, 2, 1}).empty());
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 1}));
    // A plate elsewhere on the upper level holds things.
    EXPECT_TRUE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 2}));
    // No ladder climbs to this level. A rock may stand there all the same, unlike a house, which
    // has to be reached.
    EXPECT_TRUE(Fits(rules.FitsAt({0, 2, 2}), kRockType));
    // Occupied cells are never targets.
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 1, 0}));
}

TEST_F(LayoutRulesTest, ATableValueOfTwoCountsInCellModeOnly) {
    // Rocks (column 9) have 2 in the middle of the floor, 0 on cell 1.
    WriteRules([](int n, int, int column) { return column == 9 && n == 5 ? 2 : column == 9 && n == 1 ? 0 : 1; });
    // Cell 5 is (1,1,0) and cell 1 is (0,2,0). A value of 1 lets TargetsFor offer the cell, 2
    // leaves it to FitsAt alone, and 0 keeps it out of both.
    const CLayoutRules rules = Rules();
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {1, 1, 0}));
    EXPECT_TRUE(Fits(rules.FitsAt({1, 1, 0}), kRockType));
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 0}));
    EXPECT_FALSE(Fits(rules.FitsAt({0, 2, 0}), kRockType));
    EXPECT_TRUE(Has(rules.TargetsFor(kRockType, 1), {2, 0, 0}));
    // Floor plates ignore the table in item mode, not in cell mode.
    WriteRules([](int, int, int column) { return column == 9 ? 0 : 1; });
    // Loaded anew to pick up the rewritten table. Plates share column 9 with rocks, so its 0 hides
    // the plate from FitsAt at (1,2,1) while TargetsFor still lists the cell.
    const CLayoutRules plates = Rules();
    EXPECT_TRUE(Has(plates.TargetsFor(kPlateType, 1), {1, 2, 1}));
    EXPECT_FALSE(Fits(plates.FitsAt({1, 2, 1}), kPlateType));
}

TEST_F(LayoutRulesTest, OrientationsOfACellFollowTheTable) {
    // Houses may face east or west on cell 5 only.
    WriteRules([](int n, int o, int column) { return column == 6 ? (n == 5 && (o == 1 || o == 3) ? 1 : 0) : 1; });
    // Column 6 belongs to the houses and cell 5 is (1,1,0). With nothing else in the cage both
    // orientations open onto free floor, (1,0,0) for 1 and (1,2,0) for 3, so the table alone
    // decides.
    const CLayoutRules rules = Rules();
    const std::vector<FittingType> fits = rules.FitsAt({1, 1, 0});
    const auto house = std::find_if(fits.begin(), fits.end(), [](const FittingType& f) { return f.type == kHouseType; });
    ASSERT_NE(house, fits.end());
    // The index is the orientation itself, 1 to 4, so element 0 stays false.
    EXPECT_EQ(house->orientations, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_TRUE(rules.Allows(kHouseType, 3, {1, 1, 0}));
    EXPECT_FALSE(rules.Allows(kHouseType, 2, {1, 1, 0}));
    EXPECT_FALSE(rules.Allows(kHouseType, 1, {0, 0, 0}));
}

}  // namespace
