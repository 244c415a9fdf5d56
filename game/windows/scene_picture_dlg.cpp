#include "game/windows/scene_picture_dlg.h"

#include <QScreen>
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
  m_timer.Start(m_nDisplayMs);
  show();
  return true;
}

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
  }
}
