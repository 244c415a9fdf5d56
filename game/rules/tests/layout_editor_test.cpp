/*
 * Plays the layout editor through the calls that stand for a player's input and checks the hint,
 * the stock, the grid and the undo list after them. Every test starts with an editor opened on the
 * fixture's grid and loader. Choosing a line first leads to item mode, where target cells carry
 * markers; clicking a free cell first leads to cell mode, where the list offers what fits;
 * clicking an occupied cell leads to object mode, where the object can be put back or thrown away.
 * Owned() is compared before and after, to show that a refused step changed nothing and an undone
 * one was fully reversed.
 */
#include "game/rules/layout_editor.h"
#include "game/rules/shop_visit.h"

#include <gtest/gtest.h>

#include <memory>

#include "layout_fixture.h"

namespace {

class LayoutEditorTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        m_editor = std::make_unique<CLayoutEditor>(m_grid, m_loader);
        m_editor->Open();
    }
    void TearDown() override {
        // The editor goes first because it still takes its markers out of the grid when it is
        // destroyed.
        m_editor.reset();
        LayoutTest::TearDown();
    }

    // The category of the type, then its line chosen.
    void ChooseType(int type) {
        while (m_editor->Category() != type / 100 * 100) m_editor->StepCategory(1);
        // The category is the type rounded down to a hundred, so 401 gives 400. The type must
        // belong to a category of the editor, as the loop above ends only on a match.
        const int line = LineOf(*m_editor, type);
        // A failure here leaves only this helper, and the calling test runs on.
        ASSERT_GE(line, 0) << type;
        m_editor->ChooseItem(line);
    }

    // Walks the grid by cell number instead of asking the editor, so a marker it has lost track of
    // is counted too.
    int Markers() const {
        int markers = 0;
        for (int n = 1; n <= kLayoutCellCount; ++n) {
            const GridPos c = CellFromNumber(n);
            const CFigure* object = m_grid.GetObjectAt(c.x, c.y, c.z);
            markers += object != nullptr && object->m_nType == kMarkerType;
        }
        return markers;
    }

    std::unique_ptr<CLayoutEditor> m_editor;
};

TEST_F(LayoutEditorTest, OpensOnTheFloorPlates) {
    EXPECT_EQ(m_editor->Category(), 200);
    EXPECT_EQ(m_editor->GroupLabel(), "地板");
    ASSERT_EQ(m_editor->Items().size(), 1u);
    EXPECT_EQ(m_editor->Items()[0].text, "木板地板   3");
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintOpening));
    // No item is chosen yet, so there is nothing to turn.
    for (int o = 1; o <= 4; ++o) EXPECT_FALSE(m_editor->DirectionEnabled(o));
}

TEST_F(LayoutEditorTest, NoPlatesInStockGiveAnEmptyDisabledList) {
    FindObjectType(kPlateType)->m_nStock = 0;
    // The fixture's editor filled its list in SetUp, before the stock was emptied, so a second one
    // is opened.
    CLayoutEditor editor(m_grid, m_loader);
    editor.Open();
    EXPECT_TRUE(editor.Items().empty());
    EXPECT_FALSE(editor.ListEnabled());
    EXPECT_EQ(editor.GroupLabel(), "地板");
}

TEST_F(LayoutEditorTest, CategoriesWrapBothWays) {
    m_editor->StepCategory(-1);
    EXPECT_EQ(m_editor->Category(), 1100);
    EXPECT_EQ(m_editor->GroupLabel(), "廁所");
    m_editor->StepCategory(1);
    EXPECT_EQ(m_editor->Category(), 200);
    // Nine steps forward from 200 end on 1100, so there are ten categories and the tenth step
    // leads back to the first.
    for (int i = 0; i < 9; ++i) m_editor->StepCategory(1);
    EXPECT_EQ(m_editor->Category(), 1100);
}

