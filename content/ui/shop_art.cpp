// The shop: its background (215), the shopkeeper's seven faces and its
// eleven buttons.
#include <array>
#include <cmath>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// Paints the shop's background, then the shopkeeper's faces and the buttons that lie on it, and
// appends them all to the caller's list. The frame, bubble and shelf are placed from the shared
// layout rectangles, so they follow the controls if those move, while the category panel and the
// strip beside it use fixed coordinates. One routine draws all the faces, branching on a number
// from 1 to 7 only for the features that change. Buttons are matched to their places by caption.
const QColor kShopWall{252, 232, 204};
// Also colours the shopkeeper's cap, so changing it affects the faces as well as the awning.
const QColor kAwning{232, 96, 84};
const QColor kCoat{236, 164, 84};
const QColor kApron{120, 170, 220};

QImage PaintBackground() {
    QImage picture = Canvas(kShopWidth, kShopHeight, kShopWall);
    QPainter paint(&picture);
    Prepare(paint);
    // Start and end share the same x, so the gradient runs straight down and covers the flat
    // canvas colour.
    QLinearGradient wall(0, 0, 0, kShopHeight);
    wall.setColorAt(0.0, QColor(255, 240, 216));
    wall.setColorAt(1.0, QColor(244, 214, 176));
    paint.fillRect(picture.rect(), wall);
    Speckle(paint, picture.rect(), QColor(226, 186, 140, 80), 260, 215);
    // A striped awning over the counter, and the shop's sign on it.
    for (int x = 0, i = 0; x < kShopWidth; x += 20, ++i) {
        paint.fillRect(QRectF(x, 0, 20, 24), i % 2 == 0 ? kAwning : QColor(255, 248, 236));
    }
    for (int x = 0; x < kShopWidth; x += 20) {
        paint.setPen(Qt::NoPen);
        // x / 20 equals the stripe's index in the loop above, so each scallop takes its own
        // stripe's colour and extends it from y 24 down to 30.
        paint.setBrush((x / 20) % 2 == 0 ? kAwning : QColor(255, 248, 236));
        paint.drawEllipse(QRectF(x, 16, 20, 14));
    }
    const QRectF sign(kShopWidth / 2.0 - 34, 3, 68, 20);
    paint.setPen(QPen(kWoodDark, 1.0));
    paint.setBrush(kPaper);
    paint.drawRoundedRect(sign, 9, 9);
    Label(paint, sign, "商店", UiFont(14, true), kInk);
    // The shopkeeper's frame.
    const QRectF face(kShopFaceRect.x, kShopFaceRect.y, kShopFaceRect.width, kShopFaceRect.height);
    // The frame extends 5 pixels beyond the face on each side, so it stays visible around a face
    // picture shown in that rectangle.
    SoftPanel(paint, face.adjusted(-5, -5, 5, 5), 10, kWood, 3);
    // The speech bubble, its tail towards the shopkeeper.
    const QRectF bubble(kShopCommentRect.x - 6, kShopCommentRect.y - 5, kShopCommentRect.width + 10,
                        kShopCommentRect.height + 10);
    QPainterPath speech;
    speech.addRoundedRect(bubble, 12, 12);
    QPainterPath tail;
    tail.moveTo(bubble.left() + 1, bubble.top() + 30);
    // The tip stops 8 pixels right of the face, 3 clear of the frame's outer edge at 5.
    tail.lineTo(face.right() + 8, bubble.top() + 40);
    tail.lineTo(bubble.left() + 1, bubble.top() + 48);
    tail.closeSubpath();
    // Uniting the two shapes leaves one outline; drawn separately, the bubble's edge would cut
    // across the tail. The tail starts 1 pixel inside the bubble so that they overlap.
    speech = speech.united(tail);
    paint.setPen(QPen(QColor(214, 180, 140), 1.5));
    paint.setBrush(QColor(255, 255, 252));
    paint.drawPath(speech);
    // The counter: the shown offer on a shelf, the categories beside it.
    const QRectF shelf(kShopPreviewRect.x, kShopPreviewRect.y, kShopPreviewRect.width, kShopPreviewRect.height);
    SoftPanel(paint, shelf.adjusted(-6, -6, 6, 6), 12, kWood, 4);
    QLinearGradient show(shelf.topLeft(), shelf.bottomLeft());
    show.setColorAt(0.0, QColor(255, 252, 244));
    show.setColorAt(1.0, QColor(246, 236, 216));
    paint.setPen(Qt::NoPen);
    paint.setBrush(show);
    paint.drawRoundedRect(shelf, 8, 8);
    paint.setBrush(QColor(120, 90, 40, 30));
    // A translucent flat ellipse, 34 pixels above the shelf's foot, gives the shown offer a shadow
    // to stand on.
    paint.drawEllipse(QPointF(shelf.center().x(), shelf.bottom() - 34), 62, 10);
    SoftPanel(paint, QRectF(212, 148, 82, 288), 12, QColor(238, 212, 176), 3);
    // The strip ends at x 212, exactly where the category panel begins.
    paint.fillRect(QRectF(8, 386, 204, 48), QColor(226, 190, 146, 120));
    return picture;
}

