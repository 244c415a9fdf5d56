// The naming dialog (193) and the data sheet (247): one card with the preview
// window, the name plate, age, character and remark; the naming dialog's
// browse and command buttons, the sheet's gauges and close button; the gauge
// and sex icons.
#include <array>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// Paints the two hamster dialogs as finished images and appends them, with the pictures of their
// buttons and icons, to the caller's list. PaintCard draws what both dialogs share, and a separate
// painter per dialog adds its own parts on top. PaintHamsterDialogs drives it all and completes a
// background before using it, because the icons are painted over a crop of that background and
// would carry a stale patch if it changed later. Backgrounds are drawn in dialog pixels, icons in
// pixels of their own crop.
const QColor kSky{206, 230, 246};
const QColor kPlate{255, 253, 248};
const QColor kHeart{232, 92, 112};
const QColor kHealth{104, 184, 112};

// Leaves its own pen and brush set on the painter, so callers that draw shapes afterwards must set
// theirs again.
void Plate(QPainter& paint, const QRectF& box) {
    paint.setPen(QPen(QColor(214, 184, 146), 1.0));
    paint.setBrush(kPlate);
    paint.drawRoundedRect(box, 5, 5);
}

void Caption(QPainter& paint, const QRectF& box, std::string_view word) {
    Label(paint, box, word, UiFont(12, true), Darker(kWoodDark, 0.2));
}

// What both dialogs share: the rim, the preview window, the text plates.
QImage PaintCard(bool naming) {
    QImage picture = DialogGround(kHamsterDialogWidth, kHamsterDialogHeight, 300, naming ? 193u : 247u);
    QPainter paint(&picture);
    Prepare(paint);
    paint.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    paint.drawRoundedRect(QRectF(5, 5, kHamsterDialogWidth - 10, kHamsterDialogHeight - 10), 10, 10);

    // The preview's window: a sky over a strip of wood shavings.
    const QRectF window(kPreviewRect.x, kPreviewRect.y, kPreviewRect.width, kPreviewRect.height);
    // The gradient runs over the window itself; the 3 extra pixels of the frame above and below
    // take the end colours.
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0.0, Lighter(kSky, 0.3));
    sky.setColorAt(0.7, kSky);
    sky.setColorAt(1.0, QColor(246, 226, 180));
    paint.setPen(QPen(kWoodDark, 2.0));
    paint.setBrush(sky);
    // The outline lies 3 pixels outside the preview rectangle. With a 2-pixel pen it covers 2 to 4
    // pixels out, so the frame never reaches into the preview.
    paint.drawRoundedRect(window.adjusted(-3, -3, 3, 3), 10, 10);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(240, 214, 160));
    paint.drawRect(QRectF(window.left(), window.bottom() - 34, window.width(), 34));
    // Keeps the specks 4 pixels inside the 34-pixel strip on all sides: they start at bottom - 30
    // and end at bottom - 4.
    Speckle(paint, QRectF(window.left() + 4, window.bottom() - 30, window.width() - 8, 26), QColor(200, 160, 100, 150),
            90, 7u);

    // Name, age, character and remark.
    SoftPanel(paint, QRectF(16, 216, kHamsterDialogWidth - 32, naming ? 120 : 118), 10, QColor(255, 250, 240, 200), 2.0);
    Caption(paint, QRectF(20, 230, 34, 22), "名字");
    // The two dialogs use different name plates, roughly on the same centre: 54 to 172 across when
    // naming, 60 to 167 on the sheet. The wider one starts exactly where the caption's box ends,
    // 20 + 34 = 54.
    Plate(paint, naming ? QRectF(54, 228, 118, 26) : QRectF(60, 231, 107, 22));
    // A unit's caption starts where its plate ends: 185 + 20 = 205 here, 238 + 30 = 268 for the
    // months. Move them together.
    Plate(paint, QRectF(185, 232, 20, 18));
    Caption(paint, QRectF(205, 232, 20, 18), "歲");
    Plate(paint, QRectF(238, 232, 30, 18));
    Caption(paint, QRectF(268, 232, 30, 18), "月");
    Caption(paint, QRectF(82, 272, 52, 18), "性格");
    // The sheet's taller plate ends at 270 + 30 = 300, just 5 pixels above the remark plate at
    // 305.
    Plate(paint, QRectF(134, 270, 135, naming ? 22 : 30));
    Plate(paint, QRectF(42, 305, 228, 24));
    return picture;
}

QImage PaintNamingBackground() {
    QImage picture = PaintCard(true);
    QPainter paint(&picture);
    // A new QPainter starts from default settings, so what Prepare set up in PaintCard has to be
    // set up again.
    Prepare(paint);
    // The shelf under the command buttons.
    paint.setPen(QPen(QColor(226, 196, 156), 1.0));
    paint.setBrush(QColor(255, 250, 240, 170));
    // The half-pixel origin puts the 1-pixel outline on whole pixels. The shelf spans 384.5 to
    // 424.5, around command buttons that span 391 to 417.
    paint.drawRoundedRect(QRectF(8.5, 384.5, kHamsterDialogWidth - 17, 40), 10, 10);
    return picture;
}

