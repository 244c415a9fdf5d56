#pragma once

#include <functional>
#include <memory>

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace platform {

// The program's icon in the desktop's notification area, when the desktop
// has one. Without a tray every call does nothing and the program goes on:
// no tray is never a failure.
//   TrayIcon tray;
//   tray.SetIcon(icon); tray.SetToolTip("Pelliwink");
//   tray.OnLeftClick([&] { ... });
//   tray.SetMenu(&menu);   // a right click pops it up at the cursor, through a ModalScope
//   tray.Show();
class TrayIcon {
public:
    TrayIcon();
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    bool Available() const { return m_icon != nullptr; }

    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& tip);
    void SetMenu(QMenu* menu);
    void OnLeftClick(std::function<void()> handler) { m_onLeftClick = std::move(handler); }
    // Replaces the menu's popup on a right click; the handler gets the cursor.
    void OnRightClick(std::function<void(QPoint)> handler) { m_onRightClick = std::move(handler); }
    void Show();
    void Hide();

    // Pops the menu up at the cursor through a ModalScope: opening to the
    // left of the cursor when its x is greater than its y, else to the right.
    // The action chosen, or null.
    static QAction* PopUp(QMenu& menu, QPoint cursor);
    // Where such a menu's top-left corner goes.
    static QPoint PopUpCorner(QPoint cursor, QSize menuSize);

    // The click handlers as the tray calls them (tests call them directly).
    void LeftClick();
    void RightClick(QPoint cursor);

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QMenu* m_menu = nullptr;
    std::function<void()> m_onLeftClick;
    std::function<void(QPoint)> m_onRightClick;
};

}  // namespace platform
