#pragma once

// The window pictures of the game, painted in one run (ui_index.h lists them).

#include <QImage>
#include <string>
#include <vector>

class HamsterArtist;

struct UiPicture {
    enum class Kind {
        Bitmap,     // compiled in, ":/bitmaps/<name>.bmp"
        Icon,       // compiled in, ":/icons/<name>.png"
        Picture2d,  // game folder, "2d/<name>.qd"
    };
    Kind kind;
    std::string name;
    QImage picture;
};
using UiPictures = std::vector<UiPicture>;

void PaintMenuPanel(UiPictures& out);
void PaintCageDialog(UiPictures& out);
void PaintShop(UiPictures& out);
void PaintSnackDialog(UiPictures& out);
void PaintOptionDialog(UiPictures& out);
void PaintLayoutDialog(UiPictures& out);
void PaintToggles(UiPictures& out);
void PaintIcons(UiPictures& out);
void PaintHamsterDialogs(UiPictures& out);
// The splash and the about box, with the game's own hamster drawn in.
void PaintTitlePictures(const HamsterArtist& artist, UiPictures& out);

// Everything above, in a fixed order.
UiPictures PaintUiPictures(const HamsterArtist& artist);
