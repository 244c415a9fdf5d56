#pragma once

// Where the life cycle reaches the user interface: the scenes and notices that
// tell its events, and the naming dialog's list of new hamsters waiting for a
// name. The game installs its windows behind these; until it does, scenes and
// notices show nothing and a new hamster has nowhere to wait. Tests install
// recorders.

#include <memory>
#include <string>
#include <vector>

class CHamsterFigure;

// A scene painted with one hamster can show it in another coat: the picture
// folder's mask says how much of each pixel the hamster's colour makes, and
// two pictures hold the hamster alone in the painted coat and in the coat it
// is to wear. All three are picture names; empty names: the scene as painted.
struct SceneHamster {
  std::string mask;
  std::string painted;
  std::string worn;
};

class SceneHook {
 public:
  virtual ~SceneHook() = default;
  // Shows a 2D scene (picture name of the picture folder) for ms milliseconds
  // with a sound effect ("" for none) and returns when it has ended.
  virtual void PlayScene(int ms, const std::string& sound, const std::string& picture,
                         const SceneHamster& hamster) = 0;
  // Shows a notice with the text over the picture file and returns when it
  // has closed itself.
  virtual void ShowNotice(const std::string& text, const std::string& picturePath) = 0;
  // The shown cage has just been stepped: copy its picture to the main
  // window.
  virtual void ShowRoomPicture() = 0;
};

class NamingHook {
 public:
  virtual ~NamingHook() = default;
  // The new hamster waits for a name and a cage; the list owns it.
  virtual void AddPending(std::unique_ptr<CHamsterFigure> hamster) = 0;
  virtual int GetPendingCount() const = 0;
};

// The folders of every hamster the game holds outside this room's slots (the
// other cages, the waiting row, the pending list), so a new hamster never
// takes a letter in use.
class HamsterFoldersHook {
 public:
  virtual ~HamsterFoldersHook() = default;
  virtual std::vector<std::string> FoldersInUse() const = 0;
};

void SetSceneHook(SceneHook* hook);
void SetNamingHook(NamingHook* hook);
void SetHamsterFoldersHook(HamsterFoldersHook* hook);

// How long the scenes of a death and of a hamster leaving show.
inline constexpr int kLifeSceneMs = 2000;

void PlayScene(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster = {});
void ShowNotice(const std::string& text, const std::string& picturePath);
void ShowRoomPicture();

// Without a naming dialog the hamster is dropped (its record is on disk and
// comes back at the next start).
void AddPendingHamster(std::unique_ptr<CHamsterFigure> hamster);
int GetPendingHamsterCount();

std::vector<std::string> HamsterFoldersInUse();
