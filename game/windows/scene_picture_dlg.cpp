/*
 * Loads a scene's picture, recolours its hamster, fits the window to it and shows it for the
 * display time.
 */
#include "game/windows/scene_picture_dlg.h"

#include <algorithm>

#include "game/controls/dib_static.h"
#include "game/controls/picture_loader.h"
#include "game/controls/scene_hamster.h"
#include "game/controls/screen_place.h"

CScenePictureDlg::CScenePictureDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  m_pPicture = new CDIBStatic(this);
}

bool CScenePictureDlg::ShowByName(int ms, const std::string& picturePath, const SceneHamster& hamster) {
  // A negative time counts as 0.
  m_nDisplayMs = std::max(ms, 0);
  Dib picture;
  if (!ReadDibFile(picturePath, picture)) {
    // Drops an earlier call's picture; PlaySceneWindow skips its wait on false.
    m_pPicture->Free();
    return false;
  }
  DressSceneHamster(picture, hamster);
  m_pPicture->SetDIB(picture, true);
  m_pPicture->move(0, 0);
  setFixedSize(m_pPicture->PictureSize());
  // Centring needs the final size, so it follows setFixedSize.
  CentreOnScreen(*this);
  m_timer.Start(m_nDisplayMs);
  show();
  return true;
}
