#pragma once

// The window of a scene: a picture without caption, centred on the screen,
// that closes itself when its display time is up.

#include <QDialog>
#include <string>

#include "game/windows/display_timer.h"
#include "pet/life_hooks.h"

class CDIBStatic;

class CScenePictureDlg : public QDialog {
 public:
  explicit CScenePictureDlg(QWidget* parent = nullptr);

  // Shows the picture file for ms milliseconds, its hamster in the coat
  // asked for. False, with the window left hidden, when the picture cannot be
  // read: the scene is over at once.
  bool ShowByName(int ms, const std::string& picturePath, const SceneHamster& hamster = {});
  int DisplayMs() const { return m_nDisplayMs; }
  // The display time is up: the window hides itself (its timer calls this).
  void Expire() { m_timer.Expire(); }

 private:
  CDIBStatic* m_pPicture = nullptr;
  int m_nDisplayMs = 0;
  DisplayTimer m_timer{*this};
};
