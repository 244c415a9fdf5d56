/*
 * Exercises TrayIcon where a desktop tray may be absent. Clicks are made by calling LeftClick and
 * RightClick directly, so the handlers and the menu can be tested without a real icon. The menu
 * test blocks in RightClick and is answered by a timer queued beforehand.
 */
#include "platform/qt/tray_icon.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

TEST(TrayIcon, WithoutATrayEverythingIsQuietlyDone)
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
    TrayIcon tray;
    EXPECT_FALSE(tray.Available());
    QMenu menu;
    tray.SetIcon(QIcon());
    tray.SetToolTip("Pelliwink");
    tray.SetMenu(&menu);
    tray.Show();
    tray.Hide();
}

TEST(TrayIcon, ClicksGoToTheProgramsHandlers)
{
    TrayIcon tray;
    int left = 0;
    QPoint right;
    tray.OnLeftClick([&] { ++left; });
    tray.OnRightClick([&](QPoint cursor) { right = cursor; });
    tray.LeftClick();
    tray.RightClick(QPoint(1000, 740));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, QPoint(1000, 740));
}

// The comparison is between the cursor's own x and y, not with the screen's size. At (301, 300) a
// menu 120 wide opens at 301 - 120 = 181, while at (300, 300) it stays at the cursor.
TEST(TrayIcon, MenuOpensLeftOfTheCursorWhenItsXIsGreaterThanItsY)
{
    const QSize menu(120, 60);
    struct Case {
        QPoint cursor;
        QPoint corner;
    };
    const Case cases[] = {
        {{1000, 740}, {880, 740}},   // bottom right of a landscape screen
        {{30, 740}, {30, 740}},
        {{300, 300}, {300, 300}},    // x not greater than y
        {{301, 300}, {181, 300}},
    };
    for (const Case& c : cases) EXPECT_EQ(TrayIcon::PopUpCorner(c.cursor, menu), c.corner) << c.cursor.x();
}

TEST(TrayIcon, RightClickPopsTheMenuUpThroughAModalScope)
{
    TrayIcon tray;
    QMenu menu;
    QAction* exit = menu.addAction("Exit");
    int depth = -1;
    bool chosen = false;
    QObject::connect(exit, &QAction::triggered, [&] { chosen = true; });
    tray.SetMenu(&menu);
    // RightClick returns only when the menu closes, so this runs inside the menu's loop.
    // Triggering the action from code does not close the menu, hence the explicit close.
    QTimer::singleShot(0, [&] {
        depth = ModalScope::Depth();
        exit->trigger();
        menu.close();
    });
    // No right-click handler is set, so the click falls through to the menu.
    tray.RightClick(QPoint(10, 20));
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(ModalScope::Depth(), 0);
}

}  // namespace
}  // namespace platform
