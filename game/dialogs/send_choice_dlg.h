#pragma once

// The give-away choice: to foster parents or into a file. A plain dialog.

#include <QDialog>
#include <optional>

#include "game/rules/give_away.h"

class QRadioButton;

class CSendChoiceDlg : public QDialog {
 public:
  explicit CSendChoiceDlg(QWidget* parent);

  // 0 foster parents, 1 save; read after the dialog ended with OK.
  int m_nChoice = 0;

  QRadioButton* Option(int choice) const { return choice == 0 ? m_pFoster : m_pSave; }
  void done(int result) override;

 private:
  QRadioButton* m_pFoster = nullptr;
  QRadioButton* m_pSave = nullptr;
};

// Runs the choice modally with the message-box mark set (the previews pause);
// nothing when cancelled.
std::optional<GiveAwayChoice> AskSendChoice(QWidget* parent);
