/*
 * Sets up what a layout test needs and turns the outcome into text. SetUp fills the global
 * catalogue and writes a rule table that says 1 everywhere; a test then puts objects straight into
 * m_grid, without asking the placement rules, and can write another table before the rules are
 * loaded from it. GridText, StockText and Owned give the state as one string, so a test can
 * compare before and after with a single check.
 */
#pragma once

// A cage's grid, a catalogue of one type per object class and placement
// rules written for the test, with a figure loader that loads nothing and
// can be told to fail.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/rules/layout_editor.h"
#include "pet/cell_grid.h"
#include "pet/line_scrambler.h"
#include "pet/object_catalogue.h"
#include "pet/room_object.h"
#include "pet/tests/life_fixture.h"

// Each is a class number plus variant 1, the sum AddType stores as m_nType: 301 is class 300,
// variant 1. Another variant in SetUp would part the two.
inline constexpr int kPlateType = 201;
inline constexpr int kLadderType = 301;
inline constexpr int kPlayType = 801;
inline constexpr int kWcType = 1101;

struct FakeFigureLoader : LayoutFigureLoader {
    bool LoadObject(CRoomObject& object, bool emptyTray) override {
        // Logged before the outcome is decided, so a load that is made to fail is in the list too.
        loads.push_back({object.GetType(), emptyTray});
        return failingTypes.count(object.GetType()) == 0;
    }
    bool LoadMarker(CRoomObject&, int cellNumber) override {
        markerCells.push_back(cellNumber);
        return !markersFail;
    }
    struct Load {
        int type;
        bool emptyTray;
    };
    std::vector<Load> loads;
    std::vector<int> markerCells;
    std::set<int> failingTypes;
    bool markersFail = false;
};

class LayoutTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        // The catalogue is global, so it is emptied here and again in TearDown; otherwise one
        // test's stock would show up in the next.
        g_ObjectTypes = {};
        AddType("yuka2", 1, "木板地板", "地板", 3);
        AddType("hasigo", 1, "木梯子", "梯子", 2);
        AddType("house;a", 1, "紅 小屋", "木屋", 2);
        AddType("house;b", 1, "圓屋", "圓屋", 1);
        AddType("rock", 1, "岩石", "岩石", 1);
        AddType("wood", 1, "原木", "木頭", 1);
        AddType("play", 1, "滾輪", "遊具", 1);
        AddType("bottle", 1, "水瓶", "水瓶", 1);
        AddType("tray", 1, "食盆", "食盆", 2);
        AddType("wc", 1, "廁所", "廁所", 1);
        // With 1 in every rule cell the table forbids nothing, and a refusal comes from the fixed
        // rules until a test writes its own table.
        WriteRules([](int, int, int) { return 1; });
    }

    void TearDown() override {
        g_ObjectTypes = {};
        LifeTest::TearDown();
    }

    void AddType(const std::string& group, int variant, const std::string& name, const std::string& layoutGroup,
                 int stock) {
        ObjectTypeEntry& entry = g_ObjectTypes[static_cast<std::size_t>(m_nTypes++)];
        entry.m_nClass = TypeCodeFromName(group);
        entry.m_nType = entry.m_nClass + variant;
        entry.m_nStock = stock;
        entry.m_strFolder = ".\\3d\\object\\" + group + "\\";
        entry.m_strBaseName = group;
        entry.m_strDisplayName = name;
        entry.m_strLayoutGroup = layoutGroup;
    }

    // The LayOut-Object table with rule(n, o, column) in every rule cell.
    void WriteRules(const std::function<int(int, int, int)>& rule) const {
        // Each line is encoded on its own with its \r inside, while the \n that separates the
        // lines stays plain.
        std::string bytes = EncodeLine("LayOut-Object\r") + "\n" +
                            EncodeLine("cell,orientation,c2,c3,c4,c5,c6,c7,c8,c9\r") + "\n";
        for (int n = 1; n <= kLayoutCellCount; ++n) {
            for (int o = 1; o <= 4; ++o) {
                // Cell and orientation take fields 0 and 1, so a rule's column number is also its
                // place in the row, counted from 0.
                std::string line = std::to_string(n) + "," + std::to_string(o);
                for (int column = 2; column <= 9; ++column) line += "," + std::to_string(rule(n, o, column));
                bytes += EncodeLine(line + "\r") + "\n";
            }
        }
        bytes += EncodeLine("end\r") + "\n";
        WriteBytes("dat/LayOut-Object.qd", bytes);
    }

    CRoomObject* PlaceObject(int type, int x, int y, int z, int facing) {
        auto* object = new CRoomObject(type, x, y, z, facing);
        m_grid.RemoveObjectAt(x, y, z);
        m_grid.SetObjectAt(x, y, z, object);
        return object;
    }
    void PlaceFloor(int x, int y, int z) {
        m_grid.RemoveFloorAt(x, y, z);
        m_grid.SetFloorAt(x, y, z, new CRoomObject(kPlateType, x, y, z, 1));
    }

    // The type must be in the catalogue, since the entry found is read straight away.
    static int Stock(int type) { return FindObjectType(type)->m_nStock; }

    // Every object and plate of the grid as "type@x,y,z/facing", and the
    // markers unless left out, in cell order.
    std::string GridText(bool markers = true) const {
        std::string text;
        for (int z = 0; z < kGridSide; ++z) {
            for (int x = 0; x < kGridSide; ++x) {
                for (int y = 0; y < kGridSide; ++y) {
                    const std::string at = "@" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
                    if (m_grid.GetFloorAt(x, y, z) != nullptr) text += "floor" + at + " ";
                    // A ladder at (0,1,0) facing 1 gives "301@0,1,0/1 "; a plate in the same cell
                    // comes before it and a marker after.
                    if (const CFigure* o = m_grid.GetObjectAt(x, y, z)) {
                        text += std::to_string(o->m_nType) + at + "/" + std::to_string(o->m_nFacing) + " ";
                    }
                    if (markers && m_grid.GetMarkerAt(x, y, z) != nullptr) text += "marker" + at + " ";
                }
            }
        }
        return text;
    }

    // What the player owns: the placed objects and plates, and the stock.
    std::string Owned() const { return GridText(false) + StockText(); }

    std::string StockText() const {
        std::string text;
        for (const ObjectTypeEntry& entry : g_ObjectTypes) {
            // Slots never filled still have type 0 from the reset in SetUp and are left out.
            if (entry.m_nType != 0) text += std::to_string(entry.m_nType) + ":" + std::to_string(entry.m_nStock) + " ";
        }
        return text;
    }

    // The list line of the type, or -1.
    static int LineOf(const CLayoutEditor& editor, int type) {
        for (std::size_t i = 0; i < editor.Items().size(); ++i) {
            if (editor.Items()[i].type == type) return static_cast<int>(i);
        }
        return -1;
    }

    CCellGrid m_grid;
    FakeFigureLoader m_loader;
    // Next free catalogue slot, 10 after SetUp. It needs no reset, as the test framework builds a
    // new fixture object for each test.
    int m_nTypes = 0;
};
