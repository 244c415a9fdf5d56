#pragma once
// What a window shows on the screen, for tests that run on an X server too:
// there the server's own pixels of the window (inner windows included, as
// the game's picture view is), elsewhere what Qt paints for it.
#include <QImage>
#include <QWidget>

QImage WindowOnScreen(QWidget& window);
// Events handled, for the server's answers (a new size, exposures) to come
// back; nothing to wait for off an X server.
void LetTheServerAnswer();
