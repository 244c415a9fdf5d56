#pragma once

// The naming dialog: every new hamster (a grown baby, a bought one) waits in
// its list for a name, shown one at a time with its turning figure; the
// player may also browse the caged hamsters (OLD mode) to rename them or give
// some away; gifts to foster parents can be undone until the hand-over, which
// puts every new hamster into the cage dialog's waiting row. While it is open
// the game stands still (g_bModalOpen).

#include <QTimer>
#include <functional>
#include <memory>

#include "game/app/game_views.h"
#include "game/controls/bitmap_dialog.h"
#include "game/rules/naming_list.h"
#include "pet/life_hooks.h"

class QLineEdit;
class CBitmapButton;
class CHamsterFigure;
class CPreviewControl;
class HamsterCardLabels;

enum NamingButtonId {
  kNamingCage = 1061,
  kNamingPrev = 1062,
  kNamingNext = 1063,
  kNamingSendAway = 1064,
  kNamingNew = 1065,
  kNamingOld = 1066,
  kNamingCancel = 1067,
};

class CNamingDlg : public CBitmapDialog, public NamingHook, public HamsterHolder {
 public:
  enum Mode { kModeNew = 1, kModeOld = 2 };

  // `board`: the cage dialog's model, which takes the hamsters at the
  // hand-over; `handedOver` then shows the cage dialog.
  CNamingDlg(const CageBoard::RoomTable& rooms, CageBoard* board, std::function<void()> handedOver, QWidget* parent);
  ~CNamingDlg() override;

  // NamingHook
  void AddPending(std::unique_ptr<CHamsterFigure> hamster) override;
  int GetPendingCount() const override { return m_list.GetPendingCount(); }
  // HamsterHolder: the pending hamsters and the gifts not yet final.
  std::vector<std::string> HeldFolders() const override { return m_list.HeldFolders(); }

  // Shows the window in NEW mode and pauses the game.
  void Open();

  void OnCage();
  void OnPrev();
  void OnNext();
  void OnSendAway();
  void OnNew();
  void OnOld();
  void OnCancel();
  // The edit's text, committed to the hamster shown (every edit does this).
  void OnNameEdited(const QString& text);

  int Mode() const { return m_nMode; }
  int PendingIndex() const { return m_nPendingIndex; }
  int SlotIndex() const { return m_nSlotIndex; }
  bool IsNameEmpty() const { return m_bNameEmpty; }
  const CHamsterFigure* Shown() const { return m_pShown; }
  NamingList& List() { return m_list; }
  QLineEdit* NameEdit() const { return m_pName; }
  CBitmapButton* Button(int id) const;
  QString RemarkText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void accept() override {}
  void reject() override { OnCancel(); }

 private:
  CHamsterFigure* GetHamsterAt(int index) const;
  // The next occupied cage slot from index, downwards or upwards, wrapping.
  CHamsterFigure* SearchSlot(int index, int step, bool store);
  CHamsterFigure* StepPending(int step);
  void EnterNewMode();
  void ShowHamster(CHamsterFigure* hamster);
  bool BlockedByEmptyName() const;
  void RefreshMode();
  CRoom* Room(int cage) const;

  CageBoard::RoomTable m_rooms;
  CageBoard* m_pBoard;
  std::function<void()> m_handedOver;
  NamingList m_list;
  int m_nMode = kModeNew;
  int m_nPendingIndex = 0;
  int m_nSlotIndex = 0;
  bool m_bNameEmpty = false;
  CHamsterFigure* m_pShown = nullptr;
  bool m_bBoxWasOpen = false;

  std::map<int, CBitmapButton*> m_buttons;
  CPreviewControl* m_pPreview = nullptr;
  QLineEdit* m_pName = nullptr;
  std::unique_ptr<HamsterCardLabels> m_pCard;
  QTimer m_timer;
};
