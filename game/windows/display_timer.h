#pragma once

// The display time of a scene's or a notice's window: when it is up the
// window hides itself, which ends the loop that waits for it.

#include <QBasicTimer>
#include <QObject>

class QWidget;

class DisplayTimer : public QObject {
 public:
  explicit DisplayTimer(QWidget& window) : m_window(window) {}

  void Start(int ms);
  // The time is up now (the timer calls this; tests may too).
  void Expire();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  QWidget& m_window;
  QBasicTimer m_timer;
};
