/*
 * Checks file type registration against a temp data folder, with a recorder in place of real
 * processes, so no update tool is run. The later tests cover the two lookups it relies on: the
 * user's data folder and a program on PATH. Both read environment variables, which the tests set
 * for a limited scope.
 */
#include "platform/core/file_type_registration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/processes.h"
#include "platform/core/user_data_folder.h"
#include "scoped_environment.h"
#include "temp_folder.h"

namespace platform {
namespace {

const FileType kHamster{"application/x-cozumo-hamster", "Cozumo hamster", "*.pip"};

// A temp data folder, a PATH of the test's own and a process recorder.
class FileTypeRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { SetProgramProcesses(&m_processes); }
    // Uninstalls the recorder before it is destroyed with the fixture, so that no later test
    // reaches it through the program-wide pointer.
    void TearDown() override { SetProgramProcesses(nullptr); }

    // Puts an executable update-mime-database on the test's PATH.
    std::filesystem::path InstallUpdateTool()
    {
        const std::filesystem::path tool = m_bin / "update-mime-database";
        // The content does not matter, since the recorder takes the call; the file must only exist
        // and be executable.
        WriteText(tool, "#!/bin/sh\n");
        ::chmod(tool.c_str(), 0755);
        return tool;
    }

    TempFolder m_data;
    TempFolder m_bin;
    RecordingProcesses m_processes;

private:
    // These two must be declared after the folders, because members are built in order of
    // declaration and the values come from m_data and m_bin.
    ScopedEnvironment m_xdg{"XDG_DATA_HOME", m_data.Path().c_str()};
    // The relative entry comes first, so each lookup has to get past it to reach the test's own
    // folder.
    ScopedEnvironment m_path{"PATH", ("relative:" + m_bin.Path().string()).c_str()};
};

TEST_F(FileTypeRegistrationTest, WritesThePackageAndIconsAndUpdatesTheDatabaseOnce)
{
    const std::filesystem::path tool = InstallUpdateTool();
    ASSERT_TRUE(RegisterFileType(kHamster, {{16, "png16"}, {48, "png48"}}));

    // The '/' of the type name becomes '-' in file and icon names, while the mime-type element
    // keeps the name as given.
    const std::string package = ReadText(m_data / "mime/packages/application-x-cozumo-hamster.xml");
    EXPECT_NE(package.find("<mime-type type=\"application/x-cozumo-hamster\">"), std::string::npos);
    EXPECT_NE(package.find("<glob pattern=\"*.pip\"/>"), std::string::npos);
    EXPECT_NE(package.find("<icon name=\"application-x-cozumo-hamster\"/>"), std::string::npos);
    EXPECT_NE(package.find("<comment>Cozumo hamster</comment>"), std::string::npos);
    EXPECT_EQ(ReadText(m_data / "icons/hicolor/16x16/mimetypes/application-x-cozumo-hamster.png"), "png16");
    EXPECT_EQ(ReadText(m_data / "icons/hicolor/48x48/mimetypes/application-x-cozumo-hamster.png"), "png48");
    ASSERT_EQ(m_processes.Log().size(), 1u);
    EXPECT_EQ(m_processes.Log()[0].program, tool);
    // The tool is given the mime folder, not the packages folder below it.
    EXPECT_EQ(m_processes.Log()[0].arguments, std::vector<std::string>{(m_data / "mime").string()});

    // The next start finds everything in place and runs nothing.
    EXPECT_TRUE(RegisterFileType(kHamster, {{16, "png16"}, {48, "png48"}}));
    // Still one entry, so the second call with the same content did not run the tool again.
    EXPECT_EQ(m_processes.Log().size(), 1u);
}

TEST_F(FileTypeRegistrationTest, WithoutTheUpdateToolTheFilesStillGoInPlace)
{
    // No tool was installed in this test, so the PATH search finds nothing, and registration must
    // succeed all the same.
    ASSERT_TRUE(RegisterFileType(kHamster, {{48, "png48"}}));
    EXPECT_TRUE(std::filesystem::exists(m_data / "mime/packages/application-x-cozumo-hamster.xml"));
    EXPECT_TRUE(m_processes.Log().empty());
}

TEST_F(FileTypeRegistrationTest, TextIsEscapedForXml)
{
    // Covers '<', '>', '&' and the double quote, in the plain comment and in a translated one.
    RegisterFileType({"application/x-a", "<b> & \"c\"", "*.a", {{"zh_TW", "<甲> & 乙"}}}, {});
    const std::string package = ReadText(m_data / "mime/packages/application-x-a.xml");
    EXPECT_NE(package.find("<comment>&lt;b&gt; &amp; &quot;c&quot;</comment>"), std::string::npos);
    EXPECT_NE(package.find("<comment xml:lang=\"zh_TW\">&lt;甲&gt; &amp; 乙</comment>"), std::string::npos);
}

TEST_F(FileTypeRegistrationTest, FailuresAreReportedAndHarmNothing)
{
    // A plain file called "mime" blocks the creation of the folder, which forces a failure without
    // touching permissions.
    WriteText(m_data / "mime", "a file where the folder should be");
    EXPECT_FALSE(RegisterFileType(kHamster, {{48, "png48"}}));
    EXPECT_EQ(ReadText(m_data / "mime"), "a file where the folder should be");
    EXPECT_TRUE(m_processes.Log().empty());
}

TEST(UserDataFolder, FollowsTheDesktopsRule)
{
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "/data/here");
        EXPECT_EQ(UserDataFolder(), "/data/here");
    }
    ScopedEnvironment home("HOME", "/home/me");
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to .local/share under
    // HOME.
    for (const char* unusable : {"", "relative/path"}) {
        ScopedEnvironment xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(UserDataFolder(), "/home/me/.local/share") << unusable;
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "/home/me/.local/share");
    // XDG_DATA_HOME is still unset here, so with HOME gone too there is nothing to build a path
    // from.
    ScopedEnvironment noHome("HOME", nullptr);
    EXPECT_FALSE(UserDataFolder());
}

TEST(FindProgramOnPath, FindsExecutablesInAbsoluteFoldersOnly)
{
    TempFolder bin;
    WriteText(bin / "tool", "#!/bin/sh\n");
    WriteText(bin / "plain", "not executable");
    ::chmod((bin / "tool").c_str(), 0755);
    // Folders usually carry execute permission too, so that bit alone must not make one count as a
    // program.
    std::filesystem::create_directory(bin / "folder");
    ScopedEnvironment path("PATH", (".:" + bin.Path().string()).c_str());
    EXPECT_EQ(FindProgramOnPath("tool"), bin / "tool");
    EXPECT_FALSE(FindProgramOnPath("plain"));
    EXPECT_FALSE(FindProgramOnPath("folder"));
    EXPECT_FALSE(FindProgramOnPath("missing"));
    EXPECT_FALSE(FindProgramOnPath("../tool"));
    EXPECT_FALSE(FindProgramOnPath(""));
}

}  // namespace
}  // namespace platform
