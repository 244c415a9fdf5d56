#include "game/rules/layout_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "layout_fixture.h"

namespace {

std::string Cell(const GridPos& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

TEST(LayoutCellNumberTest, EveryNumberMapsToItsCellAndBack) {
    const GridPos cells[] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 0, 0},
                             {1, 0, 0}, {2, 0, 0}, {0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {0, 1, 1}, {0, 0, 1},
                             {0, 2, 2}, {1, 2, 2}, {2, 2, 2}, {0, 1, 2}, {0, 0, 2}};
    for (int n = 1; n <= kLayoutCellCount; ++n) {
        EXPECT_EQ(Cell(CellFromNumber(n)), Cell(cells[n - 1])) << n;
        EXPECT_EQ(CellNumber(cells[n - 1]), n);
    }
    for (const GridPos& none : {GridPos{1, 1, 1}, GridPos{2, 0, 2}, GridPos{1, 0, 1}, GridPos{3, 0, 0},
                                GridPos{0, -1, 0}, GridPos{0, 2, 3}}) {
        EXPECT_EQ(CellNumber(none), 0) << Cell(none);
    }
    for (int n : {0, 1 - 2, 20, 1000}) EXPECT_EQ(Cell(CellFromNumber(n)), "(0,2,0)") << n;
}

TEST(LayoutCellNumberTest, ColumnsByClass) {
    const std::pair<int, int> cases[] = {{301, 2}, {302, 2}, {801, 3}, {901, 4}, {1001, 5}, {401, 6}, {502, 6},
                                         {1101, 7}, {701, 8}, {201, 9}, {602, 9}, {101, 2}, {1210, 2}};
    for (const auto& [type, column] : cases) EXPECT_EQ(RuleColumnOf(type), column) << type;
}

class LayoutRulesTest : public LayoutTest {
protected:
    CLayoutRules Rules() {
        CLayoutRules rules(m_grid);
        EXPECT_TRUE(rules.Load());
        return rules;
    }
};

TEST_F(LayoutRulesTest, TheRuleOfACellIsReadFromItsRow) {
    WriteRules([](int n, int o, int column) { return n * 100 + o * 10 + column; });
    const CLayoutRules rules = Rules();
    EXPECT_EQ(rules.GetRule(1, 1, 2), 112);
    EXPECT_EQ(rules.GetRule(19, 4, 9), 1949);
    EXPECT_EQ(rules.GetRule(7, 3, 5), 735);
    for (const auto& [n, o] : std::vector<std::pair<int, int>>{{0, 1}, {20, 1}, {1, 0}, {1, 5}, {-3, 2}}) {
        EXPECT_EQ(rules.GetRule(n, o, 2), 0) << n << "," << o;
    }
    EXPECT_EQ(rules.GetRule(1, 1, 10), 0) << "a column past the row's end";
}

TEST_F(LayoutRulesTest, AGarbledRuleCellCountsAsNothing) {
    std::string bytes = EncodeLine("LayOut-Object\r") + "\n" + EncodeLine("a,b,c,d,e,f,g,h,i,j\r") + "\n";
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
    EXPECT_TRUE(rules.TargetsFor(kHouseType, 1).empty());
}

// The fixed rules, each case on a grid of its own.
TEST_F(LayoutRulesTest, FixedRulesForLaddersHousesAndPlates) {
    struct Setup {
        enum What { kObject, kFloor } what;
        int type, x, y, z, facing;
    };
    struct Case {
        const char* what;
        std::vector<Setup> setup;
        int objectClass, o;
        GridPos cell;
        bool allowed;
    };
    const Case cases[] = {
        {"a plate above a ladder", {{Setup::kObject, kLadderType, 0, 1, 0, 1}}, 200, 1, {0, 1, 1}, false},
        {"a plate above a house", {{Setup::kObject, kHouseType, 0, 1, 0, 1}}, 200, 1, {0, 1, 1}, true},
        {"a ladder climbing out of the cage", {}, 300, 1, {0, 2, 0}, false},
        {"a ladder climbing to a cell without a plate", {}, 300, 1, {0, 1, 0}, false},
        {"a ladder climbing onto a plate", {{Setup::kFloor, 0, 0, 2, 1, 0}}, 300, 1, {0, 1, 0}, true},
        {"a ladder climbing onto an occupied plate",
         {{Setup::kFloor, 0, 0, 2, 1, 0}, {Setup::kObject, kRockType, 0, 2, 1, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder under a plate",
         {{Setup::kFloor, 0, 0, 2, 1, 0}, {Setup::kFloor, 0, 0, 1, 1, 0}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a house that faces the same way",
         {{Setup::kFloor, 0, 0, 2, 1, 0}, {Setup::kObject, kHouseType, 0, 2, 0, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a toilet that faces the same way",
         {{Setup::kFloor, 0, 0, 2, 1, 0}, {Setup::kObject, kWcType, 0, 2, 0, 1}},
         300, 1, {0, 1, 0}, false},
        {"a ladder facing a house that faces another way",
         {{Setup::kFloor, 0, 0, 2, 1, 0}, {Setup::kObject, kHouseType, 0, 2, 0, 2}},
         300, 1, {0, 1, 0}, true},
        {"a house whose door cell holds a second house",
         {{Setup::kObject, kBigHouseType, 1, 0, 0, 2}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a toilet", {{Setup::kObject, kWcType, 1, 0, 0, 3}}, 500, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a ladder facing its way",
         {{Setup::kObject, kLadderType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, false},
        {"a house whose door cell holds a ladder facing another way",
         {{Setup::kObject, kLadderType, 1, 0, 0, 2}}, 400, 1, {1, 1, 0}, true},
        {"a house whose door cell holds a rock", {{Setup::kObject, kRockType, 1, 0, 0, 1}}, 400, 1, {1, 1, 0}, true},
        {"a house in front of a neighbour's door",
         {{Setup::kObject, kHouseType, 2, 1, 0, 2}}, 400, 1, {1, 1, 0}, false},
        {"a toilet in front of a neighbour's door",
         {{Setup::kObject, kBigHouseType, 1, 2, 0, 1}}, 1100, 2, {1, 1, 0}, false},
        {"a house beside a neighbour whose door is elsewhere",
         {{Setup::kObject, kHouseType, 2, 1, 0, 4}}, 400, 1, {1, 1, 0}, true},
        {"a rock in front of a neighbour's door", {{Setup::kObject, kHouseType, 2, 1, 0, 2}}, 600, 1, {1, 1, 0}, true},
    };
    for (const Case& c : cases) {
        m_grid.DeleteContents();
        m_grid.Clear();
        for (const Setup& s : c.setup) {
            if (s.what == Setup::kFloor) {
                PlaceFloor(s.x, s.y, s.z);
            } else {
                PlaceObject(s.type, s.x, s.y, s.z, s.facing);
            }
        }
        const CLayoutRules rules = Rules();
        EXPECT_EQ(rules.CanPlace(c.objectClass, c.o, c.cell), c.allowed) << c.what;
    }
}

TEST_F(LayoutRulesTest, LadderLandings) {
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
    const CLayoutRules rules = Rules();

    // Floor plates: only upper cells, never twice, never above a ladder.
    const std::vector<GridPos> plates = rules.TargetsFor(kPlateType, 1);
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Has(plates, CellFromNumber(n))) << n;
    EXPECT_FALSE(Has(plates, {0, 2, 1})) << "a cell with a plate";
    EXPECT_FALSE(Has(plates, {0, 1, 1})) << "above the ladder";
    EXPECT_TRUE(Has(plates, {1, 2, 1}));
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
        for (int n = 15; n <= 19; ++n) EXPECT_FALSE(Has(rules.TargetsFor(kLadderType, o), CellFromNumber(n)));
    }
    EXPECT_FALSE(Fits(rules.FitsAt({0, 2, 2}), kLadderType));

    // The ladder's landing takes nothing, not even what would fit a plate.
    EXPECT_TRUE(rules.FitsAt({0, 2, 1}).empty());
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 1}));
    // A plate elsewhere on the upper level holds things.
    EXPECT_TRUE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 2}));
    EXPECT_TRUE(Fits(rules.FitsAt({0, 2, 2}), kRockType));
    // Occupied cells are never targets.
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 1, 0}));
}

