#pragma once

// Previews of the windows as the game puts the pictures together: the cage
// dialog with icons in it, the menu panel with names and buttons, the
// options with the first start's choices pressed, the main
// frame's toggles over a cage picture, big and small. For looking, not shipped.

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/ui_pictures.h"

// cagePicture: a 470 x 476 cage picture to put the toggles on (none: no frame previews).
std::vector<std::pair<std::string, QImage>> PaintMockups(const UiPictures& pictures, const QImage& cagePicture);
