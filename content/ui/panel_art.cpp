// The menu panel: its background (249), the 18 tab pictures and its buttons.
#include <array>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"
#include "game/rules/panel_tabs.h"
#include "pet/hamster_record.h"

namespace {

// Paints one background for the menu panel and builds the panel's other pictures on top of it.
// Room buttons are painted over the background itself, tab pictures over a crop of it, and per-pet
// buttons over a finished tab picture, so each one matches its surroundings where the panel places
// it. Every result is appended to the caller's list under the name it is looked up by. Pets are
// reduced to three cases, which are turned back into records only to ask the game's own rule which
// tab pictures and looks apply.
enum class Pet { None, Male, Other };

struct RoomCommand {
    QColor face;
    Glyph glyph;
    std::string_view word;
};
// In the order of kRoomButtons.
const std::array<RoomCommand, 7> kRoomCommands{{{{255, 196, 146}, Glyph::Seed, "點心"},
                                                {{252, 216, 124}, Glyph::Bowl, "正餐"},
                                                {{156, 214, 226}, Glyph::Sparkle, "打掃"},
                                                {{248, 176, 164}, Glyph::Bag, "商店"},
                                                {{180, 216, 144}, Glyph::Plan, "配置"},
                                                {{204, 190, 238}, Glyph::Gear, "設定"},
                                                {{224, 206, 188}, Glyph::Door, "結束"}}};
// In the order of kPetButtons.
const std::array<std::pair<Glyph, std::string_view>, 4> kPetCommands{
    {{Glyph::Paw, "散步"}, {Glyph::House, "回籠子"}, {Glyph::Card, "資料"}, {Glyph::Gift, "送人"}}};

// Tab geometry inside the tab picture (the panel's hit rectangles less (9,8)).
constexpr double kTabTop = 4, kTabBottom = 52, kTabWidth = 52;
// The first tab spans x 7 to 59 and the second 75 to 127, which leaves 16 pixels of background
// between them.
constexpr double kTabLeft[2] = {7, 75};
// The card's top edge at 50 lies above kTabBottom (52), so a selected tab overlaps the card by two
// pixels.
const QRectF kCard(2, 50, 133, 172);
// Name plates around the name statics, and the pet's badge beside each.
const QRectF kPlate[2] = {QRectF(11, 66, 100, 21), QRectF(24, 102, 100, 21)};
// Each badge is centred on its plate's height: 66 + 21 / 2 = 76.5 and 102 + 21 / 2 = 112.5. The
// first sits right of its plate, the second left.
const QPointF kBadge[2] = {QPointF(123, 76.5), QPointF(13, 112.5)};

QColor LookColour(bool firstLook) { return firstLook ? kBlueLook : kPinkLook; }
// The selected tab, the top of the card and the strip joining them all use this colour; a
// different shade in one of them would show as a seam.
QColor CardFill(bool firstLook) { return Lighter(LookColour(firstLook), 0.62); }

QImage PaintBackground() {
    QImage picture = DialogGround(kPanelWidth, kPanelHeight, 260, 249);
    QPainter paint(&picture);
    Prepare(paint);
    // A light line inside the rim, and a softer shelf behind the room commands.
    paint.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    paint.drawRoundedRect(QRectF(5, 5, kPanelWidth - 10, kPanelHeight - 10), 10, 10);
    paint.setPen(QPen(QColor(226, 196, 156), 1.0));
    paint.setBrush(QColor(255, 250, 240, 170));
    // The half-pixel origin with a width 17 less than the panel's leaves the same 8.5 margin on
    // both sides.
    paint.drawRoundedRect(QRectF(8.5, 234.5, kPanelWidth - 17, 212), 10, 10);
    return picture;
}

// A selected tab runs from y 4 to 52. An unselected one starts 6 lower and stops 2 higher, from 10
// to 50, so it just meets the card's top edge and looks set back.
QRectF TabBox(int tab, bool selected) {
    const double top = selected ? kTabTop : kTabTop + 6;
    return QRectF(kTabLeft[tab], top, kTabWidth, kTabBottom - top + (selected ? 0 : -2));
}

void PaintTabShape(QPainter& paint, int tab, bool firstLook, bool selected) {
    const QColor look = LookColour(firstLook);
    // The save and restore pair matters to PaintTabPicture, which relies on its own pen and brush
    // surviving this call.
    paint.save();
    paint.setPen(QPen(Darker(look, selected ? 0.2 : 0.12), 1.5));
    paint.setBrush(selected ? CardFill(firstLook) : Lighter(Greyed(look), 0.25));
    paint.drawRoundedRect(TabBox(tab, selected), 11, 11);
    paint.restore();
}

// The tab's pet: its face and sex sign, or an empty seat.
void PaintTabPet(QPainter& paint, int tab, Pet pet, bool firstLook, bool selected) {
    const QRectF box = TabBox(tab, selected);
    // The pet's centre follows the tab's top: y 26 when selected (4 + 22), y 30 when not (10 +
    // 20).
    const QPointF centre(box.center().x(), box.top() + (selected ? 22 : 20));
    paint.save();
    if (pet == Pet::None) {
        // An empty seat: a dashed ring with a seed waiting in it.
        paint.setPen(QPen(Darker(LookColour(firstLook), 0.25), 1.4, Qt::DashLine));
        paint.setBrush(QColor(255, 255, 255, 120));
        paint.drawEllipse(centre, 14, 14);
        Seed(paint, centre, 10, 20);
    } else {
        HamsterFace(paint, centre, selected ? 32 : 28, FaceLook{.pale = !selected});
        paint.setPen(Qt::NoPen);
        paint.setBrush(Qt::white);
        // The disc reaches 18 + 7 = 25 pixels right of the centre, just inside the tab's half
        // width of 26.
        const QPointF sign = centre + QPointF(18, 12);
        paint.drawEllipse(sign, 7, 7);
        SexSign(paint, sign, 10, pet == Pet::Male, pet == Pet::Male ? QColor(70, 130, 210) : QColor(226, 96, 140));
    }
    paint.restore();
}

void PaintPlate(QPainter& paint, int slot, Pet pet, bool firstLook, bool selected) {
    const QColor look = Darker(LookColour(firstLook), 0.18);
    paint.save();
    if (pet == Pet::None) {
        // The low alpha lets the card show through an empty plate, so an unused slot looks fainter
        // than a filled one.
        paint.setPen(QPen(QColor(look.red(), look.green(), look.blue(), 120), 1.2, Qt::DashLine));
        paint.setBrush(QColor(255, 255, 255, 90));
    } else {
        paint.setPen(QPen(look, selected ? 2.0 : 1.2));
        paint.setBrush(kPaper);
    }
    paint.drawRoundedRect(kPlate[slot], 9, 9);
    paint.setPen(QPen(look, 1.2));
    paint.setBrush(pet == Pet::None ? QColor(255, 255, 255, 110) : Lighter(LookColour(firstLook), 0.7));
    paint.drawEllipse(kBadge[slot], 9, 9);
    paint.restore();
    // Drawn after the restore, so the face starts from the caller's painter state and not from the
    // badge's pen and brush.
    if (pet != Pet::None) HamsterFace(paint, kBadge[slot] + QPointF(0, 1.2), 13.5);
}

// Paints from back to front: the unselected tab, the card, the selected tab with its joining
// strip, then pets and plates. Swapping the card and the selected tab would put the card's rim
// across the tab's foot.
QImage PaintTabPicture(const QImage& background, std::array<Pet, 2> pets, int selectedTab, std::array<bool, 2> looks) {
    QImage picture = Crop(background, {kTabPictureRect.x, kTabPictureRect.y, kTabPictureRect.width, kTabPictureRect.height});
    QPainter paint(&picture);
    Prepare(paint);
    // Holds only for tab 0 or 1, since the result indexes the two-entry arrays.
    const int other = 1 - selectedTab;
    PaintTabShape(paint, other, looks[other], false);
    PaintTabPet(paint, other, pets[other], looks[other], false);
    const bool look = looks[selectedTab];
    paint.setPen(QPen(Darker(LookColour(look), 0.2), 1.5));
    QLinearGradient fill(kCard.topLeft(), kCard.bottomLeft());
    fill.setColorAt(0.0, CardFill(look));
    fill.setColorAt(1.0, Lighter(LookColour(look), 0.45));
    paint.setBrush(fill);
    paint.drawRoundedRect(kCard, 12, 12);
    Speckle(paint, kCard.adjusted(6, 16, -6, -8), QColor(255, 255, 255, 120), 60, 137u + static_cast<unsigned>(look));
    PaintTabShape(paint, selectedTab, look, true);
    // The selected tab opens into the card.
    paint.setPen(Qt::NoPen);
    paint.setBrush(CardFill(look));
    // Covers the card's rim at y 50 beneath the tab. The 0.8 inset on each side just clears half
    // of the 1.5 wide outline (0.75), so the tab's side lines stay visible.
    paint.drawRect(QRectF(kTabLeft[selectedTab] + 0.8, 44, kTabWidth - 1.6, 8));
    PaintTabPet(paint, selectedTab, pets[selectedTab], look, true);
    // Both plates appear whichever tab is selected; the selected one only gets a thicker outline
    // if it holds a pet.
    for (int slot = 0; slot < 2; ++slot) PaintPlate(paint, slot, pets[slot], looks[slot], slot == selectedTab);
    return picture;
}

// The records are static, so the returned pointers stay valid after the call. An empty seat is a
// null pointer, and Pet::Other is a record left as constructed.
const CHamsterRecord* RecordOf(Pet pet) {
    static const CHamsterRecord male = [] {
        CHamsterRecord record;
        record.SetSex(1);
        return record;
    }();
    static const CHamsterRecord female;
    return pet == Pet::None ? nullptr : pet == Pet::Male ? &male : &female;
}

// The per-pet buttons of one set over the card of its look.
void PaintPetButtons(const QImage& card, int set, UiPictures& out) {
    // Set 1 takes the first look; any other number takes the second.
    const QColor face = Lighter(LookColour(set == 1), 0.25);
    for (std::size_t i = 0; i < kPetButtons.size(); ++i) {
        const PanelButton& button = kPetButtons[i];
        // Button positions are panel coordinates, but the card image starts at the tab picture's
        // corner. With that corner at (9,8), a button at (28,199) belongs at (19,191) in the card.
        const UiRect place{button.x - kTabPictureRect.x, button.y - kTabPictureRect.y, kPetButtonWidth, kPetButtonHeight};
        const ButtonLook look{face, kPetCommands[i].first, kPetCommands[i].second};
        // The set number becomes part of the name, so caption M_WALK yields M_WALK1 and M_WALK2.
        AddButtonPictures(out, std::string(button.caption) + std::to_string(set), card, place, look);
    }
}

}  // namespace

