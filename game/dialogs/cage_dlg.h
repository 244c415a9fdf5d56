#pragma once

// The overview of the eight cages: an icon for every cage, its two hamsters
// and its babies, and the waiting row of new hamsters with no cage yet. A
// click on a cage shows it in the main window; hamsters are dragged between
// cages and the waiting row; C_LOAD imports a hamster file. What may move
// where is the cage board's to say (game/rules/cage_board.h).

#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/app/game_views.h"
#include "game/controls/bitmap_dialog.h"
#include "game/rules/cage_board.h"
#include "pet/ui_hooks.h"

class QLabel;
class CBitmapButton;
class CDIBStatic;
class CTransparentStatic;

inline constexpr int kMaxBabyIcons = 5;

class CCageDlg : public CBitmapDialog, public CageViewHook, public HamsterHolder {
 public:
  // showCage shows a cage in the main window (false when its scene cannot be
  // had); the menu panel follows it there.
  CCageDlg(const CageBoard::RoomTable& rooms, std::function<bool(int)> showCage, QWidget* parent);
  ~CCageDlg() override;

  // Builds the icons, buttons and status line; the window stays hidden.
  bool Create();

  // CageViewHook: the cage's icon, hamsters and babies drawn again.
  void UpdateCage(int cage) override;
  void UpdateCage(int cage, bool current);
  void UpdateBabies(int cage);
  void UpdateWaitingRow();
  void UpdateAllCages();
  // HamsterHolder: the waiting row's folders.
  std::vector<std::string> HeldFolders() const override { return m_board.WaitingFolders(); }

  CageBoard& Board() { return m_board; }
  int GetWaitingCount() const { return m_board.GetWaitingCount(); }
  void SwitchCage(int cage);
  void OnCloseButton();
  // Hides the dialog unless hamsters wait (then message 2208, and it stays
  // shown and meant to be shown).
  void TryHide();
  void OnLoad();

  // Where things are, for whoever clicks on them.
  QPoint CageIconCentre(int cage) const;
  QPoint HamsterIconCentre(int index) const;
  QPoint WaitingPlaceCentre(int k) const;
  const std::string& StatusText() const { return m_strStatus; }
  const CTransparentStatic* HamsterIcon(int index) const { return m_hamsterIcons[static_cast<std::size_t>(index)]; }
  const CTransparentStatic* BabyIcon(int cage, int k) const {
    return m_babyIcons[static_cast<std::size_t>(cage * kMaxBabyIcons + k)];
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter never closes the dialog; Escape closes it like C_MOVE.
  void accept() override {}
  void reject() override { OnCloseButton(); }

 private:
  QPoint HomeOf(int index) const;
  int HamsterIconAt(QPoint point) const;
  int DropTargetAt(QPoint point) const;
  void ShowHamsterIcon(int index);
  // The icon goes back to where it belongs.
  void PutBack(int index);
  void SetStatus(const std::string& text);

  CageBoard m_board;
  std::function<bool(int)> m_showCage;
  std::array<CDIBStatic*, kRoomCount> m_cageIcons{};
  std::array<CTransparentStatic*, kCageSlotIndices + kWaitingRowSize> m_hamsterIcons{};
  std::array<CTransparentStatic*, kRoomCount * kMaxBabyIcons> m_babyIcons{};
  QLabel* m_pStatus = nullptr;
  CBitmapButton* m_pMoveButton = nullptr;
  CBitmapButton* m_pLoadButton = nullptr;
  std::string m_strStatus;
  int m_nDragSource = -1;
  bool m_bDragging = false;
  bool m_bDragMoved = false;
  QPoint m_dragOffset;
};
