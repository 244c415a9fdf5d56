#pragma once

// The options dialog of the menu panel: five groups of radio-like picture
// buttons for the sound effects, the music, the cage dialog, the main
// window's size and the game's speed, and the return button. What a press
// changes is game/rules/option_choices.h's; every change acts at once and
// stays when the dialog closes.

#include <array>

#include "game/controls/bitmap_dialog.h"
#include "game/rules/option_choices.h"

class CBitmapButton;

inline constexpr int kOptionBackground = 216;

class COptionDlg : public CBitmapDialog {
 public:
  // Shows each group's button for the settings as they are, and starts the
  // dialog's music.
  explicit COptionDlg(QWidget* parent);

  CBitmapButton* Button(int id) const;
  // The id of the group's button shown pressed.
  int Pressed(OptionGroup group) const;

  void OnButton(int id);
  // Enter ends the dialog like Escape; the changes stay either way.
  void accept() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyLayout(OptionLayout layout);
  void ShowCageDialog(bool show);

  std::array<CBitmapButton*, kOptionChoices.size()> m_buttons{};
  CBitmapButton* m_pClose = nullptr;
  std::array<int, kOptionGroupCount> m_nPressed{};
};

// The panel's options button: the dialog under the modal flag, then the
// game's own music again.
void RunOptions(QWidget* parent);
