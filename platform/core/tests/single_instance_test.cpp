/*
 * Checks which runtime folder is chosen, how lock names become file names, and that a name has one
 * holder at a time. The fixture points the environment at empty folders, so locks of a running
 * program can't interfere.
 */
#include "platform/core/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/clock.h"
#include "platform/core/runtime_folder.h"
#include "runtime_folder_fixture.h"

namespace platform {
namespace {

TEST_F(RuntimeFolderTest, UsesOnlyAPrivateFolder)
{
    EXPECT_EQ(RuntimeFolder(), m_runtime.Path());

    ::chmod(m_runtime.Path().c_str(), 0755);   // open to others: not used
    // The fallback lies under TMPDIR and carries the user id, which keeps users of a shared folder
    // apart.
    const std::filesystem::path own = m_tmp / ("cozumo-" + std::to_string(::getuid()));
    EXPECT_EQ(RuntimeFolder(), own);
    struct stat info {};
    ASSERT_EQ(::stat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ::chmod(own.c_str(), 0777);   // someone loosened ours: refused, not repaired
    EXPECT_FALSE(RuntimeFolder());
}

TEST(SafeFileName, KeepsNamesInOneFolder)
{
    EXPECT_EQ(SafeFileName("ZRIdentificationMutex"), "ZRIdentificationMutex");
    // The leading dot, both slashes and the space each become an underscore; the second dot may
    // stay.
    EXPECT_EQ(SafeFileName("../x/y z"), "_._x_y_z");
}

TEST_F(RuntimeFolderTest, OnlyOneHolderAtATime)
{
    TestClock clock;
    SetProgramClock(&clock);
    {
        SingleInstance first("ZRIdentificationMutex");
        ASSERT_TRUE(first.Held());
        EXPECT_TRUE(std::filesystem::exists(m_runtime / "ZRIdentificationMutex.lock"));

        // The lock excludes a second holder even within the same process.
        SingleInstance second("ZRIdentificationMutex", 100);
        EXPECT_FALSE(second.Held());
        EXPECT_EQ(clock.SleptMilliseconds(), 100u);   // waited on the program clock, not the wall

        SingleInstance other("SomethingElse");
        EXPECT_TRUE(other.Held());
    }
    // The first holder released the name at the closing brace.
    SingleInstance again("ZRIdentificationMutex");
    EXPECT_TRUE(again.Held());
}

}  // namespace
}  // namespace platform
