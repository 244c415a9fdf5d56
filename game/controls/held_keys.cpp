#include "game/controls/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HeldKeyGuard::HeldKeyGuard() { QApplication::instance()->installEventFilter(this); }

HeldKeyGuard::~HeldKeyGuard() {
  if (QCoreApplication* application = QApplication::instance()) application->removeEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show: {
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (widget != nullptr && widget->isWindow() && widget->isModal()) m_held.insert(m_down.begin(), m_down.end());
      return false;
    }
    case QEvent::ApplicationDeactivate:
      // Releases go elsewhere now.
      m_down.clear();
      m_held.clear();
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool held = m_held.count(key->key()) != 0;
      if (event->type() == QEvent::KeyPress) m_down.insert(key->key());
      if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        m_down.erase(key->key());
        m_held.erase(key->key());
      }
      if (!held) return false;
      // Taken, so that no shortcut fires either.
      event->accept();
      return true;
    }
    default:
      return false;
  }
}
