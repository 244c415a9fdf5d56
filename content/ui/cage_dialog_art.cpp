// The cage dialog: its meadow background (174), the sixteen cage icons, the
// hamster and baby icons with their masks, and its two buttons.
#include <cmath>
#include <string>

#include "content/pictures/cage_backgrounds.h"
#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

const QColor kMeadowTop{222, 240, 200};
const QColor kMeadowLow{200, 228, 172};
const QColor kPath{250, 238, 212};
const QColor kMale{84, 144, 220};
const QColor kFemale{232, 104, 146};
// Where the wall of a cage background shows in its icon's window.
const QRectF kWallView(80, 30, 310, 230);

// Dividing by 2.0 keeps the half pixel of an odd size.
QPointF CageCentre(const CagePlace& place) { return QPointF(place.x + kCageIconWidth / 2.0, place.y + kCageIconHeight / 2.0); }

// Paints from back to front, later things covering earlier ones. The cage icons and the buttons
// are cut from the finished picture, so whatever should show around them has to be painted in
// here.
QImage PaintBackground() {
    QImage picture = Canvas(kCageDialogWidth, kCageDialogHeight, kMeadowTop);
    QPainter paint(&picture);
    Prepare(paint);
    QLinearGradient meadow(0, 0, 0, kCageDialogHeight);
    meadow.setColorAt(0.0, kMeadowTop);
    // Below 70 percent of the height the last colour simply goes on.
    meadow.setColorAt(0.7, kMeadowLow);
    paint.fillRect(picture.rect(), meadow);
    Speckle(paint, picture.rect(), QColor(255, 255, 255, 110), 120, 174);
    Speckle(paint, picture.rect(), QColor(140, 190, 110, 90), 160, 175);
    // A path round the village through the side cages, and one down its middle.
    const QPointF topLeft = CageCentre(kCagePlaces[6]), bottomRight = CageCentre(kCagePlaces[3]);
    // The path hangs on the order of kCagePlaces: entry 6 gives its upper left corner, entry 3 its
    // lower right one, and entry 5 the x of the middle lane. Reordering that table moves the path.
    const double middle = CageCentre(kCagePlaces[5]).x();
    QPainterPath path;
    path.addRoundedRect(QRectF(topLeft, bottomRight), 40, 40);
    // Starts a second piece of the same path, so that ring and middle lane are stroked together
    // and no edge line crosses their junctions.
    path.moveTo(middle, topLeft.y());
    path.lineTo(middle, bottomRight.y());
    paint.setBrush(Qt::NoBrush);
    paint.setPen(QPen(QColor(226, 210, 170), 15.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.drawPath(path);
    // The same path again, 3 pixels narrower, which leaves 1.5 pixels of the darker colour as an
    // edge on either side. The thin dotted line then runs down the centre.
    paint.setPen(QPen(kPath, 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.drawPath(path);
    paint.setPen(QPen(QColor(255, 250, 236), 1.2, Qt::DotLine, Qt::RoundCap));
    paint.drawPath(path);
    // Flowers in the grass between.
    const QPointF flowers[] = {{160, 40}, {112, 150}, {200, 148}, {160, 290}, {100, 255}, {288, 205}, {14, 100}};
    for (const QPointF& at : flowers) {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(255, 255, 255, 230));
        // 1.2566 is a fifth of a full turn, so the five petals stand evenly round the flower.
        // Their inner ends are covered by the yellow middle painted next.
        for (int i = 0; i < 5; ++i) paint.drawEllipse(at + QPointF(3.2 * std::cos(i * 1.2566), 3.2 * std::sin(i * 1.2566)), 2.4, 2.4);
        paint.setBrush(QColor(250, 204, 90));
        paint.drawEllipse(at, 1.8, 1.8);
    }
    // Each cage stands on a patch of straw with room for its babies.
    for (const CagePlace& place : kCagePlaces) {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(120, 90, 40, 40));
        paint.drawEllipse(QPointF(place.x + 38, place.y + 79), 40, 6);
        paint.setBrush(QColor(246, 226, 170, 200));
        // The straw reaches 13 pixels out to the left of the cage's place and ends 87 pixels to
        // the right of it.
        paint.drawRoundedRect(QRectF(place.x - 13, place.y + 82, 100, 18), 9, 9);
    }
    // The waiting row: a wooden bench with seven seats.
    const double seatTop = kWaitingY - 6.0;
    SoftPanel(paint, QRectF(10, seatTop, kCageDialogWidth - 20, 46), 12, kWood, 4);
    for (int k = 0; k < kWaitingCount; ++k) {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(255, 244, 224, 150));
        // Seats start at x = 19 and repeat every 40 pixels, so the fourth (k = 3) starts at 139.
        // The oval is centred on a hamster icon at that spot, two pixels higher.
        paint.drawEllipse(QPointF(19 + 40 * k + kHamsterIconSize / 2.0, kWaitingY + kHamsterIconSize / 2.0 - 2), 16, 14);
    }
    // Centred over the bench. It is 17 high but starts 16 above the bench, so the two overlap by a
    // pixel and no grass shows between them.
    const QRectF tag(kCageDialogWidth / 2.0 - 44, seatTop - 16, 88, 17);
    paint.setPen(QPen(kWoodDark, 1.0));
    paint.setBrush(kPaper);
    paint.drawRoundedRect(tag, 8, 8);
    Label(paint, tag, "等待分配場所", UiFont(11), kInk);
    // The status line's plate and a wooden floor under the buttons.
    const QRectF status(kStatusLine.x - 6, kStatusLine.y - 4, kStatusLine.width + 12, kStatusLine.height + 8);
    paint.setPen(QPen(QColor(214, 196, 160), 1.0));
    paint.setBrush(QColor(255, 252, 242, 235));
    paint.drawRoundedRect(status, 7, 7);
    // The floor begins at y = 398. The gradient, the filled area, the first board line (12 further
    // down) and the light edge all count from that value and have to move together.
    QLinearGradient floor(0, 398, 0, kCageDialogHeight);
    floor.setColorAt(0.0, QColor(236, 208, 168));
    floor.setColorAt(1.0, QColor(222, 188, 144));
    paint.setPen(Qt::NoPen);
    paint.setBrush(floor);
    paint.drawRect(QRectF(0, 398, kCageDialogWidth, kCageDialogHeight - 398));
    paint.setPen(QPen(QColor(206, 170, 126), 1.0));
    for (double y = 410; y < kCageDialogHeight; y += 12) paint.drawLine(QPointF(0, y), QPointF(kCageDialogWidth, y));
    paint.setPen(QPen(QColor(255, 246, 226), 2.0));
    // Drawn last, over the seam between meadow and floor.
    paint.drawLine(QPointF(0, 398), QPointF(kCageDialogWidth, 398));
    return picture;
}

// A small house-shaped cage with the cage's own wall behind its bars.
QImage PaintCageIcon(const QImage& background, const CagePlace& place, const QImage& wall, bool current) {
    // Starts from the finished background, so the corners beside the roof show the meadow and not
    // a plain box.
    QImage picture = Crop(background, {place.x, place.y, kCageIconWidth, kCageIconHeight});
    QPainter paint(&picture);
    Prepare(paint);
    const QRectF body(2.5, 27.5, kCageIconWidth - 5, kCageIconHeight - 31);
    QPainterPath inside;
    inside.addRoundedRect(body, 6, 6);
    paint.save();
    // Wall, straw and bars are cut off at the rounded corners. The clip has to be gone before the
    // outline and the roof are drawn, since the roof lies mostly outside this box; the restore
    // below sees to that.
    paint.setClipPath(inside);
    // Scales just the kWallView part of the wall picture down into the small window.
    paint.drawImage(body, wall, kWallView);
    // Straw on the floor where the hamsters sit.
    paint.fillRect(QRectF(body.left(), body.bottom() - 12, body.width(), 12), QColor(246, 222, 160));
    paint.setPen(QPen(QColor(222, 190, 120), 1.0));
    for (double x = body.left() + 3; x < body.right(); x += 6) paint.drawLine(QPointF(x, body.bottom() - 10), QPointF(x + 3, body.bottom() - 5));
    paint.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
    // The bars end where the 12 pixels of straw begin.
    for (double x = body.left() + 8; x < body.right() - 2; x += 9) paint.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom() - 12));
    paint.restore();
    paint.setPen(QPen(QColor(150, 120, 100), 1.6));
    paint.setBrush(Qt::NoBrush);
    paint.drawRoundedRect(body, 6, 6);
    // The roof: red for the cage the main window shows.
    const QColor roof = current ? kRoofRed : QColor(204, 164, 118);
    QPainterPath top;
    top.moveTo(0.5, 31);
    // The control point lies above the picture, but the curve only goes half the way towards it:
    // its highest point is at (31 - 8) / 2 = 11.5. The ends at y = 31 lie below the top of the
    // body at 27.5, so the roof covers that edge.
    top.quadTo(kCageIconWidth / 2.0, -8, kCageIconWidth - 0.5, 31);
    top.closeSubpath();
    QLinearGradient shade(0, 0, 0, 31);
    shade.setColorAt(0.0, Lighter(roof, 0.3));
    shade.setColorAt(1.0, roof);
    paint.setPen(QPen(Darker(roof, 0.3), 1.4));
    paint.setBrush(shade);
    paint.drawPath(top);
    paint.setPen(QPen(QColor(255, 255, 255, current ? 200 : 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const double x : {22.0, 38.0, 54.0}) paint.drawLine(QPointF(x, 27), QPointF(x + (x - 38) * 0.25, 9 + std::abs(x - 38) * 0.35));
    paint.setPen(Qt::NoPen);
    paint.setBrush(current ? QColor(255, 236, 120) : QColor(250, 240, 220));
    paint.drawEllipse(QPointF(kCageIconWidth / 2.0, 4.5), 3.2, 3.2);
    return picture;
}

// Paints on a clear canvas, from which AddMasked makes image and mask. Walking changes the look of
// the face and the badge's colour but no position or size: the walking icon is stored without a
// mask of its own, so its outline must stay that of the normal one.
QImage HamsterIcon(bool male, bool walking) {
    QImage shape = ClearCanvas(kHamsterIconSize, kHamsterIconSize);
    QPainter paint(&shape);
    Prepare(paint);
    HamsterFace(paint, QPointF(15.5, 18), 29, FaceLook{.pale = walking});
    const QPointF badge(27, 27);
    // The white ring sets the badge off from the face behind it.
    paint.setPen(QPen(Qt::white, 1.5));
    const QColor sex = male ? kMale : kFemale;
    paint.setBrush(walking ? Lighter(Greyed(sex), 0.2) : sex);
    paint.drawEllipse(badge, 6, 6);
    SexSign(paint, badge, 8.5, male, Qt::white);
    return shape;
}

// A baby lying on its side, facing right: body, ear, an eye drawn as a short closed line, and a
// nose on the right edge.
QImage BabyIcon() {
    QImage shape = ClearCanvas(kBabyIconWidth, kBabyIconHeight);
    QPainter paint(&shape);
    Prepare(paint);
    paint.setPen(QPen(QColor(214, 130, 136), 1.0));
    paint.setBrush(QColor(252, 200, 200));
    paint.drawEllipse(QRectF(1, 3, 14, 10));
    paint.drawEllipse(QRectF(9.5, 1.5, 4, 4));
    paint.setPen(QPen(QColor(120, 70, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
    paint.drawLine(QPointF(10.5, 7.5), QPointF(12.0, 7.5));
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(236, 120, 130));
    paint.drawEllipse(QPointF(14.3, 8.6), 1.0, 0.9);
    return shape;
}

// Splits the shape into a picture and its mask and stores each under its number written as text.
// Without withMask the mask is dropped and ids.mask is not used.
void AddMasked(UiPictures& out, const MaskedIcon& ids, const QImage& shape, bool withMask) {
    const MaskedPicture split = SplitMask(shape);
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(ids.image), split.image});
    if (withMask) out.push_back({UiPicture::Kind::Bitmap, std::to_string(ids.mask), split.mask});
}

}  // namespace