TEST_F(LayoutEditorTest, ItemModeMarksTargetsAndPlacesOnOne) {
    ChooseType(kHouseType);
    EXPECT_TRUE(m_editor->ItemMode());
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintItemChosen));
    // A house facing 1 has its door toward the cell with the next lower y. Of the nine floor cells
    // the three with y 0 would face the wall, which leaves six.
    EXPECT_EQ(Markers(), 6) << "every floor cell where the door does not face the wall, no upper one without a plate";
    for (int o = 1; o <= 4; ++o) EXPECT_TRUE(m_editor->DirectionEnabled(o));
    EXPECT_EQ(m_editor->PreviewType(), kHouseType);

    // A click off the targets is ignored.
    PlaceObject(kRockType, 0, 0, 0, 1);
    // The rock was put straight into the grid, past the editor, so the item is chosen again to
    // work out the targets anew. The rock's own cell was no target before; (0,1,0) would now open
    // onto the rock, and 6 becomes 5.
    m_editor->ChooseItem(LineOf(*m_editor, kHouseType));
    EXPECT_EQ(Markers(), 5) << "nor where the door would face the rock";
    EXPECT_FALSE(m_editor->ClickCell({0, 0, 0}));
    EXPECT_TRUE(m_editor->ItemMode());

    m_editor->ChooseDirection(3);
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintTurned));
    EXPECT_EQ(m_editor->Orientation(), 3);
    EXPECT_TRUE(m_editor->ClickCell({1, 1, 0}));
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintPlacedOnTarget, "紅 小屋"));
    const CFigure* house = m_grid.GetObjectAt(1, 1, 0);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->m_nType, kHouseType);
    EXPECT_EQ(house->m_nFacing, 3);
    // One of the two houses in stock is used up by the placement.
    EXPECT_EQ(Stock(kHouseType), 1);
    EXPECT_EQ(Markers(), 0);
    EXPECT_FALSE(m_editor->ItemMode());
    EXPECT_EQ(m_editor->UndoList().size(), 1u);
}

TEST_F(LayoutEditorTest, ADisplayNameWithABlankIsChosenByItsType) {
    ChooseType(kHouseType);
    // The line shows the name, blanks and the count. As this name has a blank inside, cutting the
    // text at the first one would not give the name back.
    EXPECT_EQ(m_editor->SelectedType(), kHouseType);
    EXPECT_EQ(m_editor->Items()[0].text, "紅 小屋   2");
}

TEST_F(LayoutEditorTest, CellModeOffersWhatFitsAndPlacesByDoubleClick) {
    EXPECT_TRUE(m_editor->ClickCell({1, 1, 0}));
    EXPECT_TRUE(m_editor->CellMode());
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintFreeCell));
    EXPECT_NE(m_grid.GetMarkerAt(1, 1, 0), nullptr);
    EXPECT_TRUE(m_editor->Items().empty()) << "no plate on the floor";
    m_editor->StepCategory(1);  // ladders: nothing to climb to
    EXPECT_TRUE(m_editor->Items().empty());
    m_editor->StepCategory(1);  // houses
    ASSERT_EQ(m_editor->Items().size(), 1u);
    EXPECT_TRUE(m_editor->CellMode()) << "a category step keeps cell mode";
    // A single choice only selects the line; the house is placed by the double click further down.
    m_editor->ChooseItem(0);
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintCellModeItem));
    EXPECT_EQ(m_editor->Orientation(), 4) << "the highest allowed orientation";
    m_editor->ChooseDirection(2);
    EXPECT_TRUE(m_editor->DirectionChosen());
    m_editor->DoubleClickItem(0);
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintPlaced, "紅 小屋"));
    ASSERT_NE(m_grid.GetObjectAt(1, 1, 0), nullptr);
    // The direction chosen before the double click is used, not the 4 that was offered at first.
    EXPECT_EQ(m_grid.GetObjectAt(1, 1, 0)->m_nFacing, 2);
    EXPECT_EQ(m_grid.GetMarkerAt(1, 1, 0), nullptr);
    EXPECT_FALSE(m_editor->CellMode());
}

TEST_F(LayoutEditorTest, NothingFitsAFullCell) {
    for (ObjectTypeEntry& entry : g_ObjectTypes) entry.m_nStock = 0;
    // With all other stock at 0, the house alone decides whether anything fits the cell.
    FindObjectType(kHouseType)->m_nStock = 1;
    // A house whose door is the middle cell: no house may stand in it.
    PlaceObject(kHouseType, 1, 2, 0, 1);
    m_editor->ClickCell({1, 1, 0});
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintNothingFits));
    EXPECT_FALSE(m_editor->CellMode());
}

TEST_F(LayoutEditorTest, APlacementFailingToLoadChangesNothingAndSaysSo) {
    m_loader.failingTypes = {kHouseType};
    const std::string before = Owned();
    m_editor->ClickCell({1, 1, 0});
    // Two steps lead from the plates past the ladders to the houses.
    m_editor->StepCategory(1);
    m_editor->StepCategory(1);
    m_editor->ChooseItem(0);
    m_editor->DoubleClickItem(0);
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintNothingFits));
    EXPECT_EQ(Owned(), before);
    EXPECT_TRUE(m_editor->UndoList().empty());

    // The same failure again, this time by way of item mode, where a click on a target places the
    // item.
    ChooseType(kHouseType);
    m_editor->ClickCell({1, 1, 0});
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintNothingFits));
    EXPECT_EQ(Owned(), before);
}

