#pragma once

// A notice: a short text over a picture, without caption, centred on the
// screen; it closes itself after 3 seconds.

#include <QString>
#include <string>

#include "game/controls/bitmap_dialog.h"
#include "game/windows/display_timer.h"

class QLabel;

inline constexpr int kNoticeMs = 3000;

class CNoticeDlg : public CBitmapDialog {
 public:
  CNoticeDlg(const QString& text, const std::string& picturePath, QWidget* parent = nullptr);

  QString Text() const;
  // The display time is up: the notice hides itself (its timer calls this).
  void Expire() { m_timer.Expire(); }

 private:
  QLabel* m_pText = nullptr;
  DisplayTimer m_timer{*this};
};
