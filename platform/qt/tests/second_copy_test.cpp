// The game's start-up as a second copy sees it: the lock is taken, so it
// asks the running copy's window to come forward.

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/core/program_names.h"
#include "platform/core/single_instance.h"
#include "platform/core/tests/runtime_folder_fixture.h"
#include "platform/qt/bring_to_front.h"
#include "platform/qt/window_channel_listener.h"

namespace platform {
namespace {

using SecondCopyTest = RuntimeFolderTest;

TEST_F(SecondCopyTest, BringsTheRunningCopyForward)
{
    TestClock clock;
    SetProgramClock(&clock);
    QWidget frame;
    frame.showMinimized();
    SingleInstance running(kGameInstanceLock, 100);
    ASSERT_TRUE(running.Held());
    WindowChannelListener raise(kGameWindowTitle, {{WindowCommand::Raise, [&] { BringToFront(frame); }}});

    SingleInstance second(kGameInstanceLock, 100);
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(WindowChannel::SendRaise(kGameWindowTitle));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_FALSE(frame.isMinimized());
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(SecondCopyTest, ACopyThatHoldsTheLockWithoutAWindowIsNotFound)
{
    SingleInstance starting(kGameInstanceLock);   // still starting up: no window yet
    SingleInstance second(kGameInstanceLock);
    EXPECT_FALSE(second.Held());
    EXPECT_FALSE(WindowChannel::SendRaise(kGameWindowTitle));   // the game then shows 2206
}

}  // namespace
}  // namespace platform
