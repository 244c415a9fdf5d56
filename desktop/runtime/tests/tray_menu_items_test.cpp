// The tray menu's items: the built-in set, plug-in groups stacked above it
// with their command ids and places, item updates, and what a chosen command
// id does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/runtime/tray_menu_items.h"

namespace {

// The key plug-in's owner ids, as the 16-bit values it passes.
constexpr short Owner(int id) { return static_cast<short>(id); }

// One row of the menu as the user sees it, top down.
struct Row {
    unsigned commandId;
    std::string caption;
    unsigned flags;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const CTrayMenuItems& items)
{
    std::vector<Row> rows;
    int expected = 0;
    for (const CMenuItemInfo* item : items.InMenuOrder()) {
        EXPECT_EQ(item->position, expected++) << "places run 0..n-1";
        rows.push_back({item->commandId, item->caption, item->flags});
    }
    return rows;
}

const Row kAbout{kCommandAbout, "バージョン情報...", 0};
const Row kBuiltInSeparator{0, "", kMenuSeparator};
const Row kExit{kCommandExit, "アプリケーションの終了\tCtrl+Q", 0};

class TrayMenuItemsTest : public ::testing::Test {
protected:
    void SetUp() override { m_items.AddDefaultMenuItems(); }

    struct Calls {
        int about = 0;
        int exit = 0;
        std::vector<std::pair<std::string, short>> plugIn;
    };
    TrayCommands Commands()
    {
        return {[this] { ++m_calls.about; }, [this] { ++m_calls.exit; },
                [this](const std::string& name, short owner) { m_calls.plugIn.emplace_back(name, owner); }};
    }

    CTrayMenuItems m_items;
    Calls m_calls;
};

TEST_F(TrayMenuItemsTest, TheBuiltInMenu)
{
    EXPECT_EQ(Rows(m_items), (std::vector<Row>{kAbout, kBuiltInSeparator, kExit}));
    // The separator is kept under its own key; Exit carries Ctrl+Q, stored only.
    ASSERT_NE(m_items.Find(kCommandSeparator), nullptr);
    EXPECT_TRUE(m_items.Find(kCommandSeparator)->IsSeparator());
    EXPECT_EQ(m_items.Find(kCommandExit)->key, unsigned('Q'));
    EXPECT_EQ(m_items.Find(kCommandExit)->modifier, kVirtualKeyControl);
    EXPECT_FALSE(m_items.Find(kCommandExit)->plugIn);
    // A second call changes nothing.
    m_items.AddDefaultMenuItems();
    EXPECT_EQ(Rows(m_items).size(), 3u);
}

TEST_F(TrayMenuItemsTest, PlugInGroupsStackAboveTheBuiltInItemsNewestFirst)
{
    ASSERT_NE(m_items.AddMenuItem("menu", Owner(0x83F0), "サイズ大\tCtrl+L", 0), nullptr);
    EXPECT_EQ(Rows(m_items), (std::vector<Row>{{0x8008, "サイズ大\tCtrl+L", 0}, {0x8009, "", kMenuSeparator},
                                               kAbout, kBuiltInSeparator, kExit}));
    // The same plug-in again joins its group at the top, without a separator.
    const CMenuItemInfo* second = m_items.AddMenuItem("menu", Owner(0x83F2), "サイズ中\tCtrl+M", kMenuChecked);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->commandId, 0x800Au);
    EXPECT_EQ(second->acceleratorText, "NULL");
    // Another plug-in opens a group of its own; then the first one, whose
    // group is no longer on top, opens a second group.
    m_items.AddMenuItem("other", 1, "Other", 0);
    m_items.AddMenuItem("menu", Owner(0x83F4), "サイズ小\tCtrl+S", 0);
    EXPECT_EQ(Rows(m_items), (std::vector<Row>{{0x800D, "サイズ小\tCtrl+S", 0},
                                               {0x800E, "", kMenuSeparator},
                                               {0x800B, "Other", 0},
                                               {0x800C, "", kMenuSeparator},
                                               {0x800A, "サイズ中\tCtrl+M", kMenuChecked},
                                               {0x8008, "サイズ大\tCtrl+L", 0},
                                               {0x8009, "", kMenuSeparator},
                                               kAbout,
                                               kBuiltInSeparator,
                                               kExit}));
}

