// The screen-saver watcher on a test clock: the time-out, input restarting
// it, the saver's start (once, through the process seam, with a fixed
// argument list), changed settings, and a watch that cannot run.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "desktop/runtime/screen_saver_watcher.h"
#include "platform/core/clock.h"
#include "platform/core/idle_source.h"
#include "platform/core/processes.h"

namespace {

const std::filesystem::path kTool = "/usr/bin/xdg-screensaver";

class ScreenSaverWatcherTest : public ::testing::Test {
protected:
    explicit ScreenSaverWatcherTest(std::uint32_t startMs = 5000) : m_clock(0) { m_clock.SetMilliseconds(startMs); }

    // Polls once a second, as the shell does, up to `seconds` from now.
    void RunSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            m_clock.Advance(1000);
            m_watcher.Poll();
        }
    }
    std::size_t Starts() const { return m_processes.Log().size(); }

    platform::TestClock m_clock;
    platform::ScriptedIdleSource m_idle{m_clock};
    platform::RecordingProcesses m_processes;
    CScreenSaverWatcher m_watcher{m_idle, m_clock, m_processes};
};

TEST_F(ScreenSaverWatcherTest, TheTimeOutStartsTheSaverOnceAndInputArmsItAgain)
{
    m_idle.SetTimeoutSeconds(60);
    ASSERT_TRUE(m_watcher.Start(kTool));
    RunSeconds(59);
    EXPECT_EQ(Starts(), 0u);
    RunSeconds(1);
    ASSERT_EQ(Starts(), 1u);
    const platform::RecordingProcesses::Started& started = m_processes.Log().front();
    EXPECT_EQ(started.program, kTool);
    EXPECT_EQ(started.arguments, std::vector<std::string>{"activate"});
    EXPECT_FALSE(m_watcher.IsRunning());
    // No input for a long while: the saver is not started again.
    RunSeconds(600);
    EXPECT_EQ(Starts(), 1u);
    // Input runs the full time-out again from that moment.
    m_idle.Input();
    RunSeconds(1);
    EXPECT_TRUE(m_watcher.IsRunning());
    RunSeconds(58);
    EXPECT_EQ(Starts(), 1u);
    RunSeconds(1);
    EXPECT_EQ(Starts(), 2u);
}

TEST_F(ScreenSaverWatcherTest, WhenTheSaverStarts)
{
    struct Step {
        int atSecond;                 // seconds after the watch's start
        std::function<void(platform::ScriptedIdleSource&)> change;
    };
    struct Case {
        const char* what;
        int timeout;
        std::vector<Step> steps;
        int runSeconds;
        std::vector<int> startsAt;    // the seconds at which the saver started
    };
    const auto input = [](platform::ScriptedIdleSource& idle) { idle.Input(); };
    const auto timeoutOf = [](int seconds) { return [seconds](platform::ScriptedIdleSource& idle) { idle.SetTimeoutSeconds(seconds); }; };
    const Case cases[] = {
        {"input restarts the time-out", 60, {{30, input}, {80, input}}, 200, {140}},
        {"screen saving off: never", 0, {}, 300, {}},
        {"switched on later: counted from the last input", 0, {{100, timeoutOf(60)}}, 300, {100}},
        {"a shorter time-out counts at once", 600, {{100, timeoutOf(60)}}, 300, {100}},
        {"a longer one before the old one ran out", 60, {{50, timeoutOf(120)}}, 300, {120}},
        {"switched off while running, on again", 60, {{30, timeoutOf(0)}, {90, timeoutOf(60)}}, 300, {90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TestClock clock(0);
        platform::ScriptedIdleSource idle(clock);
        idle.SetTimeoutSeconds(c.timeout);
        platform::RecordingProcesses processes;
        CScreenSaverWatcher watcher(idle, clock, processes);
        ASSERT_TRUE(watcher.Start(kTool));
        std::vector<int> startsAt;
        for (int second = 1; second <= c.runSeconds; ++second) {
            clock.Advance(1000);
            for (const Step& step : c.steps)
                if (step.atSecond == second) step.change(idle);
            const std::size_t before = processes.Log().size();
            watcher.Poll();
            if (processes.Log().size() > before) startsAt.push_back(second);
        }
        EXPECT_EQ(startsAt, c.startsAt);
    }
}

TEST(ScreenSaverWatcherIdleTest, IdleTimeBeforeTheWatchDoesNotCount)
{
    // The user has been away that long when the character starts; beyond
    // 2^31 ms a comparison of wrapping stamps would take it for new input.
    for (const std::uint32_t awayMs : {3'600'000u, 30u * 24 * 3'600'000u}) {
        SCOPED_TRACE(awayMs);
        platform::TestClock clock(0);
        platform::ScriptedIdleSource idle(clock);
        idle.SetTimeoutSeconds(60);
        platform::RecordingProcesses processes;
        CScreenSaverWatcher watcher(idle, clock, processes);
        clock.Advance(awayMs);
        ASSERT_TRUE(watcher.Start(kTool));
        std::vector<std::uint32_t> startsAt;
        for (std::uint32_t second = 1; second <= 900; ++second) {
            clock.Advance(1000);
            const std::size_t before = processes.Log().size();
            watcher.Poll();
            if (processes.Log().size() > before) startsAt.push_back(second);
        }
        EXPECT_EQ(startsAt, std::vector<std::uint32_t>{60});
    }
}

class WrappingClockTest : public ScreenSaverWatcherTest {
protected:
    WrappingClockTest() : ScreenSaverWatcherTest(0xFFFFFFFFu - 30'000u) {}
};

TEST_F(WrappingClockTest, TheTimeOutRunsAcrossTheCountersWrap)
{
    m_idle.Input();
    m_idle.SetTimeoutSeconds(60);
    ASSERT_TRUE(m_watcher.Start(kTool));
    RunSeconds(20);
    m_idle.Input();  // just before the wrap
    RunSeconds(59);
    EXPECT_EQ(Starts(), 0u);
    RunSeconds(1);
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(ScreenSaverWatcherTest, AWatchThatCannotRunStaysOff)
{
    m_idle.SetTimeoutSeconds(1);
    EXPECT_FALSE(m_watcher.Start(std::nullopt)) << "no tool to start the saver with";
    RunSeconds(5);
    m_idle.SetAvailable(false);
    EXPECT_FALSE(m_watcher.Start(kTool)) << "the display server cannot tell the idle time";
    EXPECT_FALSE(m_watcher.IsStarted());
    RunSeconds(5);
    EXPECT_EQ(Starts(), 0u);
    // A source that goes away while watching: nothing is started on a guess.
    m_idle.SetAvailable(true);
    ASSERT_TRUE(m_watcher.Start(kTool));
    m_idle.SetAvailable(false);
    RunSeconds(5);
    EXPECT_EQ(Starts(), 0u);
    // Stopped: nothing more, whatever the time.
    m_idle.SetAvailable(true);
    m_watcher.Stop();
    RunSeconds(5);
    EXPECT_EQ(Starts(), 0u);
}

TEST_F(ScreenSaverWatcherTest, AToolThatFailsToStartIsNotRetriedEverySecond)
{
    m_processes.SetResult(false);
    m_idle.SetTimeoutSeconds(10);
    ASSERT_TRUE(m_watcher.Start(kTool));
    RunSeconds(60);
    EXPECT_EQ(Starts(), 1u);
}

}  // namespace
