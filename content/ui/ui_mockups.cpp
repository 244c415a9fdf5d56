/*
 * Lays painted window pictures over one another and returns the composed results as named images.
 * PaintMockups first turns the picture list into a map of pointers; the painters then look up
 * their pieces by name, or by a number written as text, and draw them in order, so later pieces
 * cover earlier ones. The map borrows from the caller's list, which has to stay unchanged for the
 * whole call. Each result is drawn on its own image, so the source pictures are not altered.
 */
#include "content/ui/ui_mockups.h"

#include <map>

#include "content/ui/ui_paint.h"
#include "game/rules/option_choices.h"

namespace {

using Lookup = std::map<std::string, const QImage*>;

Lookup Index(const UiPictures& pictures) {
    Lookup found;
    // The loop variable must stay a reference: the map keeps the addresses of the list's own
    // images, and those of a copy would dangle. If a name occurs twice, the later picture wins,
    // whatever its kind.
    for (const UiPicture& picture : pictures) found[picture.name] = &picture.picture;
    return found;
}

const QImage& Find(const Lookup& found, const std::string& name) {
    // Static, so the reference returned for an unknown name outlives the call. QPainter draws
    // nothing for a null image, so a missing button just leaves a gap.
    static const QImage none;
    const auto it = found.find(name);
    return it == found.end() ? none : *it->second;
}

// An image over its mask, as the masked controls draw it.
void DrawMasked(QPainter& paint, const Lookup& found, const MaskedIcon& icon, int x, int y, QSize size = {}) {
    const QImage& image = Find(found, std::to_string(icon.image));
    // The mask is read at the image's coordinates, so the two must match in size.
    const QImage& mask = Find(found, std::to_string(icon.mask));
    QImage shape(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            // Black in the mask is solid and white is clear: grey 0 gives alpha 255, grey 255
            // gives alpha 0.
            const int alpha = 255 - qGray(mask.pixel(px, py));
            const QRgb c = image.pixel(px, py);
            // A premultiplied pixel may not have a channel above its alpha, so each one is capped:
            // red 180 under mask grey 155 gets alpha 100 and is stored as 100.
            shape.setPixel(px, py, qRgba(std::min(qRed(c), alpha), std::min(qGreen(c), alpha), std::min(qBlue(c), alpha), alpha));
        }
    // The default QSize is invalid and stands for the natural size; a valid one scales the shape.
    paint.drawImage(QRect(QPoint(x, y), size.isValid() ? size : image.size()), shape);
}

void Name(QPainter& paint, UiRect box, std::string_view text, int size) {
    paint.setFont(UiFont(size));
    paint.setPen(kInk);
    paint.drawText(QRect(box.x, box.y, box.width, box.height), Qt::AlignLeft | Qt::AlignVCenter, Text(text));
}

QImage CageDialog(const Lookup& found) {
    QImage dialog = Find(found, std::to_string(kCageBackground)).copy();
    QPainter paint(&dialog);
    Prepare(paint);
    for (std::size_t c = 0; c < kCagePlaces.size(); ++c) {
        const CagePlace& place = kCagePlaces[c];
        // Cage 0 is shown as the current one, the others with their plain bitmap.
        paint.drawImage(place.x, place.y, Find(found, std::to_string(c == 0 ? place.currentBitmap : place.plainBitmap)));
    }
    // The slots of a cage differ only in x; they share one height.
    const auto slot = [](int cage, int s) { return QPoint(kCagePlaces[cage].x + kSlotOffsetX[s], kCagePlaces[cage].y + kSlotOffsetY); };
    const struct {
        int cage, slot;
        // Cages not listed stay empty. The indices go up to 7, so kCagePlaces needs at least eight
        // entries.
        MaskedIcon icon;
    } hamsters[] = {{0, 0, kMaleIcon}, {1, 0, kMaleIcon}, {1, 1, kOtherIcon}, {2, 1, kOtherIcon}, {5, 0, kOtherIcon}, {5, 1, kMaleWalkingIcon}, {7, 0, kOtherWalkingIcon}};
    for (const auto& h : hamsters) DrawMasked(paint, found, h.icon, slot(h.cage, h.slot).x(), slot(h.cage, h.slot).y());
    // Three babies in cage 1, 20 pixels apart: at -11, 9 and 29 from the cage's left edge.
    for (int k = 0; k < 3; ++k) DrawMasked(paint, found, kBabyIcon, kCagePlaces[1].x + 20 * k - 11, kCagePlaces[1].y + kBabyOffsetY);
    DrawMasked(paint, found, kMaleIcon, 19, kWaitingY);
    DrawMasked(paint, found, kOtherIcon, 59, kWaitingY);
    Name(paint, kStatusLine, "嬰兒", 12);
    paint.drawImage(kCageButtons[0].x, kCageButtons[0].y, Find(found, "C_MOVEU"));
    paint.drawImage(kCageButtons[1].x, kCageButtons[1].y, Find(found, "C_LOADD"));
    return dialog;
}

QImage MenuPanel(const Lookup& found, std::string_view tab, bool firstSet) {
    QImage panel = Find(found, std::to_string(kPanelBackground)).copy();
    QPainter paint(&panel);
    Prepare(paint);
    paint.drawImage(kTabPictureRect.x, kTabPictureRect.y, Find(found, std::string(tab)));
    Name(paint, {22, 77, 95, 15}, "小金", 14);
    Name(paint, {35, 113, 95, 15}, "奶油", 14);
    // The digit goes in the middle of the picture name: the first set gives "M_WALK1U", the second
    // "M_WALK2U".
    const std::string set = firstSet ? "1" : "2";
    paint.drawImage(kPetButtons[0].x, kPetButtons[0].y, Find(found, "M_WALK" + set + "U"));
    paint.drawImage(kPetButtons[2].x, kPetButtons[2].y, Find(found, "M_DATA" + set + "X"));
    paint.drawImage(kPetButtons[3].x, kPetButtons[3].y, Find(found, "M_SEND" + set + "X"));
    for (const PanelButton& button : kRoomButtons) {
        const std::string caption(button.caption);
        const bool later = caption == "M_LAYOUT";
        // The last letter picks the button's state: "M_CLEAN" becomes "M_CLEAND", "M_LAYOUT"
        // becomes "M_LAYOUTX", and other captions get "U".
        paint.drawImage(button.x, button.y, Find(found, caption + (caption == "M_CLEAN" ? "D" : later ? "X" : "U")));
    }
    return panel;
}

// The options at the settings of a first start: effects and music on, the
// cage dialog hidden, the big window, normal speed.
QImage OptionDialog(const Lookup& found) {
    QImage dialog = Find(found, std::to_string(kOptionBackground)).copy();
    QPainter paint(&dialog);
    const OptionValues firstStart;
    for (const OptionChoice& choice : kOptionChoices) {
        // PressedOption names one id for the choice's group, and the choice with that id gets the
        // "D" picture.
        const bool pressed = PressedOption(choice.group, firstStart) == choice.place.id;
        paint.drawImage(choice.place.x, choice.place.y, Find(found, std::string(choice.place.caption) + (pressed ? "D" : "U")));
    }
    paint.drawImage(kOptionClosePlace.x, kOptionClosePlace.y, Find(found, std::string(kOptionClosePlace.caption) + "U"));
    return dialog;
}

QImage MainFrame(const Lookup& found, const QImage& cage, int captionHeight) {
    QImage frame = cage.convertToFormat(QImage::Format_RGB32);
    QPainter paint(&frame);
    Prepare(paint);
    for (const ToggleBitmaps* toggle : {&kToggleMain, &kToggleCage}) {
        const bool on = toggle == &kToggleMain;
        // Toggle positions count from above the caption, while the picture starts below it: with a
        // caption of 20, a toggle y of 50 lands at 30.
        DrawMasked(paint, found, {on ? toggle->onImage : toggle->offImage, on ? toggle->onMask : toggle->offMask}, toggle->x,
                   toggle->y - captionHeight);
    }
    return frame;
}

}  // namespace