// Choosing another item after a direction keeps the direction; a pair that
// does not fit the cell is not placed.
TEST_F(LayoutEditorTest, ADoubleClickChecksTheTypeAndOrientationAgain) {
    // Wood may face anywhere on cell 5; houses only east.
    WriteRules([](int n, int o, int column) { return column == 6 ? (n == 5 && o == 1 ? 1 : 0) : 1; });
    CLayoutEditor editor(m_grid, m_loader);
    editor.Open();
    editor.ClickCell({1, 1, 0});
    while (editor.Category() != 700) editor.StepCategory(1);
    editor.ChooseItem(0);
    editor.ChooseDirection(3);
    while (editor.Category() != 400) editor.StepCategory(1);
    ASSERT_EQ(LineOf(editor, kHouseType), 0);
    editor.ChooseItem(0);
    // The 3 was chosen for the wood and stays when the house is chosen, but the rules written
    // above let a house stand on this cell with 1 only. The double click must therefore test the
    // pair again.
    EXPECT_EQ(editor.Orientation(), 3);
    const std::string before = Owned();
    editor.DoubleClickItem(0);
    EXPECT_EQ(editor.Hint(), LayoutHintText(kHintNothingFits));
    EXPECT_EQ(Owned(), before);
}

TEST_F(LayoutEditorTest, ATrayFromStockIsEmpty) {
    ChooseType(kFoodTrayType);
    m_editor->ClickCell({1, 1, 0});
    const auto* tray = dynamic_cast<const CRoomObject*>(m_grid.GetObjectAt(1, 1, 0));
    ASSERT_NE(tray, nullptr);
    // The newest load is the tray just placed. Its emptiness is checked in the request to the
    // loader, in the contents and in the model.
    EXPECT_TRUE(m_loader.loads.back().emptyTray);
    EXPECT_TRUE(tray->IsEmpty());
    EXPECT_TRUE(tray->m_bEmptyModel);
}

TEST_F(LayoutEditorTest, EveryStepUndoesNewestFirst) {
    PlaceFloor(0, 2, 1);
    CRoomObject* tray = PlaceObject(kFoodTrayType, 2, 2, 0, 1);
    // Food and a filled model set this tray apart from one out of stock, which would come in
    // empty, so the undo can be seen to bring back the same tray.
    tray->m_nFood = 7;
    tray->m_bEmptyModel = false;
    PlaceObject(kBottleType, 0, 0, 0, 2);
    // Entry 0 is the state before any step and entry k the state after step k. Undoing step k must
    // give entry k - 1, so undoing the fourth step gives entry 3.
    std::vector<std::string> states{Owned()};

    ChooseType(kHouseType);  // placed from stock
    m_editor->ClickCell({1, 1, 0});
    states.push_back(Owned());
    m_editor->ClickCell({2, 2, 0});  // the tray thrown away
    m_editor->Throw();
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintThrown, "食盆"));
    states.push_back(Owned());
    m_editor->ClickCell({0, 2, 1});  // the plate put back
    EXPECT_TRUE(m_editor->ObjectMode());
    m_editor->PutIn();
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintPutBack, "木板地板"));
    states.push_back(Owned());
    ChooseType(kRockType);  // one rock thrown out of stock
    m_editor->Throw();
    EXPECT_EQ(Stock(kRockType), 0);
    states.push_back(Owned());
    ASSERT_EQ(m_editor->UndoList().size(), 4u);

    for (int step = 4; step >= 1; --step) {
        m_editor->Cancel();
        EXPECT_EQ(m_editor->Hint(), std::string(kHintUndone));
        EXPECT_EQ(Owned(), states[static_cast<std::size_t>(step - 1)]) << "undoing step " << step;
    }
    const auto* back = dynamic_cast<const CRoomObject*>(m_grid.GetObjectAt(2, 2, 0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFood, 7) << "the tray keeps its food";
    EXPECT_FALSE(back->m_bEmptyModel);
    // Undoing the first step only takes the house away, so the newest load is still that of the
    // tray.
    EXPECT_FALSE(m_loader.loads.back().emptyTray);
    // With the list empty, a further cancel must change nothing.
    m_editor->Cancel();
    EXPECT_EQ(Owned(), states[0]);
}

