// Qt's key events as the plug-ins' message records.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "desktop/shell/key_message.h"
#include "platform/qt/modal_scope.h"

namespace {

struct KeyCase {
    const char* what;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    PlugInMessage expected;
};

// The table covers each branch of the conversion. The keypad's 5 becomes 0x60 + 5 = 0x65, where
// the main row's 5 stays '5'. Alt gives a system message until Ctrl joins it, and F5 still yields
// a key-down record, with code 0.
TEST(KeyMessageTest, KeyEventsBecomeVirtualKeyRecords)
{
    // Key events name the keyboard they came from, which the application
    // (platform/qt/tests/qt_test_application.cpp) keeps.
    const KeyCase cases[] = {
        {"Ctrl+L", QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier, {kPlugInKeyDown, 'L', kPlugInCtrl}},
        {"a letter without modifiers", QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, {kPlugInKeyDown, 'E', 0}},
        {"a release", QEvent::KeyRelease, Qt::Key_E, Qt::ShiftModifier, {kPlugInKeyUp, 'E', kPlugInShift}},
        {"a digit", QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, {kPlugInKeyDown, '5', 0}},
        {"the keypad's digit", QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, {kPlugInKeyDown, 0x65, 0}},
        {"Alt alone: a system key", QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, {kPlugInSysKeyDown, 'A', kPlugInAlt}},
        {"Ctrl+Alt", QEvent::KeyPress, Qt::Key_A, Qt::AltModifier | Qt::ControlModifier,
         {kPlugInKeyDown, 'A', kPlugInAlt | kPlugInCtrl}},
        {"a key with no code", QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, {kPlugInKeyDown, 0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QKeyEvent event(c.type, c.key, c.modifiers);
        const PlugInMessage m = KeyMessageOf(event);
        EXPECT_EQ(m.message, c.expected.message);
        EXPECT_EQ(m.virtualKey, c.expected.virtualKey);
        EXPECT_EQ(m.modifiers, c.expected.modifiers);
    }
}

TEST(KeyMessageTest, PlugInsHearTheKeysOfTheMainWindowsButNotOfAPopUpOrBox)
{
    // Counts the messages that reach the callback, which takes every one.
    int offered = 0;
    KeyMessageFilter filter([&](const PlugInMessage&) {
        ++offered;
        return true;
    });
    qApp->installEventFilter(&filter);
    QWidget window;
    window.show();
    // The filter offers keys at QWindow objects and not at widgets, so the events below go to the
    // native window, which exists once the widget has been shown.
    ASSERT_NE(window.windowHandle(), nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The filter returning true stops delivery and becomes sendEvent's result.
    EXPECT_TRUE(QCoreApplication::sendEvent(window.windowHandle(), &press)) << "consumed by the plug-ins";
    EXPECT_EQ(offered, 1);
    {
        // The scope raises the modal depth until the block ends, so the count stays at 1 here and
        // rises again after it.
        const platform::ModalScope menuOpen;
        QCoreApplication::sendEvent(window.windowHandle(), &press);
        EXPECT_EQ(offered, 1);
    }
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_EQ(offered, 2);
    // Taken out while the window still lives, so the window's closing events no longer pass
    // through it.
    qApp->removeEventFilter(&filter);
}

}  // namespace