TEST_F(TrayMenuItemsTest, SetMenuItemReachesOnlyThatPlugInsItemsOfThatOwner)
{
    m_items.AddMenuItem("menu", 7, "Seven", 0);
    m_items.AddMenuItem("menu", 8, "Eight", 0);
    m_items.AddMenuItem("other", 7, "Other seven", 0);
    EXPECT_TRUE(m_items.SetMenuItem("menu", 7, "Seven checked", kMenuChecked));
    struct Miss {
        const char* what;
        const char* plugIn;
        short owner;
    };
    const Miss misses[] = {
        {"an owner id nobody has", "menu", 9},
        {"a plug-in without items", "key", 7},
        // The groups' separators have no plug-in name and owner id 0.
        {"no plug-in name", "", 0},
    };
    for (const Miss& miss : misses) EXPECT_FALSE(m_items.SetMenuItem(miss.plugIn, miss.owner, "changed", 0)) << miss.what;
    const std::vector<Row> rows = Rows(m_items);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], (Row{0x800B, "Other seven", 0}));
    EXPECT_EQ(rows[1], (Row{0x800C, "", kMenuSeparator}));
    EXPECT_EQ(rows[2], (Row{0x800A, "Eight", 0}));
    EXPECT_EQ(rows[3], (Row{0x8008, "Seven checked", kMenuChecked}));
    EXPECT_EQ(rows[4], (Row{0x8009, "", kMenuSeparator}));
}

TEST_F(TrayMenuItemsTest, PlugInIdsStopShortOfTheBuiltInOnes)
{
    // One plug-in's items take one id each, up to the one before the
    // built-in separator's key; the next would replace that separator.
    int added = 0;
    while (m_items.AddMenuItem("menu", 1, "item", 0)) ++added;
    EXPECT_EQ(added, int(kCommandSeparator - kFirstPlugInCommand) - 1);  // less one for the group's separator
    EXPECT_EQ(m_items.Find(kCommandSeparator)->caption, "");
    EXPECT_TRUE(m_items.Find(kCommandSeparator)->IsSeparator());
    EXPECT_FALSE(m_items.Find(kCommandSeparator)->plugIn);
    EXPECT_FALSE(m_items.Find(kCommandExit)->plugIn);
    // A new group needs two ids: refused too, and nothing changed.
    const std::size_t before = m_items.InMenuOrder().size();
    EXPECT_EQ(m_items.AddMenuItem("other", 1, "other", 0), nullptr);
    EXPECT_EQ(m_items.InMenuOrder().size(), before);
    const std::vector<Row> rows = Rows(m_items);
    EXPECT_EQ(rows.back(), kExit);
    EXPECT_EQ(rows[rows.size() - 3], kAbout);
}

TEST_F(TrayMenuItemsTest, ChosenCommandsDoWhatTheyStandFor)
{
    m_items.AddMenuItem("menu", Owner(0x83F6), "速い\tCtrl+F", 0);
    m_items.AddMenuItem("other", -2, "Other", 0);
    struct Case {
        const char* what;
        unsigned commandId;
        bool standsForSomething;
    };
    const Case cases[] = {
        {"About", kCommandAbout, true},
        {"Exit", kCommandExit, true},
        {"the first plug-in's item", 0x8008, true},
        {"the second plug-in's item", 0x800A, true},
        {"a group's separator", 0x8009, false},
        {"the built-in separator's key", kCommandSeparator, false},
        {"an id without an item", 0x8100, false},
        {"the dummy command", 65535, false},
    };
    for (const Case& c : cases) EXPECT_EQ(m_items.OnMenuCommand(c.commandId, Commands()), c.standsForSomething) << c.what;
    EXPECT_EQ(m_calls.about, 1);
    EXPECT_EQ(m_calls.exit, 1);
    EXPECT_EQ(m_calls.plugIn, (std::vector<std::pair<std::string, short>>{{"menu", Owner(0x83F6)}, {"other", -2}}));
}

}  // namespace