QImage PaintDataBackground() {
    QImage picture = PaintCard(false);
    QPainter paint(&picture);
    Prepare(paint);
    for (const Gauge& gauge : kGauges) {
        Caption(paint, QRectF(14, gauge.y, 40, kGaugeIconSize), gauge.word);
        // Draws a dashed ring for an empty slot, inset 3 pixels within the icon's cell.
        for (int i = 0; i < kGaugeIconsPerRow; ++i) {
            paint.setPen(QPen(QColor(226, 200, 166), 1.0, Qt::DashLine));
            paint.setBrush(Qt::NoBrush);
            paint.drawEllipse(QRectF(kGaugeFirstX + kGaugeStepX * i + 3, gauge.y + 3, kGaugeIconSize - 6,
                                     kGaugeIconSize - 6));
        }
    }
    return picture;
}

// Cuts the ground from the gauge's first slot, so the icon includes that slot's dashed ring
// beneath its drawing. The fixed coordinates suit a 25-pixel icon: the cross's upright runs from 9
// to 16, centred on 12.5. Changing kGaugeIconSize means redrawing the shapes.
QImage PaintGaugeIcon(const QImage& under, int bitmap, int y) {
    QImage picture = Crop(under, {kGaugeFirstX, y, kGaugeIconSize, kGaugeIconSize});
    QPainter paint(&picture);
    Prepare(paint);
    const double c = kGaugeIconSize / 2.0;
    // The drawing is chosen by position in kGauges: first the heart, second the seed, anything
    // else the cross. Reordering that table swaps the drawings.
    if (bitmap == kGauges[0].bitmap) {
        QPainterPath heart;
        heart.moveTo(c, 21);
        heart.cubicTo(2, 12, 4, 3, c, 8);
        heart.cubicTo(21, 3, 23, 12, c, 21);
        paint.setPen(QPen(Darker(kHeart, 0.3), 1.2));
        paint.setBrush(kHeart);
        paint.drawPath(heart);
    } else if (bitmap == kGauges[1].bitmap) {
        Seed(paint, QPointF(c, c), 20, 25.0);
    } else {
        paint.setPen(QPen(Darker(kHealth, 0.35), 1.2));
        paint.setBrush(kHealth);
        paint.drawRoundedRect(QRectF(9, 3, 7, 19), 2, 2);
        paint.drawRoundedRect(QRectF(3, 9, 19, 7), 2, 2);
        paint.setPen(Qt::NoPen);
        paint.drawRect(QRectF(9.6, 9.6, 5.8, 5.8));
    }
    return picture;
}

QImage PaintSexIcon(const QImage& under, bool male) {
    QImage picture = Crop(under, {50, 265, kSexIconSize, kSexIconSize});
    QPainter paint(&picture);
    Prepare(paint);
    const QColor colour = male ? Darker(kBlueLook, 0.3) : Darker(kPinkLook, 0.25);
    paint.setPen(QPen(colour, 1.2));
    paint.setBrush(Lighter(colour, 0.8));
    paint.drawEllipse(QRectF(1, 1, kSexIconSize - 2, kSexIconSize - 2));
    SexSign(paint, QPointF(kSexIconSize / 2.0, kSexIconSize / 2.0), kSexIconSize * 0.62, male, colour);
    return picture;
}

struct DialogButton {
    // The name handed to AddButtonPictures, such as N_CAGE; the words on the button's face are in
    // look. It is only a view, so it must refer to text that outlives it, as the literals below
    // do.
    std::string_view caption;
    UiRect place;
    ButtonLook look;
};

}  // namespace

void PaintHamsterDialogs(UiPictures& out) {
    const QImage naming = PaintNamingBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kNamingBackground), naming});
    const QColor face{255, 214, 150};
    // The command row steps by 73 pixels: 13, 86, 159, 232, with 70-pixel buttons and gaps of 3.
    const std::array<DialogButton, 7> namingButtons{{
        {"N_L", {64, 342, 46, 30}, {face, Glyph::Paw, "◀"}},
        {"N_R", {202, 342, 46, 30}, {face, Glyph::Paw, "▶"}},
        {"N_CAGE", {125, 343, 72, 30}, {{180, 216, 144}, Glyph::Cage, "籠子"}},
        {"N_OKURU", {13, 391, 70, 26}, {{248, 176, 164}, Glyph::Gift, "送人"}},
        {"N_NEW", {86, 391, 70, 26}, {kBlueLook, Glyph::Sparkle, "新", true}},
        {"N_OLD", {159, 391, 70, 26}, {kPinkLook, Glyph::House, "大人", true}},
        {"N_CANSEL", {232, 391, 70, 26}, {{224, 206, 188}, Glyph::Cross, "取消"}},
    }};
    for (const DialogButton& button : namingButtons) {
        AddButtonPictures(out, std::string(button.caption), naming, button.place, button.look);
    }
    const QImage data = PaintDataBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kDataSheetBackground), data});
    AddButtonPictures(out, "D_MDR", data, {218, 391, 72, 26}, {{224, 206, 188}, Glyph::Door, "關閉"});
    for (const Gauge& gauge : kGauges) {
        out.push_back({UiPicture::Kind::Bitmap, std::to_string(gauge.bitmap), PaintGaugeIcon(data, gauge.bitmap, gauge.y)});
    }
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kMaleSexIcon), PaintSexIcon(data, true)});
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kOtherSexIcon), PaintSexIcon(data, false)});
}
