#include "game/windows/scene_picture_dlg.h"

#include <QScreen>
#include <QTimerEvent>
#include <algorithm>

#include "game/controls/dib_static.h"

CScenePictureDlg::CScenePictureDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  m_pPicture = new CDIBStatic(this);
}

bool CScenePictureDlg::ShowByName(int ms, const std::string& picturePath) {
  m_nDisplayMs = std::max(ms, 0);
  if (!m_pPicture->LoadFile(picturePath, true)) return false;
  m_pPicture->move(0, 0);
  setFixedSize(m_pPicture->PictureSize());
  CentreOnScreen(*this);
  m_timer.start(m_nDisplayMs, this);
  show();
  return true;
}

void CScenePictureDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timer.timerId()) {
    QDialog::timerEvent(event);
    return;
  }
  Expire();
}

void CScenePictureDlg::Expire() {
  m_timer.stop();
  close();
}

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
  }
}
