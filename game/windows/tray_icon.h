#pragma once

// The game's icon in the desktop's notification area: a left click brings the
// main window forward when the game is in the background, a right click opens
// a menu with "Exit" and "About". A desktop without a notification area
// simply has no icon; the game goes on.

#include <QMenu>
#include <QPoint>
#include <QSize>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

inline constexpr int kTrayIconActive = 188;
inline constexpr int kTrayIconInactive = 189;
inline constexpr int kTrayCommandExit = 7261;
inline constexpr int kTrayCommandAbout = 7262;

// Where the menu opens for a click at cursor: to the left of the cursor when
// its x is greater than its y (the bottom right of a landscape screen),
// otherwise to the right.
QPoint TrayMenuOrigin(QPoint cursor, QSize menu);

// What the icon asks of the game and tells it.
struct TrayCommands {
  std::function<bool()> isActive;   // the game is the active application
  std::function<bool()> modalOpen;  // a modal window of the game is open
  std::function<void()> raiseMain;
  std::function<void(int)> command;  // kTrayCommandExit or kTrayCommandAbout
};

enum class TrayMouse { LeftDown, RightUp, Other };

class CTrayIconWnd {
 public:
  explicit CTrayIconWnd(TrayCommands commands);
  ~CTrayIconWnd();

  // Shows the icon (188) with the tip "Pelliwink"; true also where the desktop
  // has no notification area.
  bool AddIcon();
  void RemoveIcon();
  void ModifyIcon(int iconId);
  // A mouse notification of the icon, with the cursor where it happened.
  void OnTrayNotify(TrayMouse mouse, QPoint cursor);

  bool IsShown() const { return m_pIcon != nullptr && m_pIcon->isVisible(); }
  int IconId() const { return m_nIconId; }
  QMenu& Menu() { return m_menu; }
  QAction* ExitAction() const { return m_pExit; }

 private:
  void UpdateMenu();

  TrayCommands m_commands;
  std::unique_ptr<QSystemTrayIcon> m_pIcon;
  QMenu m_menu;
  QAction* m_pExit = nullptr;
  int m_nIconId = 0;
};
