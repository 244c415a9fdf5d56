#include "game/rules/snack.h"

#include <string>

#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"

namespace {

constexpr const char* kNoSnackText = "沒有點心了，請到商店購買。";

}  // namespace

bool GiveSnack(int type, const std::function<void()>& applyEvent) {
  const int stock = GetObjectStock(type);
  if (stock <= 0) {
    MessageBoxText(kNoSnackText, platform::kButtonsOk);
    return false;
  }
  const std::string n = ObjectVariant(type);
  PlayScene(kSnackSceneMs, "f_" + n + ".wav", "food" + n);
  SetObjectStock(type, stock - 1);
  applyEvent();
  return true;
}
