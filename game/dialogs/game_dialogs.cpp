/*
 * Builds, places, shows and deletes the menu panel, the cage dialog and the naming dialog, and
 * keeps their pointers in the app. Creation also hooks them into the room table, and destruction
 * undoes this in an order that matters: hooks first, then the naming dialog, then the cage dialog
 * whose board it uses. Showing is steered by the globals g_bMainShow and g_bCageShow, which the
 * cage dialog also writes when it is closed.
 */
#include "game/dialogs/game_dialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "game/dialogs/naming_dlg.h"
#include "game/windows/main_frame.h"

namespace {

CageBoard::RoomTable RoomsOf(const CHamsterApp& app) {
  CageBoard::RoomTable rooms{};
  for (int cage = 0; cage < kRoomCount; ++cage) rooms[static_cast<std::size_t>(cage)] = app.GetRoom(cage);
  return rooms;
}

// The top-left that keeps the window whole on the screen it is on.
QPoint OnScreen(const QWidget& window, QPoint wanted) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted;
  const QRect area = screen->availableGeometry();
  const QSize size = window.frameGeometry().size();
  // right() is the last column inside the area, hence the + 1: on a screen from 0 to 1919 a window
  // 400 wide can start at 1520 at most. std::clamp needs an upper bound no lower than the lower
  // one; std::max ensures that, and a window larger than the screen starts at its left or top
  // edge.
  return {std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
          std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

}  // namespace

bool CreateMenuPanel(CHamsterApp& app) {
  auto* panel = new CMenuPanelDlg(RoomsOf(app), app.m_pMainFrame);
  if (!panel->Create()) {
    delete panel;
    return false;
  }
  app.m_pMenuPanel = panel;
  app.GetRooms()->AttachMenuPanel(panel);
  return true;
}

bool CreateCageDlg(CHamsterApp& app) {
  // The app is held by reference and must outlive the dialog. Its main frame is looked up at each
  // click; with none, the answer is false and SwitchCage goes back to the previous cage.
  auto showCage = [&app](int cage) {
    return app.m_pMainFrame != nullptr && app.m_pMainFrame->SetCage(app.GetRoom(cage));
  };
  auto* cages = new CCageDlg(RoomsOf(app), showCage, app.m_pMainFrame);
  if (!cages->Create()) {
    delete cages;
    return false;
  }
  app.m_pCageDlg = cages;
  // The same object under a second pointer, so both have to be cleared when it is deleted.
  app.m_pWaitingRow = cages;
  app.GetRooms()->AttachCageView(cages);
  app.GetRooms()->AddHolder(cages);
  // New hamsters go from the naming dialog into the cage dialog's waiting row.
  auto handedOver = [&app] {
    ShowMainWindows(ShowCommand::Show);
    g_bCageShow = true;
    if (CCageDlg* shown = app.m_pCageDlg) {
      shown->show();
      shown->UpdateWaitingRow();
      shown->UpdateAllCages();
    }
  };
  // The naming dialog gets the address of the board inside the cage dialog, so it must not outlive
  // that dialog.
  auto* naming = new CNamingDlg(RoomsOf(app), &cages->Board(), handedOver, app.m_pMainFrame);
  app.m_pNamingDlg = naming;
  app.GetRooms()->AttachNaming(naming);
  app.GetRooms()->AddHolder(naming);
  return true;
}

void OpenNamingDlg(CHamsterApp& app) {
  if (app.m_pNamingDlg != nullptr && app.m_pNamingDlg->GetPendingCount() > 0) app.m_pNamingDlg->Open();
}

void PlaceGameDialogs(CHamsterApp& app) {
  const CMainFrame* frame = app.m_pMainFrame;
  if (frame == nullptr) return;
  // The frame's outer edges are used, title bar and borders included. right() is still inside the
  // frame: at left 100 and width 600 it is 699, and the cage dialog goes to 700.
  const QRect outer = frame->frameGeometry();
  if (CMenuPanelDlg* panel = app.m_pMenuPanel) {
    panel->move(OnScreen(*panel, {outer.left() - panel->frameGeometry().width(), outer.top()}));
  }
  if (CCageDlg* cages = app.m_pCageDlg) cages->move(OnScreen(*cages, {outer.right() + 1, outer.top()}));
}

void ShowGameDialogs(CHamsterApp& app, bool show) {
  if (CMenuPanelDlg* panel = app.m_pMenuPanel) panel->setVisible(show && g_bMainShow);
  CCageDlg* cages = app.m_pCageDlg;
  if (cages == nullptr) return;
  // With show false the dialog is hidden without asking and g_bCageShow is left alone, so it comes
  // back with the next show. TryHide, which may refuse, is for a visible dialog whose flag has
  // gone off while the game stays shown.
  if (show && g_bCageShow) {
    cages->show();
  } else if (show && cages->isVisible()) {
    cages->TryHide();
  } else {
    cages->hide();
  }
}

void DestroyGameDialogs(CHamsterApp& app) {
  // The table must let go of the dialogs while they still exist, or it would keep pointers to
  // deleted objects.
  if (CRoomTable* rooms = app.GetRooms()) {
    rooms->AttachMenuPanel(nullptr);
    rooms->AttachCageView(nullptr);
    if (app.m_pCageDlg != nullptr) rooms->RemoveHolder(app.m_pCageDlg);
    rooms->AttachNaming(nullptr);
    if (app.m_pNamingDlg != nullptr) rooms->RemoveHolder(app.m_pNamingDlg);
  }
  delete app.m_pNamingDlg;
  app.m_pNamingDlg = nullptr;
  app.m_pWaitingRow = nullptr;
  // The waiting hamsters live in the dialog's board, so they are settled before the dialog is
  // deleted.
  if (app.m_pCageDlg != nullptr) app.m_pCageDlg->Board().SettleWaitingOnDisk();
  delete app.m_pMenuPanel;
  app.m_pMenuPanel = nullptr;
  delete app.m_pCageDlg;
  app.m_pCageDlg = nullptr;
}
