// The key plug-in's logic over the host's own service table (a host with no
// library loaded, its profile in a temp folder): which key-downs act and
// which are only consumed, the size presets, the step count kept within
// 1..15, the tray items it checks, quit, and starts that fail.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/plugin_host.h"
#include "desktop/runtime/tests/recording_host_services.h"
#include "platform/core/tests/scoped_environment.h"
#include "platform/core/tests/temp_folder.h"
#include "plugins/key/key_line_scrambler.h"
#include "plugins/key/key_plugin_app.h"

namespace {

// Keeps messages and windows to close in call order, so the tests need neither a message box nor
// an X server.
class RecordingOutside final : public KeyPlugInOutside {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void CloseWindow(PlugInWindow window) override { closed.push_back(window); }
    std::vector<std::string> messages;
    std::vector<PlugInWindow> closed;
};

constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kCtrl = kPlugInCtrl;
constexpr std::uint32_t kShift = kPlugInShift;
constexpr std::uint32_t kAlt = kPlugInAlt;

PlugInMessage KeyDown(std::uint32_t key, std::uint32_t modifiers) { return {kPlugInKeyDown, key, modifiers}; }

// Spelled out apart from the plug-in's own table, so a caption changed there fails the test. Index
// i belongs to item 0x83F0 + i.
const std::string kSizeCaptions[] = {"サイズ大\tCtrl+L", "サイズ中(大)", "サイズ中\tCtrl+M", "サイズ中(小)", "サイズ小\tCtrl+S"};

// Runs the plug-in against CPlugInHost's table, with recorded services behind it. Member order
// matters: m_config needs the folder's path and m_app keeps a reference to m_outside, so each
// comes after what it uses. The environment variable is thus set before SetUp starts the host.
class KeyPlugInAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Desktop() = DesktopState{};
        ASSERT_TRUE(m_host.Start(m_services));
    }
    void TearDown() override
    {
        m_host.Stop();
        Desktop() = DesktopState{};
    }

    // Starts the plug-in on a key file of these text lines.
    int Start(const std::vector<std::string>& lines, const HostServiceTable* table = &CPlugInHost::Table())
    {
        std::ofstream file(m_folder / "key.zqc", std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) file << keyfile::ScrambleKeyLine(line) << '\n';
        // Closing flushes the lines; On reads the file by path straight after, while the stream
        // object is still alive.
        file.close();
        return m_app.On(table, m_folder / "key.zqc");
    }
    DesktopProfile Profile() const { return DesktopProfile(DesktopProfilePath()); }

    TempFolder m_folder;
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_folder.Path().c_str()};
    RecordingServices m_services;
    CPlugInHost m_host;
    RecordingOutside m_outside;
    CKeyPlugInApp m_app{m_outside};
};

