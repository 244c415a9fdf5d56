#include "game/windows/tray_icon.h"

#include <QCursor>
#include <utility>

#include "game/controls/picture_loader.h"
#include "platform/core/messages.h"

namespace {

TrayMouse MouseOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayMouse::LeftDown;
    case QSystemTrayIcon::Context: return TrayMouse::RightUp;
    default: return TrayMouse::Other;
  }
}

}  // namespace

QPoint TrayMenuOrigin(QPoint cursor, QSize menu) {
  return cursor.x() > cursor.y() ? QPoint(cursor.x() - menu.width(), cursor.y()) : cursor;
}

CTrayIconWnd::CTrayIconWnd(TrayCommands commands) : m_commands(std::move(commands)) {
  m_pExit = m_menu.addAction(QStringLiteral("Exit"));
  QAction* about = m_menu.addAction(QStringLiteral("About"));
  QObject::connect(m_pExit, &QAction::triggered, [this] { m_commands.command(kTrayCommandExit); });
  QObject::connect(about, &QAction::triggered, [this] { m_commands.command(kTrayCommandAbout); });
  QObject::connect(&m_menu, &QMenu::aboutToShow, [this] { UpdateMenu(); });
}

CTrayIconWnd::~CTrayIconWnd() { RemoveIcon(); }

bool CTrayIconWnd::AddIcon() {
  RemoveIcon();
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return true;
  m_pIcon = std::make_unique<QSystemTrayIcon>();
  m_pIcon->setToolTip(QString::fromUtf8(platform::kMessageCaption.data(),
                                        static_cast<qsizetype>(platform::kMessageCaption.size())));
  QObject::connect(m_pIcon.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) { OnTrayNotify(MouseOf(reason), QCursor::pos()); });
  ModifyIcon(kTrayIconActive);
  m_pIcon->show();
  return true;
}

void CTrayIconWnd::RemoveIcon() {
  m_menu.hide();
  m_pIcon.reset();
}

void CTrayIconWnd::ModifyIcon(int iconId) {
  m_nIconId = iconId;
  if (m_pIcon != nullptr) m_pIcon->setIcon(LoadIconResource(iconId));
}

void CTrayIconWnd::OnTrayNotify(TrayMouse mouse, QPoint cursor) {
  switch (mouse) {
    case TrayMouse::LeftDown:
      if (!m_commands.isActive()) m_commands.raiseMain();
      break;
    case TrayMouse::RightUp:
      UpdateMenu();
      m_menu.popup(TrayMenuOrigin(cursor, m_menu.sizeHint()));
      break;
    case TrayMouse::Other:
      break;
  }
}

void CTrayIconWnd::UpdateMenu() { m_pExit->setEnabled(!m_commands.modalOpen()); }
