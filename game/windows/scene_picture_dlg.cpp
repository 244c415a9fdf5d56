#include "game/windows/scene_picture_dlg.h"

#include <algorithm>

#include "game/controls/dib_static.h"
#include "game/controls/screen_place.h"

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
