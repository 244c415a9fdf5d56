// The plug-in host with a real plug-in built in the tree: every host service
// called through the table, the exports at their moments, exports that are
// not the plug-in's own, and plug-ins from outside the character's folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_folder.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/plugin_host.h"
#include "desktop/runtime/resource_library.h"
#include "recording_host_services.h"

namespace {

// The probe's results, in the order it keeps them.
enum Probe {
    kMenuItemAdded, kPathNeeds, kPathCutAndEnded, kPathCanaryWhole, kVersionGives, kVersionIs51, kX, kY,
    kMainWindow, kFrameStepBefore, kScaleBeforeThousandths, kCharacterWindow, kIdleCalls, kMenuOwner, kOffCalls
};

class PlugInHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Desktop() = DesktopState{};
        const char* saved = std::getenv("XDG_CONFIG_HOME");
        m_savedConfig = saved ? saved : "";
        m_hadConfig = saved != nullptr;
        ::setenv("XDG_CONFIG_HOME", m_assets.Data("").c_str(), 1);
        std::filesystem::copy_file(PROBE_PLUGIN, m_assets.Data("probe.so"));
        m_assets.SetMotionFile("#m 1 0\n");
        m_definition = m_assets.ReadIt();
        ASSERT_TRUE(m_library.Load(m_definition));
        ASSERT_EQ(m_library.PlugIns().count("probe"), 1u);
    }
    void TearDown() override
    {
        m_host.Stop();
        if (m_hadConfig)
            ::setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        Desktop() = DesktopState{};
    }
    int Result(Probe index) { return *m_host.Call("probe", "probeResult", index); }

    AssetFolder m_assets;
    Definition m_definition;
    CResourceLibrary m_library;
    CPlugInHost m_host;
    RecordingServices m_services;
    std::string m_savedConfig;
    bool m_hadConfig = false;
};

TEST_F(PlugInHostTest, ThePlugInCallsEveryHostService)
{
    std::string error;
    ASSERT_TRUE(m_host.Load(m_library.PlugIns(), m_definition.AssetFolder(), error)) << error;
    ASSERT_TRUE(DesktopProfile(DesktopProfilePath()).WriteFrameStep(9));
    Desktop().followFlag = 1;
    ASSERT_TRUE(m_host.Start(m_services));

    EXPECT_EQ(Result(kMenuItemAdded), 1);
    EXPECT_EQ(m_services.added, (std::vector<MenuCall>{{"probe", 7, "Probe", 0}}));
    EXPECT_EQ(m_services.set, (std::vector<MenuCall>{{"probe", 7, "Probe checked", kPlugInMenuChecked}}));
    // A request: the tricks behaviour performs it.
    EXPECT_EQ(Desktop().requestedAction, "acTR");
    EXPECT_EQ(Desktop().lastChar, 1);
    // The path is longer than the plug-in's 8 bytes: cut, ended, nothing written past.
    EXPECT_EQ(Result(kPathNeeds), static_cast<int>(m_services.path.size() + 1));
    EXPECT_EQ(Result(kPathCutAndEnded), 1);
    EXPECT_EQ(Result(kPathCanaryWhole), 1);
    EXPECT_EQ(Result(kVersionGives), 4);
    EXPECT_EQ(Result(kVersionIs51), 1);
    // Truncated toward zero.
    EXPECT_EQ(Result(kX), 123);
    EXPECT_EQ(Result(kY), -4);
    EXPECT_EQ(Result(kMainWindow), 1);
    EXPECT_EQ(Result(kCharacterWindow), 0);
    // One step faster from the profile's 9; the old value comes back.
    EXPECT_EQ(Result(kFrameStepBefore), 9);
    EXPECT_EQ(m_services.frameSteps, std::vector<int>{10});
    EXPECT_EQ(DesktopProfile(DesktopProfilePath()).FrameStep(), 10);
    // Preset 1; the profile held none, so the third preset's value came back.
    EXPECT_EQ(Result(kScaleBeforeThousandths), 2800);
    EXPECT_EQ(m_services.scales, std::vector<double>{3.5});
    EXPECT_DOUBLE_EQ(DesktopProfile(DesktopProfilePath()).StartScale(Desktop().presets), 3.5);
    EXPECT_EQ(Desktop().followFlag, 0);
    EXPECT_EQ(Desktop().activeFlag, 1);
    EXPECT_EQ(m_services.shownActive, std::vector<bool>{true});

    m_host.Idle();
    m_host.Idle();
    EXPECT_EQ(Result(kIdleCalls), 2);
    m_host.Menu("probe", 7);
    EXPECT_EQ(Result(kMenuOwner), 7);
    m_host.Menu("nobody", 9);
    EXPECT_EQ(Result(kMenuOwner), 7);

    EXPECT_TRUE(m_host.PreTranslate({kPlugInKeyDown, 'P', kPlugInCtrl}));
    EXPECT_FALSE(m_host.PreTranslate({kPlugInKeyDown, 'P', 0}));
    EXPECT_FALSE(m_host.PreTranslate({kPlugInKeyUp, 'P', kPlugInCtrl}));
}

TEST_F(PlugInHostTest, AMotionEventReachesOnlyThePlugInsOwnExports)
{
    std::string error;
    ASSERT_TRUE(m_host.Load(m_library.PlugIns(), m_definition.AssetFolder(), error)) << error;
    // The second round gets the answers the library remembered from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(m_host.Call("probe", "probeResult", 999), -1);
        // abs is found through the plug-in's handle in the C library it uses:
        // not the plug-in's, so not called.
        EXPECT_EQ(m_host.Call("probe", "abs", -5), std::nullopt);
        EXPECT_EQ(m_host.Call("probe", "noSuchExport", 1), std::nullopt);
        EXPECT_EQ(m_host.Call("other", "probeResult", 1), std::nullopt);
    }
}

TEST_F(PlugInHostTest, LoadsOnlyFromTheCharactersFolderByFullPath)
{
    std::string error;
    // A file named as a plug-in of another folder (or a bare name, which the
    // loader would search for) is refused.
    const std::map<std::string, std::filesystem::path> elsewhere{{"probe", PROBE_PLUGIN}};
    EXPECT_FALSE(m_host.Load(elsewhere, m_definition.AssetFolder(), error));
    EXPECT_FALSE(m_host.IsLoaded());
    const std::map<std::string, std::filesystem::path> bare{{"probe", "probe.so"}};
    EXPECT_FALSE(m_host.Load(bare, m_definition.AssetFolder(), error));
    // A library that does not load fails the whole load.
    std::filesystem::path broken = m_assets.Data("broken.so");
    WriteText(broken, "not a library");
    const std::map<std::string, std::filesystem::path> both{{"broken", broken}, {"probe", m_assets.Data("probe.so")}};
    EXPECT_FALSE(m_host.Load(both, m_definition.AssetFolder(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(m_host.IsLoaded());

    std::string whyNot;
    EXPECT_EQ(SharedLibrary::Open("probe.so", whyNot), nullptr);
    EXPECT_NE(whyNot.find("absolute"), std::string::npos);
}

TEST_F(PlugInHostTest, StopUnloadsThePlugIns)
{
    std::string error;
    ASSERT_TRUE(m_host.Load(m_library.PlugIns(), m_definition.AssetFolder(), error)) << error;
    ASSERT_TRUE(m_host.Start(m_services));
    m_host.Stop();
    EXPECT_FALSE(m_host.IsLoaded());
    EXPECT_EQ(m_host.Call("probe", "probeResult", 0), std::nullopt);
}

}  // namespace
