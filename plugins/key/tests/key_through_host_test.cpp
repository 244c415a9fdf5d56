// The built key library in a character's asset folder, found, loaded and
// started by pip's own plug-in host beside the key file the build ships:
// its tricks, the size presets, FrameStep and quit through the host's table,
// and key files that keep it from starting.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/plugin_host.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/runtime/tests/asset_folder.h"
#include "desktop/runtime/tests/recording_host_services.h"
#include "platform/core/tests/scoped_environment.h"
#include "plugins/key/key_line_scrambler.h"

namespace {

const std::filesystem::path kShippedKeys = std::filesystem::path(COZUMO_GAME_DIR) / "sl" / "data" / "key.zqc";

PlugInMessage CtrlKey(char key) { return {kPlugInKeyDown, static_cast<unsigned char>(key), kPlugInCtrl}; }

class KeyThroughHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_assets.SetMotionFile("#m 1 0\n");
        std::filesystem::copy_file(KEY_PLUGIN, m_assets.Data("key.so"));
    }
    void TearDown() override
    {
        m_host.Stop();
        Desktop() = DesktopState{};
    }

    // Loads the definition's plug-ins as pip does and starts them.
    bool Start()
    {
        const Definition definition = m_assets.ReadIt();
        if (!m_library.Load(definition) || m_library.PlugIns().count("key") != 1) return false;
        std::string error;
        if (!m_host.Load(m_library.PlugIns(), definition.AssetFolder(), error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return m_host.Start(m_services);
    }
    void UseKeyFile(const std::string& bytes) { WriteText(m_assets.Data("key.zqc"), bytes); }
    DesktopProfile Profile() const { return DesktopProfile(DesktopProfilePath()); }

    AssetFolder m_assets;
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_assets.Data("").c_str()};
    // No X server: a close request goes nowhere.
    ScopedEnvironment m_display{"DISPLAY", nullptr};
    CResourceLibrary m_library;
    CPlugInHost m_host;
    RecordingServices m_services;
};

TEST_F(KeyThroughHostTest, TheShippedKeysWorkThroughTheHost)
{
    std::filesystem::copy_file(kShippedKeys, m_assets.Data("key.zqc"));
    ASSERT_TRUE(Start());

    // A trick: the character is asked for it as a typed character.
    EXPECT_TRUE(m_host.PreTranslate({kPlugInKeyDown, 'G', 0}));
    EXPECT_EQ(Desktop().requestedAction, "acGR");
    EXPECT_EQ(Desktop().lastChar, 1);
    // Unbound keys are taken as well; releases pass.
    Desktop().requestedAction.clear();
    EXPECT_TRUE(m_host.PreTranslate({kPlugInKeyDown, 'X', 0}));
    EXPECT_FALSE(m_host.PreTranslate({kPlugInKeyUp, 'G', 0}));
    EXPECT_TRUE(Desktop().requestedAction.empty());

    // The size presets, each stored in the profile.
    const ScalePresets& presets = Desktop().presets;
    for (const auto& [key, preset] : std::vector<std::pair<char, int>>{{'L', 1}, {'S', 5}, {'M', 3}}) {
        EXPECT_TRUE(m_host.PreTranslate(CtrlKey(key)));
        const double value = presets.values[static_cast<std::size_t>(preset - 1)];
        EXPECT_DOUBLE_EQ(m_services.scales.back(), value) << key;
        EXPECT_DOUBLE_EQ(Profile().StartScale(presets), value) << key;
    }
    EXPECT_EQ(m_services.scales.size(), 3u);
    EXPECT_EQ(m_services.set.back(), (MenuCall{"menu", static_cast<short>(0x83F4), "サイズ小\tCtrl+S", 0}));

    // FrameStep: up to 15 and no further, back to normal, one slower.
    ASSERT_TRUE(Profile().WriteFrameStep(14));
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('F')));
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('F')));
    EXPECT_EQ(m_services.frameSteps, std::vector<int>{15});
    EXPECT_EQ(Profile().FrameStep(), 15);
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('N')));
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('W')));
    EXPECT_EQ(m_services.frameSteps, (std::vector<int>{15, 5, 4}));
    EXPECT_EQ(Profile().FrameStep(), 4);

    // Quit asks the host for its main window, to close it.
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('Q')));
    EXPECT_EQ(m_services.mainWindowAsked, 1);
}

TEST_F(KeyThroughHostTest, DamagedKeyFilesKeepItFromStarting)
{
    struct Case {
        const char* what;
        std::string bytes;  // "-": no key file at all
    };
    const Case cases[] = {
        {"no key file", "-"},
        {"an empty line", keyfile::ScrambleKeyLine("SIZE") + "\n\n"},
        {"a line that is no binding", keyfile::ScrambleKeyLine("acGR") + "\n"},
        {"a line cut short", keyfile::ScrambleKeyLine("acGR G").substr(1) + "\n"},
        {"a key bound twice", keyfile::ScrambleKeyLine("acGR G") + "\n" + keyfile::ScrambleKeyLine("acRR G") + "\n"},
        {"bytes that are no text", std::string("\x7f\x45\x4c\x46\x02\x01\x00\xff\n", 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_assets.Data("key.zqc"));
        if (c.bytes != "-") UseKeyFile(c.bytes);
        EXPECT_FALSE(Start());
        // The program ends its start-up here; the library goes with it.
        m_host.Stop();
    }
    // A folder in the key file's place is no key file either.
    std::filesystem::remove(m_assets.Data("key.zqc"));
    std::filesystem::create_directory(m_assets.Data("key.zqc"));
    EXPECT_FALSE(Start());
}

TEST_F(KeyThroughHostTest, AUserKeyOnAShortcutStartsWithTheShortcutsOnly)
{
    UseKeyFile(keyfile::ScrambleKeyLine("acGR G") + "\n" + keyfile::ScrambleKeyLine("acRR Q") + "\n" +
               keyfile::ScrambleKeyLine("SIZE"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_host.PreTranslate({kPlugInKeyDown, 'G', 0}));
    EXPECT_TRUE(Desktop().requestedAction.empty());
    EXPECT_TRUE(m_host.PreTranslate(CtrlKey('L')));
    EXPECT_EQ(m_services.scales.size(), 1u);
    // After the plug-in is stopped the keys reach the program again.
    m_host.Stop();
    EXPECT_FALSE(m_host.PreTranslate(CtrlKey('L')));
}

}  // namespace
