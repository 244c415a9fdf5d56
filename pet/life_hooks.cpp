/*
 * Passes the life cycle's calls on to whichever hooks are installed. Each call tests its pointer
 * anew, so a hook can be replaced, or removed with null, between calls. The pointers own nothing:
 * a hook must outlive its installation here.
 */
#include "pet/life_hooks.h"

#include "pet/hamster_figure.h"

namespace {

SceneHook* g_pSceneHook = nullptr;
NamingHook* g_pNamingHook = nullptr;
HamsterFoldersHook* g_pHamsterFoldersHook = nullptr;

}  // namespace

void SetSceneHook(SceneHook* hook) { g_pSceneHook = hook; }
void SetNamingHook(NamingHook* hook) { g_pNamingHook = hook; }
void SetHamsterFoldersHook(HamsterFoldersHook* hook) { g_pHamsterFoldersHook = hook; }

void PlayScene(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster) {
  if (g_pSceneHook != nullptr) g_pSceneHook->PlayScene(ms, sound, picture, hamster);
}

void ShowNotice(const std::string& text, const std::string& picturePath) {
  if (g_pSceneHook != nullptr) g_pSceneHook->ShowNotice(text, picturePath);
}

void ShowRoomPicture() {
  if (g_pSceneHook != nullptr) g_pSceneHook->ShowRoomPicture();
}

void AddPendingHamster(std::unique_ptr<CHamsterFigure> hamster) {
  // Without a hook the parameter still owns the figure and destroys it, which needs the full
  // CHamsterFigure type from the included header.
  if (g_pNamingHook != nullptr) g_pNamingHook->AddPending(std::move(hamster));
}

int GetPendingHamsterCount() { return g_pNamingHook != nullptr ? g_pNamingHook->GetPendingCount() : 0; }

std::vector<std::string> HamsterFoldersInUse() {
  return g_pHamsterFoldersHook != nullptr ? g_pHamsterFoldersHook->FoldersInUse() : std::vector<std::string>{};
}
