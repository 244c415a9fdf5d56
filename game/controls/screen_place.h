#pragma once

// Where a window goes on its screen.

class QWidget;

// Centres a window on its screen. Once moved, a dialog keeps this place when
// shown, instead of the place over its parent Qt would give it.
void CentreOnScreen(QWidget& window);