void PaintMenuPanel(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kPanelBackground), background});
    for (std::size_t i = 0; i < kRoomButtons.size(); ++i) {
        // Buttons and their looks are paired by index alone, so a reordered or longer kRoomButtons
        // needs the same change in kRoomCommands.
        const PanelButton& button = kRoomButtons[i];
        const UiRect place{button.x, button.y, kRoomButtonWidth, kRoomButtonHeight};
        const ButtonLook look{kRoomCommands[i].face, kRoomCommands[i].glyph, kRoomCommands[i].word};
        AddButtonPictures(out, std::string(button.caption), background, place, look);
    }
    // Every tab picture the panel can choose, by the pets it stands for.
    for (const Pet pet1 : {Pet::None, Pet::Male, Pet::Other}) {
        for (const Pet pet2 : {Pet::None, Pet::Male, Pet::Other}) {
            // Names and looks come from the same call, so a picture's colours cannot drift from
            // the name it is stored under. Three cases for each pet and two tabs give 3 * 3 * 2 =
            // 18 pictures.
            const TabPictures chosen = ChooseTabPictures(RecordOf(pet1), RecordOf(pet2));
            for (int tab = 0; tab < 2; ++tab) {
                out.push_back({UiPicture::Kind::Picture2d, std::string(chosen.picture[static_cast<std::size_t>(tab)]),
                               PaintTabPicture(background, {pet1, pet2}, tab, chosen.firstLook)});
            }
        }
    }
    // The buttons' corners show the card of the look they belong to.
    PaintPetButtons(PaintTabPicture(background, {Pet::Male, Pet::Male}, 0, {true, true}), 1, out);
    // Both looks are equal in these calls, so the card has the wanted colour whichever tab is
    // selected.
    PaintPetButtons(PaintTabPicture(background, {Pet::Other, Pet::Other}, 0, {false, false}), 2, out);
}