// The shopkeeper, a hamster in an apron and cap, with one of seven looks:
// 1 smiling, 2 laughing, 3 winking, 4 delighted, 5 surprised, 6 troubled, 7 sorry.
QImage PaintFace(const QImage& background, int face) {
    QImage picture = Crop(background, kShopFaceRect);
    QPainter paint(&picture);
    Prepare(paint);
    const double w = kShopFaceRect.width, h = kShopFaceRect.height;
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(255, 246, 226));
    sky.setColorAt(1.0, QColor(250, 224, 196));
    // Covers the whole crop, so nothing of the shop's wall shows behind the shopkeeper.
    paint.fillRect(QRectF(0, 0, w, h), sky);
    // Ears, cap, eyes, nose and mouth are all offsets from this point, so moving it moves the
    // whole head; the body and apron keep their own heights.
    const QPointF head(w / 2, 50);
    // Body and apron.
    paint.setPen(QPen(Darker(kCoat, 0.3), 1.2));
    paint.setBrush(kCoat);
    // The body starts at y 74 and the head reaches down to 80, so the head, painted later, hides
    // the join.
    paint.drawEllipse(QRectF(w / 2 - 38, 74, 76, 60));
    paint.setBrush(kApron);
    paint.setPen(QPen(Darker(kApron, 0.3), 1.2));
    paint.drawRoundedRect(QRectF(w / 2 - 22, 84, 44, 40), 8, 8);
    paint.setPen(QPen(Qt::white, 1.4));
    paint.drawLine(QPointF(w / 2 - 10, 96), QPointF(w / 2 + 10, 96));
    // Ears, head, muzzle.
    paint.setPen(QPen(Darker(kCoat, 0.3), 1.2));
    // Multiplying the x offsets by -1 and 1 mirrors one set of numbers to both sides. The ears
    // come before the head so that it covers their lower part.
    for (const double side : {-1.0, 1.0}) {
        paint.setBrush(kCoat);
        paint.drawEllipse(QPointF(head.x() + side * 24, head.y() - 24), 10, 10);
        paint.setBrush(QColor(250, 180, 180));
        paint.drawEllipse(QPointF(head.x() + side * 24, head.y() - 24), 5, 5);
    }
    paint.setBrush(kCoat);
    paint.drawEllipse(head, 34, 30);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(255, 240, 220));
    paint.drawEllipse(QPointF(head.x(), head.y() + 10), 20, 15);
    // The cap.
    paint.setPen(QPen(Darker(kAwning, 0.3), 1.2));
    paint.setBrush(kAwning);
    QPainterPath cap;
    cap.moveTo(head.x() - 22, head.y() - 22);
    // The control point is at y 6, but a quadratic curve rises only halfway to it: from the ends
    // at y 28 it peaks at 17, 3 above the top of the head.
    cap.quadTo(head.x(), head.y() - 44, head.x() + 22, head.y() - 22);
    cap.closeSubpath();
    paint.drawPath(cap);
    // Cheeks.
    paint.setPen(Qt::NoPen);
    // The two laughing looks, 2 and 4, get stronger cheeks.
    paint.setBrush(QColor(250, 140, 150, face == 4 || face == 2 ? 170 : 110));
    for (const double side : {-1.0, 1.0}) paint.drawEllipse(QPointF(head.x() + side * 22, head.y() + 8), 6, 4);
    // Eyes.
    const QColor ink(52, 36, 30);
    const QPen stroke(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(head.x() + side * 12, head.y() - 4);
        // Only the eye on the picture's right closes; the left one falls through to the open eye
        // below.
        const bool winked = face == 3 && side > 0;
        paint.setBrush(Qt::NoBrush);
        paint.setPen(stroke);
        // Qt measures arc angles in sixteenths of a degree, counterclockwise from three o'clock. A
        // start of 20 and a span of 140 therefore run over the top, while a start of 200 gives the
        // lower curve used for smiles.
        if (face == 2 || face == 4 || winked) {
            // Closed in a smile: an arch.
            paint.drawArc(QRectF(eye.x() - 5, eye.y() - 3, 10, 8), 20 * 16, 140 * 16);
        } else if (face == 7) {
            paint.drawLine(eye + QPointF(-5, -1), eye + QPointF(5, 2 * side > 0 ? -1 : 1));
            paint.drawArc(QRectF(eye.x() - 5, eye.y() - 1, 10, 7), 200 * 16, 140 * 16);
        } else {
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            const double r = face == 5 ? 5.0 : 4.0;
            paint.drawEllipse(eye, r, r + 0.6);
            paint.setBrush(Qt::white);
            // The highlight's offset is not mirrored, so both eyes seem lit from the same upper
            // left side.
            paint.drawEllipse(eye + QPointF(-1.3, -1.6), 1.4, 1.4);
        }
        if (face == 6) {
            // Brows raised in the middle.
            paint.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            paint.drawLine(QPointF(eye.x() - side * 5, eye.y() - 8), QPointF(eye.x() + side * 4, eye.y() - 11));
        }
    }
    // These three dots are all that sets look 4 apart from look 2, which shares its eyes, cheeks
    // and mouth.
    if (face == 4) {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(255, 214, 80));
        for (const QPointF& at : {QPointF(12, 20), QPointF(w - 12, 26), QPointF(14, 72)}) paint.drawEllipse(at, 3, 3);
    }
    // Nose and mouth.
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(236, 120, 130));
    paint.drawEllipse(QPointF(head.x(), head.y() + 5), 3, 2.2);
    paint.setPen(stroke);
    // Clears the nose's pink fill; the open mouths set their own brush again.
    paint.setBrush(Qt::NoBrush);
    const QPointF mouth(head.x(), head.y() + 12);
    switch (face) {
        case 2:
        case 4:
            paint.setBrush(QColor(200, 80, 90));
            // A span of 180 degrees from 180 is the lower half of the ellipse, closed by a
            // straight line: an open, laughing mouth.
            paint.drawChord(QRectF(mouth.x() - 8, mouth.y() - 6, 16, 14), 180 * 16, 180 * 16);
            break;
        case 5:
            paint.setBrush(QColor(200, 80, 90));
            paint.drawEllipse(QPointF(mouth.x(), mouth.y() + 3), 4, 5);
            break;
        // Three joined strokes form a wavering line, alternating between 4 and 2 below the mouth's
        // centre.
        case 6:
            paint.drawLine(mouth + QPointF(-6, 4), mouth + QPointF(-2, 2));
            paint.drawLine(mouth + QPointF(-2, 2), mouth + QPointF(2, 4));
            paint.drawLine(mouth + QPointF(2, 4), mouth + QPointF(6, 2));
            break;
        case 7:
            // The same upper arc as the smiling eyes, here turning the mouth down. The pen is then
            // dropped so the blue tear has no dark outline.
            paint.drawArc(QRectF(mouth.x() - 6, mouth.y() + 2, 12, 8), 20 * 16, 140 * 16);
            paint.setPen(Qt::NoPen);
            paint.setBrush(QColor(120, 180, 240, 200));
            paint.drawEllipse(QPointF(head.x() + 19, head.y() + 4), 2.2, 3.5);
            break;
        // Looks 1 and 3 share this smile, and a number outside 1 to 7 would get it too, with plain
        // open eyes.
        default:
            paint.drawArc(QRectF(mouth.x() - 7, mouth.y() - 4, 14, 10), 200 * 16, 140 * 16);
            break;
    }
    return picture;
}

