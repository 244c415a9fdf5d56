// The desktop character the build ships (sl/pip.zrd and sl/data/): every name
// its definition and motion file use resolves, and it runs.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "desktop/runtime/character_frame.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/resource_library.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "recording_character.h"

namespace {

// Loads the shipped definition and runs its state machine without a window. SetUp resets the
// process-wide Desktop() state, then loads definition, library and controller in that order, since
// each load takes the result of the one before. The tests check the names, walk the character for
// 3000 ticks while building pictures, and ask for the exit from several entries.
class DesktopContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramMessages(&m_messages);
        Desktop() = DesktopState{};
        Desktop().scale = 2.0;
        Desktop().areaWidth = 1280;
        Desktop().areaHeight = 1024;
        m_definition = ReadDefinition(std::filesystem::path(COZUMO_GAME_DIR) / "sl" / "pip.zrd");
        ASSERT_TRUE(CheckVersion(m_definition));
        ASSERT_TRUE(ReadScalePresets(m_definition, Desktop().presets));
        ASSERT_TRUE(m_library.Load(m_definition));
        ASSERT_TRUE(m_controller.Load(m_definition, m_library, m_character));
    }
    void TearDown() override
    {
        // Checked after each test, so a message shown while loading or running fails it even if
        // its own expectations hold.
        EXPECT_TRUE(m_messages.Log().empty());
        platform::SetProgramMessages(nullptr);
    }

    platform::RecordingMessages m_messages;
    Definition m_definition;
    CResourceLibrary m_library;
    RecordingCharacter m_character;
    CMotionController m_controller;
};

TEST_F(DesktopContentTest, EveryNameResolves)
{
    // What the program and its behaviours ask for by name.
    for (const char* name : {"acST", "ac16", "ac10", "ac11", "ac14", "ac15", "acDD", "acEX"})
        EXPECT_NE(m_controller.FindEntry(name), nullptr) << name;
    EXPECT_EQ(m_character.texture, m_library.Texture("figure"));
    // Every motion carries every bone of the body.
    for (const char* motion : {"stand", "walk", "curve", "turnl", "turnr", "appear", "sleep", "groom", "rear", "dangle", "bye"}) {
        ASSERT_NE(m_library.Motion(motion), nullptr) << motion;
        EXPECT_EQ(m_library.Motion(motion)->GetBoneCount(), m_library.Body()->GetBoneCount()) << motion;
    }
    // The exit can be reached from every entry at once.
    for (const char* name : {"acST", "ac16", "ac10", "ac11", "ac14", "ac15", "acGR", "acRR", "acRS", "acRZ", "acDD"}) {
        const CMotionEntry* entry = m_controller.FindEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        // A transition alone would wait for the motion's end; the interchangeable flag lets the
        // request act at once, so both are checked.
        EXPECT_EQ(entry->m_transitions.count("acEX"), 1u) << name;
        EXPECT_EQ(entry->m_bInterchangeable, 1) << name;
    }
}

TEST_F(DesktopContentTest, WalksAboutAndEverythingFitsTheFrame)
{
    // A fixed seed makes the walk repeatable; the entries visited below depend on the draws.
    platform::SeedRand(7);
    Desktop().frameStep = 5;
    CharacterFrame frame;
    frame.SetScale(Desktop().scale, m_controller.HeaderValue());
    std::set<std::string> visited;
    double travelled = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        const double x = m_controller.X(), y = m_controller.Y();
        ASSERT_TRUE(m_controller.Step());
        // Sums the length of each tick's move rather than the distance from the start, so walking
        // to and fro counts.
        travelled += std::hypot(m_controller.X() - x, m_controller.Y() - y);
        m_controller.ApplyHeading();
        visited.insert(m_controller.CurrentEntry()->m_name);
        // The character steps on each tick, but a picture is built only at ticks 0, 25 and so on
        // up to 2975, 120 in all.
        if (tick % 25 != 0) continue;
        const FrameRect rect = frame.Build(m_controller.Body(), m_character.texture, {}, {}, m_controller.X(),
                                           m_controller.Y());
        ASSERT_FALSE(rect.IsEmpty());
        // Well inside the frame, so nothing of the hamster is ever cut off.
        ASSERT_LT(rect.width, frame.FrameWidth() / 2);
        ASSERT_LT(rect.height, frame.FrameHeight() / 2);
        // Roughly centred on the character's point.
        ASSERT_LT(std::abs(rect.top + rect.height / 2 - static_cast<int>(m_controller.Y())), 40);
    }
    for (const char* name : {"ac16", "ac10", "ac11", "ac14", "ac15", "acGR", "acRR", "acRS"})
        EXPECT_EQ(visited.count(name), 1u) << name;
    // Without a request the walk must not stray into the exit entry.
    EXPECT_EQ(visited.count("acEX"), 0u);
    EXPECT_GT(travelled, 2000.0);
}

TEST_F(DesktopContentTest, TheExitIsReachedFromAnywhere)
{
    Desktop().frameStep = 5;
    for (const char* name : {"acST", "ac16", "ac10", "acGR", "acRS", "acDD"}) {
        m_controller.ForceMotion(name, 0);
        int ticks = 0;
        // The request is renewed before each step, and a blend may come in between, so the loop
        // watches for the entry's name. The cap of 20 ticks, 100 steps at frameStep 5, keeps an
        // unreachable exit from looping forever.
        while (m_controller.CurrentEntry()->m_name != "acEX" && ticks < 20) {
            m_controller.RequestMotion("acEX", 0);
            ASSERT_TRUE(m_controller.Step());
            ++ticks;
        }
        EXPECT_EQ(m_controller.CurrentEntry()->m_name, "acEX") << name;
    }
}

}  // namespace
