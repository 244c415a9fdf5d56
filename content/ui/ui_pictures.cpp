/*
 * Hands one list to ten painters in turn, the last also taking the artist, and returns what they
 * leave.
 */
#include "content/ui/ui_pictures.h"

UiPictures PaintUiPictures(const HamsterArtist& artist) {
    UiPictures out;
    PaintMenuPanel(out);
    PaintCageDialog(out);
    PaintShop(out);
    PaintSnackDialog(out);
    PaintOptionDialog(out);
    PaintLayoutDialog(out);
    PaintToggles(out);
    PaintIcons(out);
    PaintHamsterDialogs(out);
    PaintTitlePictures(artist, out);
    return out;
}
