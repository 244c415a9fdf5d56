/*
 * Wraps Qt's tray icon so that callers need not care whether the desktop has a tray. Activations
 * from the icon go to LeftClick or RightClick, which pass them to the program's handlers or, for a
 * right click without one, open the menu in a modal scope.
 */
#include "platform/qt/tray_icon.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/qt/modal_scope.h"

namespace platform {

TrayIcon::TrayIcon()
{
    // Without a tray m_icon stays null, and the setters, Show and Hide then do nothing.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    m_icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) LeftClick();
                         else if (reason == QSystemTrayIcon::Context) RightClick(QCursor::pos());
                     });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::SetIcon(const QIcon& icon)
{
    if (m_icon) m_icon->setIcon(icon);
}

void TrayIcon::SetToolTip(const QString& tip)
{
    if (m_icon) m_icon->setToolTip(tip);
}

// Only the pointer is kept, so the menu must outlive its use here.
void TrayIcon::SetMenu(QMenu* menu) { m_menu = menu; }

void TrayIcon::Show()
{
    if (m_icon) m_icon->show();
}

void TrayIcon::Hide()
{
    if (m_icon) m_icon->hide();
}

void TrayIcon::LeftClick()
{
    if (m_onLeftClick) m_onLeftClick();
}

void TrayIcon::RightClick(QPoint cursor)
{
    if (m_onRightClick) m_onRightClick(cursor);
    else if (m_menu) PopUp(*m_menu, cursor);
}

QPoint TrayIcon::PopUpCorner(QPoint cursor, QSize menuSize)
{
    // With the cursor at (1000, 740) and a menu 120 wide, the corner is (880, 740).
    return cursor.x() > cursor.y() ? QPoint(cursor.x() - menuSize.width(), cursor.y()) : cursor;
}

QAction* TrayIcon::PopUp(QMenu& menu, QPoint cursor)
{
    return ModalScope::Exec(menu, PopUpCorner(cursor, menu.sizeHint()));
}

}  // namespace platform
