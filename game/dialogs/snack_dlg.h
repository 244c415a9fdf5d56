#pragma once

// The snack dialog of the menu panel's feed button: the five snacks with
// their stock, one press feeds one to the selected hamster
// (game/rules/snack.h), the return button closes it.

#include <array>

#include "game/controls/bitmap_dialog.h"
#include "game/rules/snack.h"

class QLabel;
class CBitmapButton;
class CHamsterFigure;
class CMenuPanelDlg;

inline constexpr int kSnackBackground = 352;
inline constexpr int kSnackReturn = 1063;

class CSnackDlg : public CBitmapDialog {
 public:
  // Neither the hamster nor the panel is owned.
  CSnackDlg(CHamsterFigure& hamster, CMenuPanelDlg& panel, QWidget* parent);

  // The item button of snack type 101..105, and its count text.
  CBitmapButton* ItemButton(int type) const;
  CBitmapButton* ReturnButton() const { return m_pReturn; }
  QString CountText(int type) const;

  void OnItem(int type);
  // Enter gives nothing and closes nothing.
  void accept() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowCount(int type);

  CHamsterFigure& m_hamster;
  CMenuPanelDlg& m_panel;
  std::array<CBitmapButton*, kSnackCount> m_items{};
  std::array<QLabel*, kSnackCount> m_counts{};
  CBitmapButton* m_pReturn = nullptr;
};
