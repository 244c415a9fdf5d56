/*
 * Puts the game's icon in the notification area and turns its clicks into the two callbacks given
 * at construction. The menu's actions pass their command numbers to one callback, and a left click
 * runs the other only while the game's active state is 0. Showing the icon first hides the old
 * one.
 */
#include "game/windows/tray_icon.h"

#include <utility>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/picture_loader.h"
#include "platform/core/messages.h"

CTrayIconWnd::CTrayIconWnd(std::function<void()> raiseMain, std::function<void(int)> command)
    : m_raiseMain(std::move(raiseMain)), m_command(std::move(command)) {
  m_pExit = m_menu.addAction(QStringLiteral("Exit"));
  QAction* about = m_menu.addAction(QStringLiteral("About"));
  QObject::connect(m_pExit, &QAction::triggered, [this] { m_command(kTrayCommandExit); });
  QObject::connect(about, &QAction::triggered, [this] { m_command(kTrayCommandAbout); });
  m_tray.OnLeftClick([this] { OnLeftClick(); });
  m_tray.OnRightClick([this](QPoint cursor) { OnRightClick(cursor); });
  m_tray.SetToolTip(QString::fromUtf8(platform::kMessageCaption.data(),
                                      static_cast<qsizetype>(platform::kMessageCaption.size())));
}

CTrayIconWnd::~CTrayIconWnd() { RemoveIcon(); }

bool CTrayIconWnd::AddIcon() {
  RemoveIcon();
  // The picture is set before Show, so the icon appears with it.
  ModifyIcon(kTrayIconActive);
  m_tray.Show();
  return true;
}

void CTrayIconWnd::RemoveIcon() {
  m_menu.hide();
  m_tray.Hide();
}

void CTrayIconWnd::ModifyIcon(int iconId) {
  m_nIconId = iconId;
  m_tray.SetIcon(LoadIconResource(iconId));
}

void CTrayIconWnd::OnLeftClick() {
  if (theApp.GetActiveState() == 0) m_raiseMain();
}

void CTrayIconWnd::OnRightClick(QPoint cursor) {
  UpdateMenu();
  platform::TrayIcon::PopUp(m_menu, cursor);
}

// Runs before each popup because a modal window may have opened or closed since the last one.
void CTrayIconWnd::UpdateMenu() { m_pExit->setEnabled(!g_bModalOpen); }
