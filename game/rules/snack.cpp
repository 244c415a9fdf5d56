#include "game/rules/snack.h"

#include <string>

#include "pet/hamster_record.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"

namespace {

constexpr const char* kNoSnackText = "沒有點心了，請到商店購買。";
constexpr const char* kPaintedEater = "eater";

}  // namespace

bool GiveSnack(int type, const std::string& coat, const std::function<void()>& applyEvent) {
  const int stock = GetObjectStock(type);
  if (stock <= 0) {
    MessageBoxText(kNoSnackText, platform::kButtonsOk);
    return false;
  }
  const std::string n = ObjectVariant(type);
  const std::string scene = "food" + n;
  // The scenes' eater is painted in one coat; the layers beside them dress it
  // in any other. A stem that is none of the game's keeps the painted one.
  SceneHamster eater;
  if (IsValidTextureStem(coat)) eater = {scene + "_mask", kPaintedEater, std::string(kPaintedEater) + "_" + coat};
  PlayScene(kSnackSceneMs, "f_" + n + ".wav", scene, eater);
  SetObjectStock(type, stock - 1);
  applyEvent();
  return true;
}
