// The options dialog: its background (216) with a labelled shelf for each
// group, and the group buttons (each with a lamp, lit when pressed) and the
// return button, at the places the dialog puts them.
#include <array>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"
#include "game/rules/option_choices.h"

namespace {

constexpr double kShelfLeft = 12;
constexpr double kShelfRight = kOptionWidth - 12;
constexpr double kLabelLeft = 18;
constexpr double kLabelWidth = 102;

// A shelf around a group's rows: top and bottom.
struct Shelf {
    double top;
    double bottom;
};
const std::array<Shelf, 4> kShelves{{{46, 104}, {124, 221}, {238, 292}, {298, 371}}};

// The words left of a row of buttons (the speed row has its word above it).
struct RowLabel {
    std::string_view word;
    QRectF box;
};
const std::array<RowLabel, 5> kRowLabels{{{"視窗大小", {kLabelLeft, 58, kLabelWidth, kOptionButtonHeight}},
                                          {"音樂", {kLabelLeft, 136, kLabelWidth, kOptionButtonHeight}},
                                          {"音效", {kLabelLeft, 175, kLabelWidth, kOptionButtonHeight}},
                                          {"籠子視窗", {kLabelLeft, 248, kLabelWidth, kOptionButtonHeight}},
                                          {"遊戲速度", {kShelfLeft, 302, kShelfRight - kShelfLeft, 22}}}};

QColor GroupFace(OptionGroup group) {
    switch (group) {
        case OptionGroup::WindowSize: return {176, 210, 240};
        case OptionGroup::Music: return {246, 190, 200};
        case OptionGroup::SoundEffects: return {252, 222, 140};
        case OptionGroup::CageDialog: return {190, 222, 160};
        case OptionGroup::Speed: return {210, 196, 238};
    }
    return kWood;
}

std::string_view ButtonWord(int id) {
    switch (id) {
        case kOptionBig: return "大";
        case kOptionSmall: return "小";
        case kOptionBgmOn:
        case kOptionSeOn: return "開";
        case kOptionBgmOff:
        case kOptionSeOff: return "關";
        case kOptionCageShown: return "顯示";
        case kOptionCageHidden: return "隱藏";
        case kOptionFast: return "快";
        case kOptionNormal: return "普通";
        case kOptionSlow: return "慢";
        default: return "";
    }
}

QImage PaintBackground() {
    QImage picture = DialogGround(kOptionWidth, kOptionHeight, 300, 216);
    QPainter paint(&picture);
    Prepare(paint);
    // The dialog's name on a small sign.
    const QRectF sign(kOptionWidth / 2.0 - 40, 9, 80, 24);
    paint.setPen(QPen(kWoodDark, 1.0));
    paint.setBrush(kPaper);
    paint.drawRoundedRect(sign, 11, 11);
    Label(paint, sign, "設定", UiFont(15, true), kInk);
    for (const Shelf& shelf : kShelves) {
        SoftPanel(paint, QRectF(kShelfLeft, shelf.top, kShelfRight - kShelfLeft, shelf.bottom - shelf.top), 12,
                  QColor(246, 226, 194), 3);
    }
    for (const RowLabel& row : kRowLabels) Label(paint, row.box, row.word, UiFont(15, true), kInk);
    // A dozing hamster and its seeds beside the return button.
    HamsterFace(paint, QPointF(58, 403), 38, FaceLook{.sleeping = true});
    Seed(paint, QPointF(98, 412), 14, 30);
    Seed(paint, QPointF(112, 408), 11, -25);
    return picture;
}

}  // namespace

void PaintOptionDialog(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kOptionBackground), background});
    for (const OptionChoice& choice : kOptionChoices) {
        AddButtonPictures(out, choice.place.caption, background,
                          {choice.place.x, choice.place.y, kOptionButtonWidth, kOptionButtonHeight},
                          {GroupFace(choice.group), Glyph::Lamp, ButtonWord(choice.place.id)});
    }
    AddButtonPictures(out, kOptionClosePlace.caption, background,
                      {kOptionClosePlace.x, kOptionClosePlace.y, kOptionButtonWidth, kOptionButtonHeight},
                      {QColor(224, 206, 188), Glyph::Door, "回去"});
}