// Appends to out and leaves what is already there. The background comes first because the cage
// icons and the buttons are cut from it.
void PaintCageDialog(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kCageBackground), background});
    const std::vector<CageBackground> walls = PaintCageBackgrounds();
    for (std::size_t c = 0; c < kCagePlaces.size(); ++c) {
        // Walls and places are matched by index, so PaintCageBackgrounds has to return at least as
        // many entries as kCagePlaces, in the same order.
        const QImage wall = FromRgbPicture(walls[c].picture);
        const CagePlace& place = kCagePlaces[c];
        out.push_back({UiPicture::Kind::Bitmap, std::to_string(place.plainBitmap), PaintCageIcon(background, place, wall, false)});
        out.push_back({UiPicture::Kind::Bitmap, std::to_string(place.currentBitmap), PaintCageIcon(background, place, wall, true)});
    }
    // A hamster out walking keeps the shape, and so the mask, of its icon.
    AddMasked(out, kMaleIcon, HamsterIcon(true, false), true);
    AddMasked(out, kOtherIcon, HamsterIcon(false, false), true);
    AddMasked(out, kMaleWalkingIcon, HamsterIcon(true, true), false);
    AddMasked(out, kOtherWalkingIcon, HamsterIcon(false, true), false);
    AddMasked(out, kBabyIcon, BabyIcon(), true);
    // Matched to kCageButtons by index: the first look is for closing, the second for loading. A
    // further button there needs a further look here, or the loop reads past the end of the array.
    // Neither look latches, so a pressed button is merely darker.
    const ButtonLook looks[] = {{QColor(248, 200, 150), Glyph::Cross, "關閉"}, {QColor(176, 214, 146), Glyph::Folder, "讀取"}};
    for (std::size_t i = 0; i < kCageButtons.size(); ++i) {
        const PanelButton& button = kCageButtons[i];
        const UiRect place{button.x, button.y, kCageButtonWidth, kCageButtonHeight};
        // The caption becomes a string of its own because a letter for the state is added to it.
        AddButtonPictures(out, std::string(button.caption), background, place, looks[i]);
    }
}
