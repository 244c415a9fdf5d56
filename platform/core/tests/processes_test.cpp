#include "platform/core/processes.h"

#include <cstdio>

#include <cerrno>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_folder.h"

namespace platform {
namespace {

// Starts a program with our standard output going into a pipe, and returns
// everything it wrote; reading ends when the program has ended.
std::string OutputOf(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder, bool* started)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    std::fflush(stdout);
    int savedStdout = ::dup(1);
    ::dup2(pipeFds[1], 1);
    SystemProcesses processes;
    *started = processes.StartDetached(program, arguments, folder);
    ::dup2(savedStdout, 1);
    ::close(savedStdout);
    ::close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    return output;
}

TEST(SystemProcesses, PassesArgumentsAsTheyStand)
{
    bool started = false;
    std::string output =
        OutputOf("/usr/bin/printf", {"%s\n", "two words", "semi;colon", "$(touch nope)", "*"}, "", &started);
    EXPECT_TRUE(started);
    EXPECT_EQ(output, "two words\nsemi;colon\n$(touch nope)\n*\n");
}

TEST(SystemProcesses, RunsInTheWorkingFolder)
{
    TempFolder folder;
    bool started = false;
    EXPECT_EQ(OutputOf("/usr/bin/pwd", {}, folder.Path(), &started), folder.Path().string() + "\n");
    EXPECT_TRUE(started);
}

TEST(SystemProcesses, ReportsWhatCannotStart)
{
    TempFolder folder;
    SystemProcesses processes;
    EXPECT_FALSE(processes.StartDetached(folder / "missing", {}, ""));
    EXPECT_FALSE(processes.StartDetached("printf", {"x"}, ""));   // no search along PATH
    EXPECT_FALSE(processes.StartDetached("/usr/bin/true", {}, folder / "missing"));
}

TEST(SystemProcesses, ReapsEndedProgramsWithoutWaiting)
{
    SystemProcesses processes;
    ASSERT_TRUE(processes.StartDetached("/usr/bin/true", {}, ""));
    ASSERT_TRUE(processes.StartDetached("/usr/bin/true", {}, ""));
    // Block until a child has ended without collecting it, then let the
    // reaper collect it; until every started program is collected.
    while (ReapEndedChildren() > 0) {
        siginfo_t info{};
        ASSERT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);   // no child left, not even a zombie
    EXPECT_EQ(errno, ECHILD);
}

TEST(RecordingProcesses, LogsStartsAndAnswersAsSet)
{
    RecordingProcesses recorder;
    SetProgramProcesses(&recorder);
    EXPECT_TRUE(ProgramProcesses().StartDetached("/game/sl/pip", {"a"}, "/game/sl"));
    recorder.SetResult(false);
    EXPECT_FALSE(ProgramProcesses().StartDetached("/game/sl/pip", {}, "/game/sl"));
    SetProgramProcesses(nullptr);
    ASSERT_EQ(recorder.Log().size(), 2u);
    EXPECT_EQ(recorder.Log()[0].program, "/game/sl/pip");
    EXPECT_EQ(recorder.Log()[0].arguments, std::vector<std::string>{"a"});
    EXPECT_EQ(recorder.Log()[0].workingFolder, "/game/sl");
}

}  // namespace
}  // namespace platform
