/*
 * Runs the layout dialog against a real room grid, with object files copied from the game and a
 * three-entry catalogue. Furniture can be placed in two orders, item first and then a cell, or
 * cell first and then an item, and both are followed through the grid, the stock, the list and the
 * hint text. While a choice is pending the grid holds markers, which have to be gone once the
 * dialog is. The last test goes through RunLayout and loads the room again from disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "dialogs_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/layout_dlg.h"
#include "game/dialogs/layout_view.h"
#include "pet/object_catalogue.h"
#include "pet/room_object.h"

namespace {

namespace fs = std::filesystem;

// The game's own object files and placement table, a catalogue of a floor
// plate, a house and a tray, and plain pictures for the dialog.
class LayoutDlgTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        Picture("151", 436, 432, 0xF0E0C0);
        for (int id : {170, 171, 156, 157, 172, 173, 160, 161, 154, 155, 331, 167, 168, 329, 152, 153, 328, 165, 166,
                       327, 158, 159, 162, 163}) {
            // The id is added to the colour, so that no two buttons look the same.
            Picture(std::to_string(id), 24, 20, 0x302010 + static_cast<std::uint32_t>(id));
        }
        const fs::path game = COZUMO_GAME_DIR;
        fs::copy(game / "3d" / "object", Path("3d/object"), fs::copy_options::recursive);
        fs::copy_file(game / "dat" / "LayOut-Object.qd", Path("dat/LayOut-Object.qd"),
                      fs::copy_options::overwrite_existing);
        // The catalogue is global, so it is emptied here and again in TearDown to keep one test's
        // stock out of the next.
        g_ObjectTypes = {};
        AddType("yuka2", "木板地板", 2);
        AddType("house;a", "紅屋頂小屋", 1);
        AddType("tray", "橘色食盆", 1);
    }

    void TearDown() override {
        g_ObjectTypes = {};
        DialogsTest::TearDown();
    }

    // Fills the next free catalogue entry. The type is the class code plus 1, so the tray's class
    // 1000 gives type 1001. The folder keeps the backslash form of a Windows path.
    void AddType(const std::string& group, const std::string& name, int stock) {
        ObjectTypeEntry& entry = g_ObjectTypes[static_cast<std::size_t>(m_nTypes++)];
        entry.m_nClass = TypeCodeFromName(group);
        entry.m_nType = entry.m_nClass + 1;
        entry.m_nStock = stock;
        entry.m_strFolder = ".\\3d\\object\\" + group + "\\";
        entry.m_strBaseName = group;
        entry.m_strDisplayName = name;
        entry.m_strLayoutGroup = group;
    }

    // Sent straight to the widget, so the key arrives whether or not it has the focus.
    static void Key(QWidget& widget, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    // The middle of the floor in the view.
    static constexpr QPoint kFloorMiddle{92, 131};

    int m_nTypes = 0;
};

TEST_F(LayoutDlgTest, OpensOnTheFloorPlatesWithTheDirectionsOff) {
    CLayoutDlg layout(Room(0), nullptr);
    EXPECT_EQ(layout.size(), QSize(436, 432));
    EXPECT_EQ(layout.GroupText(), QStringLiteral("yuka2"));
    ASSERT_EQ(layout.ItemList()->count(), 1);
    // A list line is the display name, three spaces and the stock.
    EXPECT_EQ(layout.ItemList()->item(0)->text(), QStringLiteral("木板地板   2"));
    EXPECT_EQ(layout.HintText().toStdString(), LayoutHintText(kHintOpening));
    for (int id : {kLayoutNorth, kLayoutEast, kLayoutWest, kLayoutSouth}) EXPECT_FALSE(layout.Button(id)->isEnabled());
    EXPECT_TRUE(m_messages.Log().empty());
}

TEST_F(LayoutDlgTest, AHouseChosenInTheListGoesWhereTheViewIsClicked) {
    CLayoutDlg layout(Room(0), nullptr);
    // Two steps right lead from the floor plates to the house.
    layout.Button(kLayoutRight)->click();
    layout.Button(kLayoutRight)->click();
    ASSERT_EQ(layout.ItemList()->count(), 1);
    // Choosing a row is enough to enter item mode, which enables the direction buttons and puts
    // target markers into the grid.
    layout.ItemList()->setCurrentRow(0);
    EXPECT_TRUE(layout.Editor().ItemMode());
    for (int id : {kLayoutNorth, kLayoutEast, kLayoutWest, kLayoutSouth}) EXPECT_TRUE(layout.Button(id)->isEnabled());
    // In item mode the marker stands in the cell as its object, so GetObjectAt finds it; the house
    // later takes its place.
    const CFigure* marker = Room(0).GetGrid().GetObjectAt(1, 1, 0);
    ASSERT_NE(marker, nullptr) << "the middle of the floor is a target";
    EXPECT_EQ(marker->m_nType, kMarkerType);
    EXPECT_NE(marker->GetModel(), nullptr);

    // The direction is set before the click and is stored with the house: west is facing 3.
    layout.Button(kLayoutWest)->click();
    Click(*layout.View(), kFloorMiddle);
    const CFigure* house = Room(0).GetGrid().GetObjectAt(1, 1, 0);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->m_nType, 401);
    EXPECT_EQ(house->m_nFacing, 3);
    EXPECT_NE(house->GetModel(), nullptr);
    // The only house is used up, so its stock falls from 1 to 0 and the list is left empty and
    // disabled.
    EXPECT_EQ(GetObjectStock(401), 0);
    EXPECT_EQ(layout.HintText().toStdString(), LayoutHintText(kHintPlacedOnTarget, "紅屋頂小屋"));
    EXPECT_EQ(layout.ItemList()->count(), 0);
    EXPECT_FALSE(layout.ItemList()->isEnabled());

    // The view shows it over the cage.
    layout.View()->grab();
    const platform::Picture16& shown = layout.View()->Shown();
    int changed = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        // Counts the pixels that differ from the top left one; a picture of one flat colour would
        // give 0.
        for (int x = 0; x < shown.Width(); ++x) changed += shown.At(x, y) != shown.At(0, 0);
    }
    EXPECT_GT(changed, 200);
    EXPECT_TRUE(m_messages.Log().empty()) << m_messages.Log().front().request.text;
}

TEST_F(LayoutDlgTest, ACellChosenFirstTakesTheItemDoubleClicked) {
    CLayoutDlg layout(Room(0), nullptr);
    // No item is chosen yet, so the click selects the cell itself and leaves a marker there, read
    // through GetMarkerAt rather than GetObjectAt.
    Click(*layout.View(), kFloorMiddle);
    EXPECT_TRUE(layout.Editor().CellMode());
    EXPECT_NE(Room(0).GetGrid().GetMarkerAt(1, 1, 0), nullptr);
    EXPECT_EQ(layout.HintText().toStdString(), LayoutHintText(kHintFreeCell));
    for (int step = 0; step < 8; ++step) layout.Button(kLayoutRight)->click();
    EXPECT_EQ(layout.Editor().Category(), 1000);
    ASSERT_EQ(layout.ItemList()->count(), 1);
    layout.ItemList()->setCurrentRow(0);
    // The signal is emitted directly in place of a real double click. The tray goes into the cell
    // chosen earlier, with no further click on the view.
    emit layout.ItemList()->itemDoubleClicked(layout.ItemList()->item(0));
    const auto* tray = dynamic_cast<const CRoomObject*>(Room(0).GetGrid().GetObjectAt(1, 1, 0));
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->GetType(), 1001);
    // A tray is placed without food, though it comes from stock.
    EXPECT_TRUE(tray->IsEmpty());
    EXPECT_EQ(layout.HintText().toStdString(), LayoutHintText(kHintPlaced, "橘色食盆"));
    EXPECT_EQ(Room(0).GetGrid().GetMarkerAt(1, 1, 0), nullptr);
}

TEST_F(LayoutDlgTest, EnterAndEscapeEndNothingAndClosingKeepsTheChanges) {
    auto layout = std::make_unique<CLayoutDlg>(Room(0), nullptr);
    layout->show();
    layout->Button(kLayoutRight)->click();
    layout->Button(kLayoutRight)->click();
    layout->ItemList()->setCurrentRow(0);
    Click(*layout->View(), kFloorMiddle);
    // Drops the selection and clicks another spot, so the dialog is closed after a further change
    // of state and not straight after the placing.
    layout->ItemList()->setCurrentRow(-1);
    Click(*layout->View(), {150, 150});
    Key(*layout, Qt::Key_Escape);
    Key(*layout, Qt::Key_Return);
    EXPECT_TRUE(layout->isVisible());
    // Still 0, as neither key has ended the dialog; a plain QDialog would have taken Escape as a
    // rejection.
    EXPECT_EQ(layout->result(), 0);
    layout->close();
    // Closing counts as accepting, where a plain QDialog would report Rejected.
    EXPECT_EQ(layout->result(), QDialog::Accepted);
    // Destroyed before the grid is read, so that what is found there is what the room keeps.
    layout.reset();
    const CCellGrid& grid = Room(0).GetGrid();
    ASSERT_NE(grid.GetObjectAt(1, 1, 0), nullptr);
    EXPECT_EQ(grid.GetObjectAt(1, 1, 0)->m_nType, 401);
    // Goes through all 27 cells: no marker may be left in any, and no object except the house at
    // (1, 1, 0).
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            for (int z = 0; z < 3; ++z) {
                EXPECT_EQ(grid.GetMarkerAt(x, y, z), nullptr);
                if (x != 1 || y != 1 || z != 0) {
                    EXPECT_EQ(grid.GetObjectAt(x, y, z), nullptr);
                }
            }
        }
    }
}

TEST_F(LayoutDlgTest, ThePanelsButtonSavesTheFurnishedRoom) {
    // Queued first, because RunLayout blocks until the dialog closes; the lambda furnishes the
    // room from inside that loop and then closes it.
    QTimer::singleShot(0, [] {
        auto* layout = dynamic_cast<CLayoutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(layout, nullptr);
        layout->Button(kLayoutRight)->click();
        layout->Button(kLayoutRight)->click();
        layout->ItemList()->setCurrentRow(0);
        Click(*layout->View(), kFloorMiddle);
        layout->close();
    });
    RunLayout(Room(2));
    // A second room object reads the files back, so the checks see what was written to disk and
    // not Room(2) in memory.
    CRoom saved(2);
    ASSERT_TRUE(saved.Load());
    const CFigure* house = saved.GetGrid().GetObjectAt(1, 1, 0);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->m_nType, 401);
    // No direction button was pressed, so the house has the facing a new item starts with.
    EXPECT_EQ(house->m_nFacing, 1);
}

}  // namespace
