/*
 * Changes the desktop program's coat by copying a texture file over one fixed file; the two public
 * functions differ only in the source they pass.
 */
#include "pet/desktop_coat.h"

#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr char kCoatFolder[] = ".\\3d\\hamster\\";
constexpr char kDesktopCoat[] = ".\\sl\\data\\figure.t";
constexpr char kDefaultCoat[] = ".\\3d\\hamster\\figure.t";

bool CopyOverDesktopCoat(const std::string& coat) {
  return platform::Files::Copy(platform::GamePath::Resolve(coat), platform::GamePath::Resolve(kDesktopCoat));
}

}  // namespace

// The folder is put in front here, so textureFile is a bare file name.
bool DressDesktopCoat(const std::string& textureFile) { return CopyOverDesktopCoat(kCoatFolder + textureFile); }

bool RestoreDesktopCoat() { return CopyOverDesktopCoat(kDefaultCoat); }
