#include "platform/qt/window_channel_listener.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include "platform/core/program_names.h"
#include "platform/core/tests/runtime_folder_fixture.h"

namespace platform {
namespace {

using WindowChannelListenerTest = RuntimeFolderTest;

// Lets the event loop see the sockets and run the posted handlers.
void DeliverWaiting()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TEST_F(WindowChannelListenerTest, CloseAndRaiseReachTheirWindowsOnly)
{
    int closes = 0;
    int raises = 0;
    WindowChannelListener desktop(kDesktopWindowTitle, {{WindowCommand::Close, [&] { ++closes; }}});
    WindowChannelListener game(kGameWindowTitle, {{WindowCommand::Raise, [&] { ++raises; }}});
    ASSERT_TRUE(desktop.Listening());
    ASSERT_TRUE(game.Listening());

    EXPECT_TRUE(WindowChannel::SendClose(kDesktopWindowTitle));
    EXPECT_TRUE(WindowChannel::SendRaise(kDesktopWindowTitle));   // not a command the desktop program takes
    EXPECT_TRUE(WindowChannel::SendClose(kGameWindowTitle));      // nor one the game takes
    EXPECT_TRUE(WindowChannel::SendRaise(kGameWindowTitle));
    EXPECT_EQ(closes, 0);   // handlers run from the event loop, like posted messages
    DeliverWaiting();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(raises, 1);
}

TEST_F(WindowChannelListenerTest, AGoneListenerRunsNothingPosted)
{
    int closes = 0;
    auto desktop = std::make_unique<WindowChannelListener>(
        kDesktopWindowTitle, WindowChannelListener::Handlers{{WindowCommand::Close, [&] { ++closes; }}});
    EXPECT_TRUE(WindowChannel::SendClose(kDesktopWindowTitle));
    desktop->TakeCommands();   // posted
    desktop.reset();
    DeliverWaiting();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(WindowChannel::SendClose(kDesktopWindowTitle));
}

TEST_F(WindowChannelListenerTest, OnlyCommandsWithAHandlerAreTaken)
{
    WindowChannelListener game(kGameWindowTitle, {{WindowCommand::Raise, nullptr}});
    EXPECT_TRUE(game.Listening());
    EXPECT_TRUE(WindowChannel::SendRaise(kGameWindowTitle));
    DeliverWaiting();   // dropped, not a call of an empty handler
}

}  // namespace
}  // namespace platform
