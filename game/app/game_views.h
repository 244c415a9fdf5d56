#pragma once

// What the room table asks of the game's windows beyond the cage world's own
// hooks. Each window implements its part and is attached to the room table
// while it exists; until then the calls do nothing.

#include <string>
#include <vector>

#include "pet/life_hooks.h"

// The main window: the close prompt, and the shown cage's picture.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  virtual void OnCloseRequested() = 0;
  virtual void ShowRoomPicture() = 0;
};

// The scene player and the notice popup; both return when they have ended.
class ScenePlayerView {
 public:
  virtual ~ScenePlayerView() = default;
  virtual void PlayScene(int ms, const std::string& sound, const std::string& picture,
                         const SceneHamster& hamster) = 0;
  virtual void ShowNotice(const std::string& text, const std::string& picturePath) = 0;
};

// A window that holds hamsters outside the cages (the cage dialog's waiting
// row, the naming dialog's list): their folders are in use.
class HamsterHolder {
 public:
  virtual ~HamsterHolder() = default;
  virtual std::vector<std::string> HeldFolders() const = 0;
};
