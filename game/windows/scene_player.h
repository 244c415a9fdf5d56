#pragma once

// The scenes and notices that tell the game's events. Each shows its window
// and waits in a local loop until the window has hidden itself: the game
// stands still meanwhile, windows keep painting, and the player's clicks and
// keys are thrown away.

#include <string>

#include "game/app/game_views.h"

class QWidget;

// A scene: the picture (a name of the picture folder) centred for ms
// milliseconds. With a sound effect the music stops while it plays, and
// comes back once the effect has ended, after the picture has gone.
void PlaySceneWindow(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster = {});

// A notice of text over the picture file, for its 3 seconds.
void ShowNoticeWindow(const std::string& text, const std::string& picturePath);

// The local loop: returns once window is hidden.
void WaitUntilHidden(const QWidget& window);

// The scenes and notices the cage world asks for, through the room table.
class CScenePlayer final : public ScenePlayerView {
 public:
  void PlayScene(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster) override {
    PlaySceneWindow(ms, sound, picture, hamster);
  }
  void ShowNotice(const std::string& text, const std::string& picturePath) override {
    ShowNoticeWindow(text, picturePath);
  }
};
