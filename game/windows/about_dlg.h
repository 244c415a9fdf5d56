#pragma once

// The about box: the "about" picture beside the "scroll" credits strip, which
// moves upwards; a click of either mouse button or Escape closes it.

#include <QBasicTimer>
#include <QDialog>
#include <QImage>
#include <memory>

#include "game/windows/credits_scroll.h"

class CDIBStatic;

class CAboutDlg : public QDialog {
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

  const QImage& CreditsColumn() const { return m_column; }
  // One tick of the scroll timer (the timer calls it; tests call it).
  void Scroll();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  CDIBStatic* m_pPicture = nullptr;
  QImage m_strip;
  QImage m_column;
  std::unique_ptr<CreditsScroll> m_scroll;
  QBasicTimer m_timer;
};

// Runs the about box as the game's modal window.
void ShowAboutBox(QWidget* parent);
