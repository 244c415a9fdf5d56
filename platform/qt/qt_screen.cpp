/*
 * Asks Qt for the primary screen anew on each call and keeps nothing, so a changed resolution or
 * primary screen shows at the next call.
 */
#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int QtScreen::Width() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtScreen::Height() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

int QtScreen::ColourDepth() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

}  // namespace platform
