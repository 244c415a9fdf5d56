#pragma once

// A notice: a short text over a picture, without caption, centred on the
// screen; it closes itself after 3 seconds.

#include <QBasicTimer>
#include <QString>
#include <string>

#include "game/controls/bitmap_dialog.h"

class QLabel;

inline constexpr int kNoticeMs = 3000;

class CNoticeDlg : public CBitmapDialog {
 public:
  CNoticeDlg(const QString& text, const std::string& picturePath, QWidget* parent = nullptr);

  QString Text() const;
  // The display time is up: the notice hides itself (its timer calls this).
  void Expire();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  QLabel* m_pText = nullptr;
  QBasicTimer m_timer;
};
