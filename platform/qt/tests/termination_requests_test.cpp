/*
 * Raises real signals in the test process and checks that the handler runs later, from the event
 * loop, and that signals raised before the loop turns are merged into one call.
 */
#include "platform/qt/termination_requests.h"

#include <csignal>

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

namespace platform {
namespace {

void DeliverWaiting()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TEST(TerminationRequests, EndingSignalsBecomeOneCallFromTheEventLoop)
{
    int requests = 0;
    {
        TerminationRequests ending([&] { ++requests; });
        ASSERT_TRUE(ending.Installed());
        // Adding 100 makes a call to the wrong handler show up in the count.
        TerminationRequests second([&] { requests += 100; });
        EXPECT_FALSE(second.Installed());   // one at a time

        std::raise(SIGTERM);
        std::raise(SIGHUP);
        EXPECT_EQ(requests, 0);   // nothing runs inside the signal handler
        DeliverWaiting();
        EXPECT_EQ(requests, 1);
        std::raise(SIGINT);
        DeliverWaiting();
        EXPECT_EQ(requests, 2);
    }
    // The earlier handling is back.
    struct sigaction current {};
    ::sigaction(SIGTERM, nullptr, &current);
    // SIG_DFL assumes that nothing else in the test program handles SIGTERM.
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace platform
