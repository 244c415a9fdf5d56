#pragma once

// The coat the desktop program dresses its hamster in: the walker's own while
// a hamster is out, the default one otherwise.

#include <string>

// The coat file of the hamster folder (a record's texture file) becomes the
// desktop program's; false when it cannot be copied.
bool DressDesktopCoat(const std::string& textureFile);
// The default coat goes back to the desktop program.
bool RestoreDesktopCoat();