struct ShopButtonLook {
    UiRect place;
    ButtonLook look;
};

}  // namespace

void PaintShop(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kShopBackground), background});
    for (std::size_t f = 0; f < kShopFaces.size(); ++f) {
        // The position in kShopFaces decides the look: the first number gets face 1, the seventh
        // face 7. Reordering that list changes which expression each number shows.
        out.push_back({UiPicture::Kind::Bitmap, std::to_string(kShopFaces[f]), PaintFace(background, static_cast<int>(f) + 1)});
    }
    const QColor category{252, 214, 150};
    const QColor step{214, 226, 240};
    // The trailing true is set on the five category buttons. The chosen category keeps showing its
    // down picture, so that picture must differ from the up one by colour and not just by sinking.
    const std::array<std::pair<std::string_view, ButtonLook>, 11> looks{{
        {"S_UE", {step, Glyph::Sparkle, "上"}},
        {"S_SITA", {step, Glyph::Sparkle, "下"}},
        {"S_PIPU", {QColor(248, 190, 170), Glyph::Paw, "黃金鼠", true}},
        {"S_ESA", {category, Glyph::Seed, "飼料", true}},
        {"S_SOZAI", {category, Glyph::Plan, "材料", true}},
        {"S_SU", {category, Glyph::House, "小屋", true}},
        {"S_HITUJYU", {category, Glyph::Bowl, "用品", true}},
        {"S_SH_MDR", {QColor(224, 206, 188), Glyph::Door, "回去"}},
        {"S_S_L", {step, Glyph::Paw, "前"}},
        {"S_S_R", {step, Glyph::Paw, "後"}},
        {"S_KONYU", {QColor(176, 214, 146), Glyph::Bag, "購買"}},
    }};
    for (const auto& [caption, look] : looks) {
        for (const ShopButton& button : kShopButtons) {
            // Matching by caption leaves the table's order free. A caption without a match in
            // kShopButtons adds no pictures and reports nothing, so a renamed button must be
            // changed in both places.
            if (button.caption == caption) {
                AddButtonPictures(out, std::string(caption), background, {button.x, button.y, button.width, button.height}, look);
            }
        }
    }
}
