#include "game/windows/scene_player.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include "game/windows/input_block.h"
#include "game/windows/notice_dlg.h"
#include "game/windows/scene_picture_dlg.h"
#include "pet/data_file.h"
#include "pet/sound_shortcuts.h"
#include "platform/qt/modal_scope.h"

void WaitUntilHidden(const QWidget& window) {
  platform::ModalScope scope;
  GameInputBlock block;
  // Sleeps until something happens (the window's own timer at the latest).
  while (window.isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void PlaySceneWindow(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster) {
  const std::string path = DataFilePath(picture, kDataKindPicture);
  // The wait for the sound's end is part of the scene: still no game step,
  // still no input.
  platform::ModalScope scope;
  GameInputBlock block;
  if (!sound.empty()) StopBgmAndPlaySe(sound);
  {
    CScenePictureDlg window;
    if (window.ShowByName(ms, path, hamster)) WaitUntilHidden(window);
  }
  if (!sound.empty()) WaitSeThenResumeBgm([] { QCoreApplication::processEvents(); });
}

void ShowNoticeWindow(const std::string& text, const std::string& picturePath) {
  CNoticeDlg notice(QString::fromStdString(text), picturePath);
  notice.show();
  WaitUntilHidden(notice);
}
