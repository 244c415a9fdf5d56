// The main frame takes the activation and the keyboard far off the screen;
// where a window manager brings it back onto the screen it shows nothing.

#include <gtest/gtest.h>

#include <QRegion>

#include "desktop/shell/main_frame.h"

namespace {

TEST(MainFrameTest, ShowsNothingWhereverItStands)
{
    CMainFrame frame([](bool) {}, [](const QString&) {});
    frame.show();
    EXPECT_EQ(frame.geometry(), QRect(8192, 8192, 256, 256));
    // A mask that is there (an empty one would show the whole window) and
    // covers none of the frame.
    EXPECT_FALSE(frame.mask().isEmpty());
    for (const QPoint& at : {QPoint(8192, 8192), QPoint(1024, 768), QPoint(0, 0)}) {
        frame.move(at);
        EXPECT_TRUE(frame.mask().intersected(frame.rect()).isEmpty()) << at.x() << "," << at.y();
    }
    EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) << "it takes the keyboard";
}

}  // namespace
