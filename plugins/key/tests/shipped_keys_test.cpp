// The key file the build ships beside the desktop character: it reads whole,
// turns the size and speed keys on, and binds the character's tricks, each
// to an entry of the character's own motion file.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/runtime/tests/recording_character.h"
#include "platform/core/messages.h"
#include "plugins/key/key_file.h"

namespace {

const std::filesystem::path kCharacter = std::filesystem::path(COZUMO_GAME_DIR) / "sl";

TEST(ShippedKeysTest, TheTricksAreBoundToTheCharactersEntries)
{
    const KeyFileResult keys = ReadKeyFile(kCharacter / "data" / "key.zqc");
    ASSERT_TRUE(keys.ok) << keys.message;
    EXPECT_TRUE(keys.message.empty()) << keys.message;
    EXPECT_TRUE(keys.keys.sizeKeys);
    EXPECT_TRUE(keys.keys.speedKeys);

    platform::RecordingMessages messages;
    platform::SetProgramMessages(&messages);
    Desktop() = DesktopState{};
    const Definition definition = ReadDefinition(kCharacter / "pip.zrd");
    CResourceLibrary library;
    RecordingCharacter character;
    CMotionController controller;
    ASSERT_TRUE(library.Load(definition));
    ASSERT_TRUE(controller.Load(definition, library, character));
    platform::SetProgramMessages(nullptr);

    const std::set<std::string> builtIns{std::string(kActionSizeLarge), std::string(kActionSizeMiddle),
                                         std::string(kActionSizeSmall), std::string(kActionFaster),
                                         std::string(kActionNormalSpeed), std::string(kActionSlower),
                                         std::string(kActionQuit)};
    std::set<std::string> bound;
    for (const auto& [code, binding] : keys.keys.bindings) {
        if (builtIns.count(binding.action)) continue;
        EXPECT_NE(controller.FindEntry(binding.action), nullptr) << binding.action;
        bound.insert(binding.action);
    }
    EXPECT_EQ(bound, (std::set<std::string>{"acGR", "acRR", "acRS"}));
    EXPECT_TRUE(messages.Log().empty());
}

}  // namespace
