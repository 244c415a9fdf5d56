/*
 * Centres a window within the full geometry of its screen, adding the screen's own origin.
 */
#include "game/controls/screen_place.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
  }
}
