// The key file the build ships beside the desktop character: it reads whole,
// turns the size and speed keys on, and binds the character's tricks, each
// to an entry of the character's own motion file that the character reaches
// from whatever it is doing when the key is pressed.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "desktop/runtime/behavior_selector.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/runtime/sensors.h"
#include "desktop/runtime/tests/recording_character.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "plugins/key/key_file.h"

namespace {

const std::filesystem::path kCharacter = std::filesystem::path(COZUMO_GAME_DIR) / "sl";

class ShippedKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramMessages(&m_messages);
        Desktop() = DesktopState{};
        Desktop().scale = 2.0;
        Desktop().areaWidth = 1280;
        Desktop().areaHeight = 1024;
        Desktop().frameStep = 5;
        const Definition definition = ReadDefinition(kCharacter / "pip.zrd");
        ASSERT_TRUE(m_library.Load(definition));
        ASSERT_TRUE(m_controller.Load(definition, m_library, m_character));
        ASSERT_TRUE(m_sensors.Load());
        ASSERT_TRUE(m_selector.Load());
        m_controller.SetObserver(&m_selector);
        m_keys = ReadKeyFile(kCharacter / "data" / "key.zqc");
    }
    void TearDown() override
    {
        m_controller.SetObserver(nullptr);
        platform::SetProgramMessages(nullptr);
        Desktop() = DesktopState{};
    }

    // The actions the file binds besides the built-in shortcuts.
    std::set<std::string> UserActions() const
    {
        const std::set<std::string_view> builtIns{kActionSizeLarge, kActionSizeMiddle, kActionSizeSmall, kActionFaster,
                                                  kActionNormalSpeed, kActionSlower, kActionQuit};
        std::set<std::string> actions;
        for (const auto& [code, binding] : m_keys.keys.bindings)
            if (!builtIns.count(binding.action)) actions.insert(binding.action);
        return actions;
    }

    platform::RecordingMessages m_messages;
    CResourceLibrary m_library;
    RecordingCharacter m_character;
    CMotionController m_controller;
    CSensorSet m_sensors{m_controller};
    CBehaviorSelector m_selector{m_controller, m_sensors};
    KeyFileResult m_keys;
};

TEST_F(ShippedKeysTest, TheTricksAreBoundToTheCharactersEntries)
{
    ASSERT_TRUE(m_keys.ok) << m_keys.message;
    EXPECT_TRUE(m_keys.message.empty()) << m_keys.message;
    EXPECT_TRUE(m_keys.keys.sizeKeys);
    EXPECT_TRUE(m_keys.keys.speedKeys);
    EXPECT_EQ(UserActions(), (std::set<std::string>{"acGR", "acRR", "acRS"}));
}

TEST_F(ShippedKeysTest, EachTrickIsPerformedWhateverTheCharacterIsDoing)
{
    ASSERT_TRUE(m_keys.ok) << m_keys.message;
    // Every entry a key can find the character in: all but the goodbye, which
    // only the program's end plays.
    for (const char* entry : {"acST", "ac16", "ac10", "ac11", "ac14", "ac15", "acGR", "acRR", "acRS", "acRZ", "acDD"}) {
        for (const std::string& trick : UserActions()) {
            // Several draws of the next states, the character's own loops among them.
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::string(entry) + " -> " + trick + ", seed " + std::to_string(seed));
                platform::SeedRand(seed);
                m_controller.ForceMotion(entry, 0);
                m_selector.NotifyEntryStarted("Reset");
                // What the plug-in's request does.
                Desktop().lastChar = 1;
                Desktop().requestedAction = trick;
                // Played to its end (the request is then done with), and the
                // character goes on from there.
                bool played = false;
                int ticks = 0;
                for (int after = 0; ticks < 400 && after < 50; ++ticks) {
                    m_sensors.Tick();
                    m_selector.Tick();
                    ASSERT_TRUE(m_controller.Step()) << (m_messages.Log().empty() ? "" : m_messages.Log().back().request.text);
                    m_controller.ApplyHeading();
                    played = played || m_controller.CurrentEntry()->m_name == trick;
                    if (Desktop().requestedAction.empty()) ++after;
                }
                EXPECT_TRUE(played);
                EXPECT_TRUE(Desktop().requestedAction.empty()) << "still waiting after " << ticks << " ticks";
                EXPECT_TRUE(m_messages.Log().empty());
            }
        }
    }
}

}  // namespace