// Returns five previews, or seven when there is a cage picture to build the two frames from.
std::vector<std::pair<std::string, QImage>> PaintMockups(const UiPictures& pictures, const QImage& cagePicture) {
    const Lookup found = Index(pictures);
    std::vector<std::pair<std::string, QImage>> mockups;
    mockups.push_back({"cage_dialog", CageDialog(found)});
    mockups.push_back({"menu_panel_male", MenuPanel(found, "main_s_b", true)});
    mockups.push_back({"menu_panel_female", MenuPanel(found, "main_s_r", false)});
    mockups.push_back({"options", OptionDialog(found)});
    // The about box: its picture, and the strip's first view at its right.
    const QImage& about = Find(found, "about");
    const QImage& strip = Find(found, "scroll");
    QImage box = Canvas(about.width() + strip.width(), about.height(), Qt::black);
    QPainter paint(&box);
    paint.drawImage(0, 0, about);
    // The strip is cut to its first rows, as many as the about picture is high.
    paint.drawImage(about.width(), 0, strip, 0, 0, strip.width(), about.height());
    // The list takes its own copy here, so the drawing has to be finished first.
    mockups.push_back({"about_box", box});
    if (!cagePicture.isNull()) {
        const QImage big = MainFrame(found, cagePicture, 20);
        mockups.push_back({"main_frame", big});
        QImage small = Canvas(235, 238, Qt::black);
        QPainter half(&small);
        half.drawImage(QRect(0, 0, 235, 238), cagePicture);
        for (const ToggleBitmaps* toggle : {&kToggleMain, &kToggleCage}) {
            const bool on = toggle == &kToggleMain;
            // The small layout: the same pictures at half size.
            DrawMasked(half, found, {on ? toggle->onImage : toggle->offImage, on ? toggle->onMask : toggle->offMask},
                       toggle->x / 2, toggle->y / 2 + 10 - 20, QSize(kToggleWidth / 2, kToggleHeight / 2));
        }
        mockups.push_back({"main_frame_small", small});
    }
    return mockups;
}