TEST_F(KeyPlugInAppTest, EveryKeyDownIsTakenAndOnlyABoundOneWithItsModifierActs)
{
    // No key here is a built-in's, so each binding survives. "Meta" is no known word and gives
    // modifier 3, as if it were absent. '1' also binds 0x61.
    ASSERT_EQ(Start({"acGR G", "acRR R Shift", "acAL A Alt", "acCT C Ctrl", "acTW 1", "acNO K Meta"}), 1);
    EXPECT_TRUE(m_outside.messages.empty());
    struct Case {
        const char* what;
        PlugInMessage message;
        int consumed;
        const char* requested;  // "" when nothing is asked for
    };
    // A Ctrl, Shift or Alt binding tests just its own bit, so Shift+Ctrl still fires R; a binding
    // without modifier needs all three up. The key is masked with 0xFFFF, so 0x10047 finds 'G'
    // (0x47). The last two rows are not kPlugInKeyDown and return 0 before any lookup.
    const Case cases[] = {
        {"no modifier, none held", KeyDown('G', kNone), 1, "acGR"},
        {"no modifier, Ctrl held", KeyDown('G', kCtrl), 1, ""},
        {"no modifier, Shift held", KeyDown('G', kShift), 1, ""},
        {"only the low word is the key", KeyDown(0x10000 | 'G', kNone), 1, "acGR"},
        {"Shift binding", KeyDown('R', kShift), 1, "acRR"},
        {"Shift binding, Ctrl too", KeyDown('R', kShift | kCtrl), 1, "acRR"},
        {"Shift binding, no Shift", KeyDown('R', kNone), 1, ""},
        {"Alt binding with Ctrl held", KeyDown('A', kAlt | kCtrl), 1, "acAL"},
        {"Ctrl binding", KeyDown('C', kCtrl), 1, "acCT"},
        {"a modifier word it does not know: none", KeyDown('K', kNone), 1, "acNO"},
        {"a digit", KeyDown('1', kNone), 1, "acTW"},
        {"the keypad's copy of the digit", KeyDown(0x61, kNone), 1, "acTW"},
        {"an unbound key", KeyDown('X', kNone), 1, ""},
        {"a key-up", {kPlugInKeyUp, 'G', kNone}, 0, ""},
        {"a system key (Alt alone)", {kPlugInSysKeyDown, 'A', kAlt}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This state outlives a case; without the reset, one case's request would pass for the
        // next one's.
        Desktop().requestedAction.clear();
        Desktop().lastChar = 0;
        EXPECT_EQ(m_app.OnPTMsg(&c.message), c.consumed);
        EXPECT_EQ(Desktop().requestedAction, c.requested);
        EXPECT_EQ(Desktop().lastChar, *c.requested ? 1 : 0);
    }
    EXPECT_TRUE(m_services.scales.empty());
    EXPECT_TRUE(m_services.frameSteps.empty());
}

TEST_F(KeyPlugInAppTest, SizeKeysApplyTheirPresetAndCheckTheirItem)
{
    ASSERT_EQ(Start({"SIZE"}), 1);
    const ScalePresets& presets = Desktop().presets;
    struct Case {
        char key;
        int preset;
    };
    for (const Case c : {Case{'L', 1}, Case{'S', 5}, Case{'M', 3}}) {
        SCOPED_TRACE(c.key);
        m_services.scales.clear();
        m_services.set.clear();
        const PlugInMessage press = KeyDown(static_cast<unsigned>(c.key), kCtrl);
        EXPECT_EQ(m_app.OnPTMsg(&press), 1);
        // Presets count from 1 and the table from 0: Ctrl+S asks for preset 5, which is values[4].
        const double value = presets.values[static_cast<std::size_t>(c.preset - 1)];
        EXPECT_EQ(m_services.scales, std::vector<double>{value});
        EXPECT_DOUBLE_EQ(Profile().StartScale(presets), value);
        std::vector<MenuCall> items;
        // Each press sets all five items, so the old check goes away without the plug-in
        // remembering it. For preset 3 only i = 2 is checked. The ids exceed a 16-bit short's
        // maximum: 0x83F0 becomes -31760 on both sides of the comparison.
        for (int i = 0; i < 5; ++i)
            items.push_back({"menu", static_cast<short>(0x83F0 + i), kSizeCaptions[i],
                             i == c.preset - 1 ? unsigned{kPlugInMenuChecked} : 0u});
        EXPECT_EQ(m_services.set, items);
    }
    // Without Ctrl the same letter is only taken.
    m_services.scales.clear();
    const PlugInMessage bare = KeyDown('L', kNone);
    EXPECT_EQ(m_app.OnPTMsg(&bare), 1);
    EXPECT_TRUE(m_services.scales.empty());
}

TEST_F(KeyPlugInAppTest, SpeedKeysStepTheProfilesCountWithinOneToFifteen)
{
    ASSERT_EQ(Start({"SPEED"}), 1);
    struct Case {
        int profile;
        char key;
        std::vector<int> applied;  // what the character was given; empty: no step
        int stored;                // the profile's count after
        unsigned fast, normal, slow;
    };
    constexpr unsigned kOn = kPlugInMenuChecked;
    // At 14, F asks for the count, finds it below 15 and steps. The service answers with the count
    // before the step, so 14 + 1 = 15 checks the fast item. At 15 the first answer already stops
    // it. A count such as 8 matches no item and leaves all three unchecked.
    const Case cases[] = {
        {14, 'F', {15}, 15, kOn, 0, 0},
        {15, 'F', {}, 15, 0, 0, 0},
        {4, 'F', {5}, 5, 0, kOn, 0},
        {2, 'W', {1}, 1, 0, 0, kOn},
        {1, 'W', {}, 1, 0, 0, 0},
        {9, 'W', {8}, 8, 0, 0, 0},
        {12, 'N', {5}, 5, 0, kOn, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " at " + std::to_string(c.profile));
        ASSERT_TRUE(Profile().WriteFrameStep(c.profile));
        m_services.frameSteps.clear();
        m_services.set.clear();
        const PlugInMessage press = KeyDown(static_cast<unsigned>(c.key), kCtrl);
        EXPECT_EQ(m_app.OnPTMsg(&press), 1);
        EXPECT_EQ(m_services.frameSteps, c.applied);
        EXPECT_EQ(Profile().FrameStep(), c.stored);
        // A refused step returns before ChangeSpeed, so no menu item is touched and the three
        // flags of such a row go unused.
        if (c.applied.empty()) {
            EXPECT_TRUE(m_services.set.empty());
            continue;
        }
        EXPECT_EQ(m_services.set, (std::vector<MenuCall>{{"menu", static_cast<short>(0x83F6), "速い\tCtrl+F", c.fast},
                                                          {"menu", static_cast<short>(0x83F7), "普通\tCtrl+N", c.normal},
                                                          {"menu", static_cast<short>(0x83F8), "遅い\tCtrl+W", c.slow}}));
    }
}

TEST_F(KeyPlugInAppTest, SizeAndSpeedKeysStayOffUnlessTheFileTurnsThemOn)
{
    // A user L is replaced by the built-in Ctrl+L, which is off.
    ASSERT_EQ(Start({"acRR L"}), 1);
    // 7 is away from both ends, so neither limit can be what holds F and W back; only the missing
    // SPEED line can.
    ASSERT_TRUE(Profile().WriteFrameStep(7));
    for (const char key : {'L', 'M', 'S', 'F', 'N', 'W'}) {
        const PlugInMessage press = KeyDown(static_cast<unsigned>(key), kCtrl);
        EXPECT_EQ(m_app.OnPTMsg(&press), 1) << key;
    }
    // acRR was bound to L without a modifier, so this press would request it if the user binding
    // were still there.
    const PlugInMessage bare = KeyDown('L', kNone);
    EXPECT_EQ(m_app.OnPTMsg(&bare), 1);
    EXPECT_TRUE(m_services.scales.empty());
    EXPECT_TRUE(m_services.frameSteps.empty());
    EXPECT_TRUE(m_services.set.empty());
    EXPECT_TRUE(Desktop().requestedAction.empty());
    EXPECT_EQ(Profile().FrameStep(), 7);
}

TEST_F(KeyPlugInAppTest, CtrlQAsksTheMainWindowToClose)
{
    ASSERT_EQ(Start({"acGR G"}), 1);
    const PlugInMessage quit = KeyDown('Q', kCtrl);
    const PlugInMessage bare = KeyDown('Q', kNone);
    EXPECT_EQ(m_app.OnPTMsg(&bare), 1);
    EXPECT_TRUE(m_outside.closed.empty());
    EXPECT_EQ(m_app.OnPTMsg(&quit), 1);
    EXPECT_EQ(m_outside.closed, std::vector<PlugInWindow>{m_services.mainWindow});
    // No main window: nothing to close.
    m_services.mainWindow = nullptr;
    EXPECT_EQ(m_app.OnPTMsg(&quit), 1);
    EXPECT_EQ(m_outside.closed.size(), 1u);
}

TEST_F(KeyPlugInAppTest, FailedStartsSayWhyAndLeaveNoKeys)
{
    // Copies, so that clearing a pointer leaves the host's own table whole. The lack of
    // ChangeScreenScale counts even though no SIZE line is read: On demands every service it
    // checks up front.
    HostServiceTable lacking = CPlugInHost::Table();
    lacking.ChangeScreenScale = nullptr;
    HostServiceTable noPath = CPlugInHost::Table();
    noPath.GetDataFilePath = nullptr;
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const HostServiceTable* table;
        const char* message;  // "" for none
    };
    // The first two rows pass the table check and fail on the file; the other three fail before
    // the file is read, so they show no message.
    const Case cases[] = {
        {"a line that is no binding", {"acGR G", "FAST"}, &CPlugInHost::Table(), "キー設定ファイルにエラーがあります。\n"},
        {"a key bound twice", {"acGR G", "acRR G Shift"}, &CPlugInHost::Table(), "キーが重複しています。\n"},
        {"a table without the path service", {"acGR G"}, &noPath, ""},
        {"a table without a service a key calls", {"acGR G"}, &lacking, ""},
        {"no table", {"acGR G"}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_outside.messages.clear();
        EXPECT_EQ(Start(c.lines, c.table), 0);
        EXPECT_EQ(m_outside.messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_TRUE(m_app.Keys().bindings.empty());
        const PlugInMessage press = KeyDown('G', kNone);
        const PlugInMessage quit = KeyDown('Q', kCtrl);
        // A failed start leaves the map empty, built-ins included, so even Ctrl+Q does nothing,
        // yet key-downs are still consumed.
        EXPECT_EQ(m_app.OnPTMsg(&press), 1);
        EXPECT_EQ(m_app.OnPTMsg(&quit), 1);
        EXPECT_TRUE(Desktop().requestedAction.empty());
        EXPECT_TRUE(m_outside.closed.empty());
    }
    m_outside.messages.clear();
    EXPECT_EQ(m_app.On(&CPlugInHost::Table(), m_folder / "missing.zqc"), 0);
    EXPECT_EQ(m_outside.messages, std::vector<std::string>{"キー設定ファイルが開けません。"});
    // The plug-in's own file unknown: no file is looked for elsewhere.
    EXPECT_EQ(m_app.On(&CPlugInHost::Table(), {}), 0);
}

TEST_F(KeyPlugInAppTest, AUserKeyOnABuiltInLeavesOnlyTheBuiltInsAndOffClearsThem)
{
    // F clashes because SPEED is on. That is no failed start: On shows the message and returns 1.
    // Dropping the user bindings leaves both switches set, so Ctrl+L still changes the size.
    ASSERT_EQ(Start({"acGR G", "acRR F", "SPEED", "SIZE"}), 1);
    EXPECT_EQ(m_outside.messages,
              std::vector<std::string>{"終了キーまたはサイズ・スピード変更キーが、ユーザ定義キーと重複しています。\n"});
    const PlugInMessage groom = KeyDown('G', kNone);
    const PlugInMessage large = KeyDown('L', kCtrl);
    EXPECT_EQ(m_app.OnPTMsg(&groom), 1);
    EXPECT_TRUE(Desktop().requestedAction.empty());
    EXPECT_EQ(m_app.OnPTMsg(&large), 1);
    EXPECT_EQ(m_services.scales.size(), 1u);

    EXPECT_EQ(m_app.Off(), 1);
    EXPECT_TRUE(m_app.Keys().bindings.empty());
    // Off keeps the table pointer; it is the empty map that makes this press idle, and the count
    // of scales stays at 1.
    EXPECT_EQ(m_app.OnPTMsg(&large), 1);
    EXPECT_EQ(m_services.scales.size(), 1u);
}

}  // namespace
