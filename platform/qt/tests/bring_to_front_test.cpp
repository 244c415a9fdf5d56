/*
 * Checks that BringToFront restores a minimised window and also shows one that was never shown,
 * leaving both visible.
 */
#include "platform/qt/bring_to_front.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BringToFront, ShowsAndRestoresAMinimisedWindow)
{
    QWidget frame;
    frame.showMinimized();
    ASSERT_TRUE(frame.isMinimized());
    BringToFront(frame);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.isMinimized());

    // Never shown, so hidden rather than minimised.
    QWidget hidden;
    BringToFront(hidden);
    EXPECT_TRUE(hidden.isVisible());
}

}  // namespace
}  // namespace platform