TEST_F(LayoutEditorTest, CancelLeavesAModeBeforeItUndoes) {
    ChooseType(kRockType);
    m_editor->ClickCell({1, 1, 0});
    ASSERT_EQ(m_editor->UndoList().size(), 1u);
    // The click on a free cell starts cell mode, so the next cancel only leaves that mode and the
    // rock stays.
    m_editor->ClickCell({2, 2, 0});
    m_editor->Cancel();
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintCancelled));
    EXPECT_NE(m_grid.GetObjectAt(1, 1, 0), nullptr);
    ChooseType(kHouseType);
    const std::string hint = m_editor->Hint();
    m_editor->Cancel();
    EXPECT_FALSE(m_editor->ItemMode());
    // Leaving item mode keeps the hint as it was, unlike leaving cell mode above.
    EXPECT_EQ(m_editor->Hint(), hint);
    EXPECT_EQ(Markers(), 0);
    EXPECT_NE(m_grid.GetObjectAt(1, 1, 0), nullptr);
    // No mode is active any more, so this third cancel is the one that undoes the rock.
    m_editor->Cancel();
    EXPECT_EQ(m_grid.GetObjectAt(1, 1, 0), nullptr);
}

TEST_F(LayoutEditorTest, ALadderLandingKeepsItsPlate) {
    PlaceFloor(0, 2, 1);
    // The ladder on (0,1,0) facing 1 leads up to (0,2,1), the cell of the plate.
    PlaceObject(kLadderType, 0, 1, 0, 1);
    m_editor->ClickCell({0, 2, 1});
    EXPECT_EQ(m_editor->Hint(), LayoutHintText(kHintNothingFits));
    EXPECT_TRUE(m_editor->Items().empty());
    const std::string before = Owned();
    m_editor->PutIn();
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], "在放置梯子的狀態下、不能執行收起來或丟棄。");
    EXPECT_EQ(Owned(), before);
    m_editor->ClickCell({0, 2, 1});
    m_editor->Throw();
    // The texts are not cleared in between, so the second refusal makes two.
    EXPECT_EQ(ShownTexts().size(), 2u);
    EXPECT_EQ(Owned(), before);
    EXPECT_TRUE(m_editor->UndoList().empty());
}

TEST_F(LayoutEditorTest, APlateInFrontOfAHouseDoorStaysAndItsNeighbourGoes) {
    // The house on the shelf opens toward (0,1,1); (1,2,1) lies at its side.
    PlaceFloor(0, 2, 1);
    PlaceFloor(0, 1, 1);
    PlaceFloor(1, 2, 1);
    PlaceObject(kHouseType, 0, 2, 1, 1);
    const std::string before = Owned();
    // Putting back and throwing away are refused alike. The refusal also ends object mode, so each
    // round has to click the cell again.
    for (const bool putIn : {true, false}) {
        m_editor->ClickCell({0, 1, 1});
        ASSERT_TRUE(m_editor->ObjectMode());
        putIn ? m_editor->PutIn() : m_editor->Throw();
        EXPECT_EQ(m_editor->Hint(), std::string(kHintWayInHere)) << putIn;
        EXPECT_EQ(Owned(), before) << putIn;
        EXPECT_FALSE(m_editor->ObjectMode());
        EXPECT_TRUE(m_editor->UndoList().empty());
    }
    m_editor->ClickCell({1, 2, 1});
    m_editor->PutIn();
    EXPECT_EQ(m_grid.GetFloorAt(1, 2, 1), nullptr);
    // PlaceFloor takes nothing out of stock, so the plate put back raises the 3 to 4.
    EXPECT_EQ(Stock(kPlateType), 4);
}

TEST_F(LayoutEditorTest, TheLadderToAHouseUpstairsStays) {
    PlaceFloor(0, 2, 1);
    PlaceFloor(1, 2, 1);
    PlaceObject(kLadderType, 0, 1, 0, 1);
    // The house upstairs is reached over the plate at (0,2,1), where the ladder lands, so without
    // the ladder there would be no way to it.
    PlaceObject(kHouseType, 1, 2, 1, 2);
    const std::string before = Owned();
    for (const bool putIn : {true, false}) {
        m_editor->ClickCell({0, 1, 0});
        ASSERT_TRUE(m_editor->ObjectMode());
        putIn ? m_editor->PutIn() : m_editor->Throw();
        EXPECT_EQ(m_editor->Hint(), std::string(kHintWayUpHere)) << putIn;
        EXPECT_EQ(Owned(), before) << putIn;
        EXPECT_TRUE(m_editor->UndoList().empty());
    }
    // With the house put away first, the ladder goes.
    m_editor->ClickCell({1, 2, 1});
    m_editor->PutIn();
    m_editor->ClickCell({0, 1, 0});
    m_editor->PutIn();
    EXPECT_EQ(m_grid.GetObjectAt(0, 1, 0), nullptr);
}

