#include "platform/core/single_instance.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/clock.h"
#include "platform/core/runtime_folder.h"
#include "temp_folder.h"

namespace platform {
namespace {

// Points XDG_RUNTIME_DIR and TMPDIR at folders of the test, and puts them back.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Save("XDG_RUNTIME_DIR", m_savedXdg);
        Save("TMPDIR", m_savedTmp);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.Path().c_str(), 1);
        ::setenv("TMPDIR", m_tmp.Path().c_str(), 1);
    }
    void TearDown() override
    {
        Restore("XDG_RUNTIME_DIR", m_savedXdg);
        Restore("TMPDIR", m_savedTmp);
        SetProgramClock(nullptr);
    }

    TempFolder m_runtime;
    TempFolder m_tmp;

private:
    static void Save(const char* name, std::optional<std::string>& saved)
    {
        if (const char* value = std::getenv(name)) saved = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& saved)
    {
        if (saved) ::setenv(name, saved->c_str(), 1);
        else ::unsetenv(name);
    }
    std::optional<std::string> m_savedXdg;
    std::optional<std::string> m_savedTmp;
};

TEST_F(RuntimeFolderTest, UsesOnlyAPrivateFolder)
{
    EXPECT_EQ(RuntimeFolder(), m_runtime.Path());

    ::chmod(m_runtime.Path().c_str(), 0755);   // open to others: not used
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

        SingleInstance second("ZRIdentificationMutex", 100);
        EXPECT_FALSE(second.Held());
        EXPECT_EQ(clock.SleptMilliseconds(), 100u);   // waited on the program clock, not the wall

        SingleInstance other("SomethingElse");
        EXPECT_TRUE(other.Held());
    }
    SingleInstance again("ZRIdentificationMutex");
    EXPECT_TRUE(again.Held());
}

}  // namespace
}  // namespace platform
