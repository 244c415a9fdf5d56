#include "platform/qt/idle_pump.h"

#include <cerrno>

#include <QEventLoop>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/core/processes.h"
#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(IdlePump, StepsOnlyAtTheTopLevel)
{
    int steps = 0;
    IdlePump pump(milliseconds(45), [&] { ++steps; });
    EXPECT_EQ(pump.Interval(), milliseconds(45));
    pump.Pulse();
    EXPECT_EQ(steps, 1);
    {
        ModalScope dialog;
        pump.Pulse();
    }
    EXPECT_EQ(steps, 1);
    pump.Pulse();
    EXPECT_EQ(steps, 2);
}

TEST(IdlePump, NeverStepsInsideItself)
{
    int steps = 0;
    IdlePump* self = nullptr;
    IdlePump pump(milliseconds(45), [&] {
        ++steps;
        self->Pulse();   // a step that ends up pumping again
    });
    self = &pump;
    pump.Pulse();
    EXPECT_EQ(steps, 1);
}

// The real event loop with a period of 0 ms, so no clock is waited on: the
// third step opens a dialog's loop that runs several passes of its own; no
// step runs inside it, and the pump goes on once it has closed.
TEST(IdlePump, SkipsNestedLoopsOfTheRealEventLoop)
{
    QEventLoop mainLoop;
    int steps = 0;
    int stepsInsideDialog = 0;
    bool inDialog = false;
    IdlePump pump(milliseconds(0), [&] {
        if (inDialog) ++stepsInsideDialog;
        if (++steps == 3) {
            QEventLoop dialogLoop;
            int passes = 0;
            QTimer passCounter;
            passCounter.setInterval(0);
            QObject::connect(&passCounter, &QTimer::timeout, &dialogLoop, [&] {
                if (++passes == 20) dialogLoop.quit();
            });
            passCounter.start();
            inDialog = true;
            ModalScope::Exec(dialogLoop);
            inDialog = false;
        }
        if (steps == 5) mainLoop.quit();
    });
    pump.Start();
    mainLoop.exec();
    pump.Stop();
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(stepsInsideDialog, 0);
}

TEST(IdlePump, ALoopNotRunThroughAScopeStillCountsAsNested)
{
    QEventLoop mainLoop;
    int steps = 0;
    IdlePump pump(milliseconds(0), [&] { ++steps; });
    QTimer::singleShot(0, &mainLoop, [&] {
        QEventLoop inner;   // say, a drag's own loop
        QTimer::singleShot(0, &inner, [&] {
            pump.Pulse();
            inner.quit();
        });
        inner.exec();
        mainLoop.quit();
    });
    mainLoop.exec();
    EXPECT_EQ(steps, 0);
    pump.Pulse();   // no loop at all: a test pulsing by hand
    EXPECT_EQ(steps, 1);
}

TEST(IdlePump, PacedPumpWaitsWhatEachStepAsks)
{
    std::vector<milliseconds> delays = {milliseconds(60), milliseconds(0), milliseconds(-5), milliseconds(23)};
    std::size_t step = 0;
    IdlePump pump([&] { return delays[step++]; });
    pump.Start();
    EXPECT_EQ(pump.Interval(), milliseconds(0));   // the first step comes at once
    pump.Pulse();
    EXPECT_EQ(pump.Interval(), milliseconds(60));
    pump.Pulse();
    EXPECT_EQ(pump.Interval(), milliseconds(0));
    pump.Pulse();
    EXPECT_EQ(pump.Interval(), milliseconds(0));   // never a negative wait
    {
        ModalScope dialog;
        pump.Pulse();   // no step; it looks again later, not at every pass
        EXPECT_EQ(step, 3u);
        EXPECT_GE(pump.Interval(), milliseconds(50));
    }
    pump.Pulse();
    EXPECT_EQ(step, 4u);
    EXPECT_EQ(pump.Interval(), milliseconds(23));
    EXPECT_TRUE(pump.Armed());
    pump.Stop();
    EXPECT_FALSE(pump.Armed());
}

TEST(IdlePump, AStoppedPacedPumpIsNotArmedAgainByItsStep)
{
    IdlePump* self = nullptr;
    IdlePump pump([&] {
        self->Stop();   // the program closes during its step
        return milliseconds(40);
    });
    self = &pump;
    pump.Start();
    pump.Pulse();
    EXPECT_FALSE(pump.Armed());
}

TEST(IdlePump, EachPassReapsEndedPrograms)
{
    SystemProcesses processes;
    ASSERT_TRUE(processes.StartDetached("/usr/bin/true", {}, ""));
    IdlePump pump(milliseconds(45), [] {});
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0);   // it has ended, not yet collected
    pump.Pulse();
    EXPECT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT), -1);   // nothing left, not even a zombie
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(ReapEndedChildren(), 0u);
}

}  // namespace
}  // namespace platform