TEST_F(LayoutRulesTest, ATableValueOfTwoCountsInCellModeOnly) {
    // Rocks (column 9) have 2 in the middle of the floor, 0 on cell 1.
    WriteRules([](int n, int, int column) { return column == 9 && n == 5 ? 2 : column == 9 && n == 1 ? 0 : 1; });
    const CLayoutRules rules = Rules();
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {1, 1, 0}));
    EXPECT_TRUE(Fits(rules.FitsAt({1, 1, 0}), kRockType));
    EXPECT_FALSE(Has(rules.TargetsFor(kRockType, 1), {0, 2, 0}));
    EXPECT_FALSE(Fits(rules.FitsAt({0, 2, 0}), kRockType));
    EXPECT_TRUE(Has(rules.TargetsFor(kRockType, 1), {2, 0, 0}));
    // Floor plates ignore the table in item mode, not in cell mode.
    WriteRules([](int, int, int column) { return column == 9 ? 0 : 1; });
    const CLayoutRules plates = Rules();
    EXPECT_TRUE(Has(plates.TargetsFor(kPlateType, 1), {1, 2, 1}));
    EXPECT_FALSE(Fits(plates.FitsAt({1, 2, 1}), kPlateType));
}

TEST_F(LayoutRulesTest, OrientationsOfACellFollowTheTable) {
    // Houses may face east or west on cell 5 only.
    WriteRules([](int n, int o, int column) { return column == 6 ? (n == 5 && (o == 1 || o == 3) ? 1 : 0) : 1; });
    const CLayoutRules rules = Rules();
    const std::vector<FittingType> fits = rules.FitsAt({1, 1, 0});
    const auto house = std::find_if(fits.begin(), fits.end(), [](const FittingType& f) { return f.type == kHouseType; });
    ASSERT_NE(house, fits.end());
    EXPECT_EQ(house->orientations, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_TRUE(rules.Allows(kHouseType, 3, {1, 1, 0}));
    EXPECT_FALSE(rules.Allows(kHouseType, 2, {1, 1, 0}));
    EXPECT_FALSE(rules.Allows(kHouseType, 1, {0, 0, 0}));
}

}  // namespace
