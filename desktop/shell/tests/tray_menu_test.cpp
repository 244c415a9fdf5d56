// The tray's popup menu as Qt shows it, filled from the items: order,
// separators, the shortcut column, check marks, and each action's command.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "desktop/runtime/tray_menu_items.h"
#include "desktop/shell/tray_menu.h"
#include "platform/qt/tray_icon.h"

namespace {

// The key plug-in's owner ids, as the 16-bit values it passes.
constexpr short Owner(int id) { return static_cast<short>(id); }

struct Shown {
    QString text;
    bool separator;
    bool checked;
    unsigned commandId;
};

void ExpectMenu(const QMenu& menu, const std::vector<Shown>& expected)
{
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action.text(), expected[i].text);
        EXPECT_EQ(action.isSeparator(), expected[i].separator);
        EXPECT_EQ(action.isChecked(), expected[i].checked);
        if (!expected[i].separator) {
            EXPECT_EQ(CommandIdOf(action), expected[i].commandId);
        }
    }
}

TEST(TrayMenuTest, ShowsTheItemsAsTheyStandWhenItOpens)
{
    CTrayMenuItems items;
    items.AddDefaultMenuItems();
    QMenu menu;
    FillTrayMenu(menu, items);
    ExpectMenu(menu, {{"バージョン情報...", false, false, kCommandAbout},
                      {"", true, false, 0},
                      {"アプリケーションの終了\tCtrl+Q", false, false, kCommandExit}});

    // A plug-in's item checked after the menu was filled shows checked the
    // next time it opens; the old actions are gone.
    items.AddMenuItem("menu", Owner(0x83F6), "速い\tCtrl+F", 0);
    items.SetMenuItem("menu", Owner(0x83F6), "速い\tCtrl+F", kMenuChecked);
    FillTrayMenu(menu, items);
    ExpectMenu(menu, {{"速い\tCtrl+F", false, true, 0x8008},
                      {"", true, false, 0},
                      {"バージョン情報...", false, false, kCommandAbout},
                      {"", true, false, 0},
                      {"アプリケーションの終了\tCtrl+Q", false, false, kCommandExit}});
}

TEST(TrayMenuTest, TheChosenActionCarriesItsCommandOutOfThePopUp)
{
    CTrayMenuItems items;
    items.AddDefaultMenuItems();
    items.AddMenuItem("menu", 5, "Five", 0);
    QMenu menu;
    FillTrayMenu(menu, items);
    QAction* five = menu.actions().front();
    // The user picks it with the keyboard, as a click would.
    QTimer::singleShot(0, [&] {
        menu.setActiveAction(five);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &enter);
    });
    const QAction* chosen = platform::TrayIcon::PopUp(menu, QPoint(30, 740));
    ASSERT_EQ(chosen, five);
    std::pair<std::string, short> called;
    EXPECT_TRUE(items.OnMenuCommand(CommandIdOf(*chosen), {nullptr, nullptr, [&](const std::string& plugIn, short owner) {
                                                                called = {plugIn, owner};
                                                            }}));
    EXPECT_EQ(called, (std::pair<std::string, short>{"menu", 5}));
}

}  // namespace
