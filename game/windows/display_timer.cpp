/*
 * Closes a window once a set time has passed; Start called again restarts the wait.
 */
#include "game/windows/display_timer.h"

#include <QTimerEvent>
#include <QWidget>

void DisplayTimer::Start(int ms) { m_timer.start(ms, this); }

void DisplayTimer::Expire() {
  // QBasicTimer repeats, so it is stopped before the window closes.
  m_timer.stop();
  m_window.close();
}

void DisplayTimer::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_timer.timerId()) {
    Expire();
  } else {
    QObject::timerEvent(event);
  }
}
