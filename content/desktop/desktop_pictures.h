#pragma once

// The desktop character's pictures: the tips shown over it (pure white is
// transparent) and its wallpapers.

#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"

struct NamedPicture {
    std::string name;  // the file name in the asset folder, without ".bmp"
    RgbPicture picture;
};

std::vector<NamedPicture> DesktopTips();
std::vector<NamedPicture> DesktopWallpapers();
