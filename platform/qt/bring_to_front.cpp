/*
 * Clears only the minimised bit before showing, so a maximised window comes back maximised.
 */
#include "platform/qt/bring_to_front.h"

#include <QWidget>

namespace platform {

void BringToFront(QWidget& window)
{
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace platform
