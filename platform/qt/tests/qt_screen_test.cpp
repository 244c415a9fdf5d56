/*
 * Compares QtScreen with Qt's primary screen through the ProgramScreen global, then swaps in a
 * FixedScreen to show that callers see whichever screen was set last.
 */
#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(QtScreen, TellsThePrimaryScreensSizeAndDepth)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    QtScreen screen;
    SetProgramScreen(&screen);
    EXPECT_EQ(ProgramScreen().Width(), primary->geometry().width());
    EXPECT_EQ(ProgramScreen().Height(), primary->geometry().height());
    EXPECT_EQ(ProgramScreen().ColourDepth(), primary->depth());
    EXPECT_GT(ProgramScreen().Width(), 0);

    FixedScreen small(640, 480, 8);   // what a test of the display check injects
    SetProgramScreen(&small);
    EXPECT_EQ(ProgramScreen().Width(), 640);
    EXPECT_EQ(ProgramScreen().ColourDepth(), 8);
    // Both screens are locals, so the global pointer must let go before they are destroyed.
    SetProgramScreen(nullptr);
}

}  // namespace
}  // namespace platform
