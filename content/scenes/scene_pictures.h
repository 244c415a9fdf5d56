#pragma once

// The pictures of the game's short scenes and its death notice, by the names
// the game asks for in 2d/: "birth", "grow", "death", "deceased", "desertion",
// "clean" and the snacks "food1" .. "food5".

#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"

class HamsterArtist;

inline constexpr int kSceneWidth = 320;
inline constexpr int kSceneHeight = 240;
// The death notice: a quiet card with its text line along the top.
inline constexpr int kNoticeWidth = 300;
inline constexpr int kNoticeHeight = 180;

struct ScenePicture {
    std::string name;
    RgbPicture picture;
};

std::vector<ScenePicture> PaintScenePictures(const HamsterArtist& artist);

// What the game needs to show a snack scene with the fed hamster's own coat
// (the scenes are painted in the artist's coat): per snack "food<n>_mask",
// how much of each pixel of "food<n>" the eating hamster's colour makes
// (grey, white all of it), and "eater", that hamster alone in the artist's
// coat. The game adds mask x (eater in the coat - eater) to the scene.
std::vector<ScenePicture> PaintSnackCoatLayers(const HamsterArtist& artist);
// The eating hamster alone in the artist's coat, black around it, its edge
// pixels in its own colour, unblended.
RgbPicture PaintEaterInCoat(const HamsterArtist& artist);
