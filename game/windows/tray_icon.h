#pragma once

// The game's icon in the desktop's notification area: a left click brings the
// main window forward when the game is in the background, a right click opens
// a menu with "Exit" and "About" ("Exit" greyed while a modal window of the
// game is open). A desktop without a notification area simply has no icon;
// the game goes on.

#include <QMenu>
#include <QPoint>
#include <functional>

#include "platform/qt/tray_icon.h"

inline constexpr int kTrayIconActive = 188;
inline constexpr int kTrayIconInactive = 189;
inline constexpr int kTrayCommandExit = 7261;
inline constexpr int kTrayCommandAbout = 7262;

class CTrayIconWnd {
 public:
  // raiseMain brings the main window forward; command receives the menu's
  // kTrayCommandExit and kTrayCommandAbout.
  CTrayIconWnd(std::function<void()> raiseMain, std::function<void(int)> command);
  ~CTrayIconWnd();

  // Shows the icon (188) with the tip "Pelliwink"; true also where the desktop
  // has no notification area.
  bool AddIcon();
  void RemoveIcon();
  void ModifyIcon(int iconId);

  // The icon's clicks as the tray hands them on (tests call them directly).
  void OnLeftClick();
  void OnRightClick(QPoint cursor);

  int IconId() const { return m_nIconId; }
  QMenu& Menu() { return m_menu; }
  QAction* ExitAction() const { return m_pExit; }

 private:
  void UpdateMenu();

  std::function<void()> m_raiseMain;
  std::function<void(int)> m_command;
  platform::TrayIcon m_tray;
  QMenu m_menu;
  QAction* m_pExit = nullptr;
  int m_nIconId = 0;
};
