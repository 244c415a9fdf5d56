/*
 * Checks that nested modal scopes count their depth, hold the program's flag raised until the
 * outermost closes, and do the same around a real event loop. Each test registers a local flag and
 * unregisters it at its end.
 */
#include "platform/qt/modal_scope.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ModalScope, CountsDepthAndKeepsTheProgramsFlagRaisedWhileOpen)
{
    bool modalOpen = false;
    ModalScope::SetOpenFlag(&modalOpen);
    EXPECT_EQ(ModalScope::Depth(), 0);
    {
        ModalScope outer;
        EXPECT_EQ(ModalScope::Depth(), 1);
        EXPECT_TRUE(modalOpen);
        {
            ModalScope inner;
            EXPECT_EQ(ModalScope::Depth(), 2);
        }
        EXPECT_EQ(ModalScope::Depth(), 1);
        EXPECT_TRUE(modalOpen);   // the outer one is still open
    }
    EXPECT_EQ(ModalScope::Depth(), 0);
    EXPECT_FALSE(modalOpen);

    // A flag the program raised itself (a close prompt) stays raised.
    modalOpen = true;
    { ModalScope box; }
    EXPECT_TRUE(modalOpen);
    // The flag is a local variable, so a later scope must not write through its address.
    ModalScope::SetOpenFlag(nullptr);
}

TEST(ModalScope, RunsANestedLoopInsideTheScope)
{
    bool modalOpen = false;
    ModalScope::SetOpenFlag(&modalOpen);
    QEventLoop loop;
    int depthInside = -1;
    bool flagInside = false;
    // Fires only once the loop runs, so the values are read inside Exec; a depth still at -1 would
    // mean it never fired.
    QTimer::singleShot(0, &loop, [&] {
        depthInside = ModalScope::Depth();
        flagInside = modalOpen;
        loop.exit(7);
    });
    // The loop's exit code, 7, comes back through Exec.
    EXPECT_EQ(ModalScope::Exec(loop), 7);
    EXPECT_EQ(depthInside, 1);
    EXPECT_TRUE(flagInside);
    EXPECT_EQ(ModalScope::Depth(), 0);
    EXPECT_FALSE(modalOpen);
    ModalScope::SetOpenFlag(nullptr);
}

}  // namespace
}  // namespace platform