TEST_F(LayoutEditorTest, AStepThatCannotBeUndoneStaysOnTheList) {
    PlaceObject(kHouseType, 2, 2, 0, 1);
    m_editor->ClickCell({2, 2, 0});
    m_editor->PutIn();
    const std::string taken = Owned();
    // Undoing a put-back means loading the house again, so a failing load blocks it. The step must
    // stay on the list, or the house could not be brought back later.
    m_loader.failingTypes = {kHouseType};
    m_editor->Cancel();
    EXPECT_EQ(Owned(), taken);
    EXPECT_EQ(m_editor->UndoList().size(), 1u);
    m_loader.failingTypes.clear();
    m_editor->Cancel();
    EXPECT_TRUE(m_editor->UndoList().empty());
    ASSERT_NE(m_grid.GetObjectAt(2, 2, 0), nullptr);
    // Putting the house back raised the stock from 2 to 3, and the undo takes that one out again.
    EXPECT_EQ(Stock(kHouseType), 2);
}

TEST_F(LayoutEditorTest, AFullStockTakesNothingBackButAThrowStillGoes) {
    PlaceObject(kHouseType, 2, 2, 0, 1);
    // At the limit the stock has no room for one more. Throwing away does not add to the stock, so
    // it still works and the count stays the same.
    FindObjectType(kHouseType)->m_nStock = kMaxShopStock;
    const std::string before = Owned();
    m_editor->ClickCell({2, 2, 0});
    m_editor->PutIn();
    EXPECT_EQ(m_editor->Hint(), std::string(kHintStockFull));
    EXPECT_EQ(Owned(), before);
    EXPECT_TRUE(m_editor->UndoList().empty());
    EXPECT_FALSE(m_editor->ObjectMode());
    m_editor->ClickCell({2, 2, 0});
    m_editor->Throw();
    EXPECT_EQ(m_grid.GetObjectAt(2, 2, 0), nullptr);
    EXPECT_EQ(Stock(kHouseType), kMaxShopStock);
}

TEST_F(LayoutEditorTest, ThrowingFromStockAndBack) {
    ChooseType(kFoodTrayType);
    // In item mode nothing stands on a cell yet, so the throw takes one tray out of stock, from 2
    // to 1.
    m_editor->Throw();
    EXPECT_EQ(Stock(kFoodTrayType), 1);
    EXPECT_FALSE(m_editor->ItemMode());
    m_editor->Cancel();
    EXPECT_EQ(Stock(kFoodTrayType), 2);
}

TEST_F(LayoutEditorTest, MarkersNeverStayInTheGrid) {
    ChooseType(kHouseType);
    m_editor->ClickCell({1, 1, 0});
    ChooseType(kRockType);
    // Without markers in the grid at this point, the check after Close would prove nothing.
    ASSERT_GT(Markers(), 0);
    m_editor->Close();
    EXPECT_EQ(Markers(), 0);
    ChooseType(kRockType);
    m_editor->ClickCell({0, 0, 0});
    // The end of the way round the house, where wood cuts nothing off.
    m_editor->ClickCell({0, 1, 0});
    ChooseType(kWoodType);
    // Here the editor is destroyed in the middle of a choice, without Close, so its destructor has
    // to clear the markers.
    m_editor.reset();
    EXPECT_EQ(Markers(), 0);
    // Each entry reads type, cell and facing. Only the rock and the house are left, since the wood
    // was chosen but not placed.
    EXPECT_EQ(GridText(), "601@0,0,0/1 401@1,1,0/1 ");
}

TEST_F(LayoutEditorTest, AMarkerThatDoesNotLoadIsNotShown) {
    m_loader.markersFail = true;
    ChooseType(kHouseType);
    EXPECT_EQ(Markers(), 0);
    // With no marker loaded the cell is no target, so the click must not place the house.
    m_editor->ClickCell({1, 1, 0});
    EXPECT_EQ(m_grid.GetObjectAt(1, 1, 0), nullptr);
}

TEST(MarkerTextureTest, ByCellNumber) {
    // The floor cells 1 and 9 share one texture, while the higher cells tried here give three
    // others, and not in the order of their numbers: 11 gives the fourth and 13 the third.
    const std::pair<int, const char*> cases[] = {{1, "square_1.qd"},  {9, "square_1.qd"},  {10, "square_2.qd"},
                                                 {15, "square_2.qd"}, {11, "square_4.qd"}, {17, "square_4.qd"},
                                                 {13, "square_3.qd"}, {19, "square_3.qd"}, {14, "square_3.qd"}};
    for (const auto& [n, name] : cases) EXPECT_EQ(MarkerTextureName(n), name) << n;
}

}  // namespace
