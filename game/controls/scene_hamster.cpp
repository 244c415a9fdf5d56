/*
 * Recolours the hamster in a scene by adding, pixel by pixel, the masked difference between two
 * layers of the same size. The layers are read by name from the picture folder first, and the
 * blending starts only when all three have decoded. A failure on the way leaves the scene's pixels
 * as they were.
 */
#include "game/controls/scene_hamster.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/controls/picture_loader.h"

namespace {

bool SameSize(const Dib& a, const Dib& b) { return a.width == b.width && a.height == b.height && !b.IsEmpty(); }

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

// Picture names are the content's own words; nothing that leaves the folder.
bool IsPictureName(const std::string& name) {
  // all_of is true for an empty range, so the empty name needs its own test.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool ReadLayer(const std::string& name, Dib& layer) {
  return IsPictureName(name) && ReadDibFile(".\\2d\\" + name + ".qd", layer);
}

}  // namespace

bool WearCoat(Dib& scene, const Dib& mask, const Dib& painted, const Dib& worn) {
  if (scene.IsEmpty() || !SameSize(scene, mask) || !SameSize(scene, painted) || !SameSize(scene, worn)) return false;
  for (std::size_t i = 0; i < scene.pixels.size(); ++i) {
    const int share = static_cast<int>(Channel(mask.pixels[i], 8));
    // A pixel outside the hamster keeps its whole value, alpha included.
    if (share == 0) continue;
    std::uint32_t out = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
      const int change = (static_cast<int>(Channel(worn.pixels[i], shift)) -
                          static_cast<int>(Channel(painted.pixels[i], shift))) * share;
      // Adding 127 towards the change's own sign rounds to nearest for gains and losses alike:
      // scene 112, change (32 - 96) x 128 = -8192, gives -8319 / 255 = -32 and so 80.
      const int value = static_cast<int>(Channel(scene.pixels[i], shift)) + (change + (change >= 0 ? 127 : -127)) / 255;
      out |= static_cast<std::uint32_t>(std::clamp(value, 0, 255)) << shift;
    }
    scene.pixels[i] = out;
  }
  return true;
}

void DressSceneHamster(Dib& scene, const SceneHamster& hamster) {
  // The same coat needs no file read at all.
  if (hamster.worn.empty() || hamster.worn == hamster.painted) return;
  Dib mask, painted, worn;
  if (!ReadLayer(hamster.mask, mask) || !ReadLayer(hamster.painted, painted) || !ReadLayer(hamster.worn, worn)) return;
  WearCoat(scene, mask, painted, worn);
}
