#pragma once

class QWidget;

namespace platform {

// Shows a window (restoring it when minimised), raises it above the others
// and asks for the keyboard focus: what "bring the running copy forward" and
// a left click on the tray icon do.
void BringToFront(QWidget& window);

}  // namespace platform
