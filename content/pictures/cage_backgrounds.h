#pragma once

// The eight cage backgrounds, by the names the room asks for: "b", "y", "p",
// "desk", "room", "mori", "yuhi", "sora".

#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"

struct CageBackground {
    std::string name;
    RgbPicture picture;
};

std::vector<CageBackground> PaintCageBackgrounds();
