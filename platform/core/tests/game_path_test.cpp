/*
 * Checks how GamePath turns paths written with backslashes into real ones. A relative path goes
 * under the program folder, or under a base given by the caller, and loses an .exe ending; an
 * absolute path outside the program's rooms folder stands as it is. Once a player data folder is
 * set, it takes over everything below rooms. Both folders are settings of the whole program, so
 * tests have to undo what they change.
 */
#include "platform/core/game_path.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Swaps in an invented program folder and puts the real one back afterwards; GamePathDefault looks
// for the test program there and would fail otherwise.
class GamePathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = GamePath::ProgramFolder();
        GamePath::SetProgramFolder("/games/Cozumo");
    }
    void TearDown() override { GamePath::SetProgramFolder(m_saved); }
    std::filesystem::path m_saved;
};

TEST_F(GamePathTest, MapsSystemPathsToTheLayout)
{
    struct Case {
        const char* system;
        const char* mapped;
    };
    // The ending .exe goes in either letter case while the rest of the name keeps its own. A name
    // that is nothing but ".exe" stays, since dropping it would leave no name.
    const Case cases[] = {
        {".\\dat\\x.qd", "/games/Cozumo/dat/x.qd"},
        {".\\sl\\pip.exe", "/games/Cozumo/sl/pip"},
        {".\\sl\\PIP.EXE", "/games/Cozumo/sl/PIP"},
        {"rooms\\a\\hamster.dat", "/games/Cozumo/rooms/a/hamster.dat"},
        {".\\rooms\\a\\", "/games/Cozumo/rooms/a"},
        {".\\3d\\action\\Walk.TRA", "/games/Cozumo/3d/action/Walk.TRA"},
        {"sound/se/se01.wav", "/games/Cozumo/sound/se/se01.wav"},
        {"/home/me/hamster.pip", "/home/me/hamster.pip"},
        {".exe", "/games/Cozumo/.exe"},
    };
    for (const Case& c : cases) EXPECT_EQ(GamePath::Resolve(c.system), std::filesystem::path(c.mapped)) << c.system;
}

TEST_F(GamePathTest, ResolvesAgainstAGivenBaseFolder)
{
    const std::filesystem::path base = "/games/Cozumo/sl";
    EXPECT_EQ(GamePath::Resolve("data\\figure.t", base), "/games/Cozumo/sl/data/figure.t");
    // sl/data/.. folds back to sl, and key.exe then becomes key.
    EXPECT_EQ(GamePath::Resolve(".\\data\\..\\key.exe", base), "/games/Cozumo/sl/key");
    EXPECT_EQ(GamePath::Resolve("/abs/x.wav", base), "/abs/x.wav");
    // A relative base stays relative; it is not joined to the program folder.
    EXPECT_EQ(GamePath::Resolve("sound\\a.wav", "relative/base"), "relative/base/sound/a.wav");
    EXPECT_EQ(GamePath::Resolve(".\\dat\\x.qd"), GamePath::Resolve(".\\dat\\x.qd", GamePath::ProgramFolder()));
}

TEST_F(GamePathTest, ThePlayersDataCanLiveInAFolderOfItsOwn)
{
    EXPECT_EQ(GamePath::PlayerDataFolder(), GamePath::ProgramFolder());
    GamePath::SetPlayerDataFolder("/home/me/.local/share/Cozumo");
    EXPECT_EQ(GamePath::Resolve(".\\rooms\\Carivo.ini"), "/home/me/.local/share/Cozumo/rooms/Carivo.ini");
    EXPECT_EQ(GamePath::Resolve("rooms\\a\\hamster.dat"), "/home/me/.local/share/Cozumo/rooms/a/hamster.dat");
    EXPECT_EQ(GamePath::Resolve(".\\rooms\\"), "/home/me/.local/share/Cozumo/rooms");
    // Even an absolute path is moved if it lies in the program's own rooms folder.
    EXPECT_EQ(GamePath::Resolve("/games/Cozumo/rooms/b"), "/home/me/.local/share/Cozumo/rooms/b");
    // Everything else stays in the program's folder.
    EXPECT_EQ(GamePath::Resolve(".\\dat\\init.qd"), "/games/Cozumo/dat/init.qd");
    // The whole folder name has to match, not just its first letters.
    EXPECT_EQ(GamePath::Resolve(".\\roomservice\\x"), "/games/Cozumo/roomservice/x");
    // The dots are folded before the rooms check, so this path counts as one in sl.
    EXPECT_EQ(GamePath::Resolve(".\\rooms\\..\\sl\\pip.exe"), "/games/Cozumo/sl/pip");
    // Giving a base switches the redirection off, even when it equals the program folder.
    EXPECT_EQ(GamePath::Resolve("rooms\\a", "/games/Cozumo"), "/games/Cozumo/rooms/a");
    EXPECT_EQ(GamePath::PlayerDataFolder(), "/home/me/.local/share/Cozumo");
    // An empty path returns the player's data to the program folder.
    GamePath::SetPlayerDataFolder({});
    EXPECT_EQ(GamePath::Resolve(".\\rooms\\Carivo.ini"), "/games/Cozumo/rooms/Carivo.ini");
}

TEST(GamePathDefault, IsTheFolderOfTheRunningProgram)
{
    EXPECT_TRUE(std::filesystem::exists(GamePath::ProgramFolder() / "platform_core_tests"));
}

}  // namespace
}  // namespace platform
