#include "game/controls/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HeldKeyGuard::HeldKeyGuard() { QApplication::instance()->installEventFilter(this); }

HeldKeyGuard::~HeldKeyGuard() {
  if (QCoreApplication* application = QApplication::instance()) application->removeEventFilter(this);
}

bool HeldKeyGuard::IsRepeat(int code, quint64 timestamp) const {
  if (m_held.count(code) == 0) return false;
  // The server repeats a held key as a release and a press at one moment;
  // with no release seen, only the pause since the last press tells.
  const auto released = m_releasedAt.find(code);
  if (released != m_releasedAt.end()) return released->second == timestamp;
  const auto pressed = m_down.find(code);
  return pressed != m_down.end() && timestamp >= pressed->second &&
         timestamp - pressed->second <= kLongestRepeatGapMs;
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show: {
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (widget != nullptr && widget->isWindow() && widget->isModal()) {
        for (const auto& [code, pressed] : m_down) {
          m_held.insert(code);
          m_releasedAt.erase(code);
        }
      }
      return false;
    }
    case QEvent::ApplicationDeactivate:
      // Releases go elsewhere now.
      m_down.clear();
      m_held.clear();
      m_releasedAt.clear();
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      const int code = key->key();
      const quint64 now = key->timestamp();
      bool taken = false;
      if (event->type() == QEvent::KeyRelease) {
        m_down.erase(code);
        taken = m_held.count(code) != 0;
        if (taken) m_releasedAt[code] = now;
      } else {
        taken = IsRepeat(code, now);
        if (event->type() == QEvent::KeyPress) {
          // Not a repeat: pressed in the box, it is the box's key now.
          if (!taken) {
            m_held.erase(code);
            m_releasedAt.erase(code);
          }
          m_down[code] = now;
        }
      }
      if (!taken) return false;
      // Taken, so that no shortcut fires either.
      event->accept();
      return true;
    }
    default:
      return false;
  }
}
