// The definition file's version and presets, and the profile's clamps.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_profile.h"
#include "platform/core/messages.h"
#include "platform/core/tests/temp_folder.h"

namespace {

// Writes short definition and profile texts into a temporary folder, reads them back through
// ReadDefinition and DesktopProfile, and compares the results. The definition tests record the
// program's messages, so a refusal is told by its text as well as its return value. The profile
// tests also look at the INI afterwards: reading clamps without storing the clamp, while writing
// stores the clamped value.
class DefinitionTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetProgramMessages(&m_messages); }
    // The recorder is a member of the fixture and goes away with it, so the program's pointer to
    // it is reset first.
    void TearDown() override { platform::SetProgramMessages(nullptr); }

    Definition With(const std::string& text)
    {
        WriteText(m_folder / "pip.zrd", text);
        return ReadDefinition(m_folder / "pip.zrd");
    }

    TempFolder m_folder;
    platform::RecordingMessages m_messages;
};

TEST_F(DefinitionTest, Version)
{
    struct Case {
        const char* version;
        bool accepted;
        const char* message;
    };
    const char* wrong = "このデータは現在のバージョン(5.1)では動作しません。";
    for (const Case& c : {Case{"5.9", true, nullptr}, Case{"5.1", true, nullptr}, Case{"6.0", false, wrong},
                          Case{"4", false, wrong}, Case{"", false, wrong}}) {
        SCOPED_TRACE(c.version);
        m_messages.ClearLog();
        EXPECT_EQ(CheckVersion(With(std::string("[Settings]\nVersion=") + c.version + "\n")), c.accepted);
        ASSERT_EQ(m_messages.Log().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(m_messages.Log()[0].request.text, c.message);
        }
    }
    m_messages.ClearLog();
    // A missing Version key is accepted but reported, whereas the empty value above was refused.
    EXPECT_TRUE(CheckVersion(With("[settings]\npath=data\\\n")));
    ASSERT_EQ(m_messages.Log().size(), 1u);
    EXPECT_EQ(m_messages.Log()[0].request.text,
              "zrdファイルにバージョン情報がありません。 Version=5.1 のように記述してください。");
}

TEST_F(DefinitionTest, ScalePresets)
{
    ScalePresets presets;
    EXPECT_TRUE(ReadScalePresets(With("[Settings]\n"), presets));
    EXPECT_EQ(presets.texts[2], "2.8");
    EXPECT_FALSE(ReadScalePresets(With("[Settings]\nSIZE=3 2 1\n"), presets));
    EXPECT_TRUE(m_messages.Log().empty());
    ASSERT_TRUE(ReadScalePresets(With("[Settings]\nSIZE=4 3.5 3 2.5 1.5\n"), presets));
    EXPECT_EQ(presets.texts[4], "1.5");
    EXPECT_DOUBLE_EQ(presets.values[1], 3.5);
    EXPECT_DOUBLE_EQ(presets.Largest(), 4.0);
    // A scale that is no window size is refused whole.
    for (const char* size : {"4 3 nan 2 1", "inf 3 2 1 0.5", "4 3 2 1 0", "4 3 2 1 -1", "1e300 3 2 1 0.5", "4 3 2 1 x"}) {
        EXPECT_FALSE(ReadScalePresets(With(std::string("[Settings]\nSIZE=") + size + "\n"), presets)) << size;
        EXPECT_EQ(presets.texts[4], "1.5") << size;
        EXPECT_DOUBLE_EQ(presets.values[0], 4.0) << size;
    }
}

TEST_F(DefinitionTest, AssetPathsFromTheDefinitionFolder)
{
    const Definition definition = With("[SETTINGS]\npath=data\\sub\\\nMotorFile=m.txt\n");
    EXPECT_EQ(definition.Asset(definition.motorFile), m_folder / "data/sub/m.txt");
    EXPECT_EQ(definition.wallPaper, kNoData);
}

class DesktopProfileTest : public ::testing::Test {
protected:
    DesktopProfile With(const std::string& text)
    {
        WriteText(m_folder / "pip.INI", "[Global Settings]\n" + text);
        return DesktopProfile(m_folder / "pip.INI");
    }

    TempFolder m_folder;
    ScalePresets m_presets;
};

TEST_F(DesktopProfileTest, FrameStepWithinOneToFifteen)
{
    // An absent key gives 5, but abc gives 1: text that is no number does not fall back to the
    // default. The eleven-digit value exceeds a 32-bit int and must end at 15, not wrap round.
    const std::vector<std::pair<std::string, int>> cases = {
        {"FrameStep=40\n", 15}, {"FrameStep=0\n", 1}, {"", 5}, {"FrameStep=-3\n", 1}, {"FrameStep=abc\n", 1},
        {"FrameStep=7\n", 7},   {"FrameStep=99999999999\n", 15}};
    for (const auto& [text, steps] : cases) EXPECT_EQ(With(text).FrameStep(), steps) << text;
    // The clamp is not written back.
    With("FrameStep=40\n").FrameStep();
    EXPECT_NE(ReadText(m_folder / "pip.INI").find("FrameStep=40"), std::string::npos);
    DesktopProfile profile = With("");
    ASSERT_TRUE(profile.WriteFrameStep(99));
    EXPECT_EQ(profile.FrameStep(), 15);
    EXPECT_NE(ReadText(m_folder / "pip.INI").find("FrameStep=15"), std::string::npos);
}

TEST_F(DesktopProfileTest, ScreenScaleWithinThePresets)
{
    struct Case {
        std::string text;
        double start, character;
    };
    // The default presets bound the scale to 2.0 and 3.5, and 3.1 passes unchanged, so a value
    // between presets is not snapped to one. The two readers differ only without the key: 2.8 at
    // the start, 2.0 for the character.
    for (const Case& c : {Case{"", 2.8, 2.0}, Case{"ScreenScale=9.0\n", 3.5, 3.5}, Case{"ScreenScale=0.5\n", 2.0, 2.0},
                          Case{"ScreenScale=2.0\n", 2.0, 2.0}, Case{"ScreenScale=3.5\n", 3.5, 3.5},
                          Case{"ScreenScale=3.1\n", 3.1, 3.1}, Case{"ScreenScale=nan\n", 2.0, 2.0},
                          Case{"ScreenScale=-inf\n", 2.0, 2.0}, Case{"ScreenScale=big\n", 2.0, 2.0}}) {
        const DesktopProfile profile = With(c.text);
        EXPECT_DOUBLE_EQ(profile.StartScale(m_presets), c.start) << c.text;
        EXPECT_DOUBLE_EQ(profile.CharacterScale(m_presets), c.character) << c.text;
    }
    DesktopProfile profile = With("");
    EXPECT_FALSE(profile.WriteScalePreset(6, m_presets));
    // Presets are numbered from 1 here: number 2 stores 3.2, while index 2 of the default texts is
    // 2.8. Number 6 is therefore past the last of the five.
    ASSERT_TRUE(profile.WriteScalePreset(2, m_presets));
    EXPECT_DOUBLE_EQ(profile.CharacterScale(m_presets), 3.2);
}

TEST_F(DesktopProfileTest, LivesUnderTheUsersConfigurationFolder)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the string getenv returned; afterwards saved is only
    // tested for null.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    EXPECT_EQ(DesktopProfilePath(), m_folder / "Cozumo" / "pip.INI");
    DesktopProfile profile(DesktopProfilePath());
    EXPECT_TRUE(profile.WriteFrameStep(3));
    EXPECT_EQ(profile.FrameStep(), 3);
    // The environment belongs to the whole process, so later tests need it back; a variable that
    // was unset is unset again, not left empty.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
