// The layout dialog: its background (151) with the cage cube drawn under the
// layout view, cut into the cells the view's picker finds, the panels of the
// item list, the preview and the hint, and its buttons: four words, four
// yellow direction arrows (with their disabled looks) and the two red
// category triangles.
#include <cmath>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"
#include "game/rules/layout_scene.h"

namespace {

const QColor kArrow{250, 206, 64};
const QColor kTriangle{228, 84, 72};
const QColor kFloorTint{238, 214, 176};
const QColor kWallTint{250, 236, 212};

QPointF InDialog(CubePoint p) { return QPointF(kLayoutViewRect.x + p.x, kLayoutViewRect.y + p.y); }

QPointF Third(QPointF from, QPointF to, int k) { return from + (to - from) * (k / 3.0); }

// A face of the cube with its lines at the thirds of both directions: the
// corners in order a, b, c, d with a-b and d-c the edges cut one way.
void PaintFace(QPainter& paint, QPointF a, QPointF b, QPointF c, QPointF d, QColor tint) {
    QPolygonF face;
    face << a << b << c << d;
    paint.setPen(Qt::NoPen);
    paint.setBrush(tint);
    paint.drawPolygon(face);
    paint.setPen(QPen(QColor(176, 132, 92, 150), 1.0, Qt::DashLine));
    for (int k = 1; k <= 2; ++k) {
        paint.drawLine(Third(a, b, k), Third(d, c, k));
        paint.drawLine(Third(a, d, k), Third(b, c, k));
    }
    paint.setPen(QPen(kWoodDark, 1.6));
    paint.setBrush(Qt::NoBrush);
    paint.drawPolygon(face);
}

QImage PaintBackground() {
    QImage picture = DialogGround(kLayoutWidth, kLayoutHeight, 300, 151);
    QPainter paint(&picture);
    Prepare(paint);

    // The cage: the floor and the two back walls as the view shows them.
    const CubeCorners& k = kLayoutViewCorners;
    const QRectF view(kLayoutViewRect.x, kLayoutViewRect.y, kLayoutViewRect.width, kLayoutViewRect.height);
    SoftPanel(paint, view.adjusted(-8, -8, 8, 8), 12, QColor(246, 230, 204), 3);
    paint.save();
    paint.setClipRect(view);
    PaintFace(paint, InDialog(k.c), InDialog(k.rb), InDialog(k.rt), InDialog(k.t), kWallTint);
    PaintFace(paint, InDialog(k.c), InDialog(k.t), InDialog(k.lt), InDialog(k.lb), kWallTint);
    PaintFace(paint, InDialog(k.c), InDialog(k.lb), InDialog(k.b), InDialog(k.rb), kFloorTint);
    paint.restore();

    // The category row with its label plate, the direction pad, the list,
    // the preview's stage and the hint's note.
    SoftPanel(paint, QRectF(12, 220, 196, 44), 10, QColor(240, 214, 178), 3);
    paint.setPen(QPen(QColor(214, 186, 150), 1.0));
    paint.setBrush(kPaper);
    paint.drawRoundedRect(QRectF(kLayoutGroupRect.x - 6, kLayoutGroupRect.y - 5, kLayoutGroupRect.width + 12,
                                 kLayoutGroupRect.height + 10),
                          7, 7);
    SoftPanel(paint, QRectF(208, 220, 96, 66), 10, QColor(240, 214, 178), 3);
    const QRectF list(kLayoutListRect.x, kLayoutListRect.y, kLayoutListRect.width, kLayoutListRect.height);
    SoftPanel(paint, list.adjusted(-8, -8, 8, 8), 10, kWood, 3);
    paint.setPen(Qt::NoPen);
    paint.setBrush(kPaper);
    paint.drawRoundedRect(list.adjusted(-2, -2, 2, 2), 6, 6);
    const QRectF stage(kLayoutPreviewRect.x, kLayoutPreviewRect.y, kLayoutPreviewRect.width, kLayoutPreviewRect.height);
    SoftPanel(paint, stage.adjusted(-6, -6, 6, 6), 10, kWood, 3);
    QLinearGradient show(stage.topLeft(), stage.bottomLeft());
    show.setColorAt(0.0, QColor(255, 252, 244));
    show.setColorAt(1.0, QColor(246, 236, 216));
    paint.setPen(Qt::NoPen);
    paint.setBrush(show);
    paint.drawRoundedRect(stage, 8, 8);
    const QRectF hint(kLayoutHintRect.x, kLayoutHintRect.y, kLayoutHintRect.width, kLayoutHintRect.height);
    paint.setPen(QPen(QColor(214, 180, 140), 1.5));
    paint.setBrush(QColor(255, 255, 250));
    paint.drawRoundedRect(hint.adjusted(-6, -6, 6, 6), 10, 10);
    // The command column.
    SoftPanel(paint, QRectF(332, 28, 84, 236), 12, QColor(240, 214, 178), 3);
    return picture;
}

// The screen direction of an orientation in the view: east up-right, south
// down-right, west down-left, north up-left.
QPointF ScreenDirection(int orientation) {
    switch (orientation) {
        case 1: return {1.0, -0.55};
        case 2: return {1.0, 0.55};
        case 3: return {-1.0, 0.55};
        default: return {-1.0, -0.55};
    }
}

// A fat arrow pointing along `along`, filling the box.
QPainterPath Arrow(QRectF box, QPointF along) {
    const double length = std::hypot(along.x(), along.y());
    const QPointF d = along / length, n(-d.y(), d.x());
    const QPointF c = box.center();
    const double r = std::min(box.width(), box.height()) * 0.5;
    QPainterPath arrow;
    arrow.moveTo(c + d * r);
    arrow.lineTo(c + n * r * 0.75);
    arrow.lineTo(c + n * r * 0.3);
    arrow.lineTo(c - d * r * 0.9 + n * r * 0.3);
    arrow.lineTo(c - d * r * 0.9 - n * r * 0.3);
    arrow.lineTo(c - n * r * 0.3);
    arrow.lineTo(c - n * r * 0.75);
    arrow.closeSubpath();
    return arrow;
}

QPainterPath Triangle(QRectF box, int side) {
    QPainterPath triangle;
    const double inset = 3.0;
    if (side > 0) {
        triangle.moveTo(box.left() + inset, box.top() + inset);
        triangle.lineTo(box.right() - inset, box.center().y());
        triangle.lineTo(box.left() + inset, box.bottom() - inset);
    } else {
        triangle.moveTo(box.right() - inset, box.top() + inset);
        triangle.lineTo(box.left() + inset, box.center().y());
        triangle.lineTo(box.right() - inset, box.bottom() - inset);
    }
    triangle.closeSubpath();
    return triangle;
}

// An arrow or a triangle cut out of the dialog picture, sunk by a pixel when
// down, washed out when disabled.
QImage PaintShapeButton(const QImage& under, const LayoutButton& button, ButtonState state) {
    QImage picture = Crop(under, button.place);
    QPainter paint(&picture);
    Prepare(paint);
    const bool down = state == ButtonState::Down, off = state == ButtonState::Disabled;
    const QRectF box = QRectF(0, 0, button.place.width, button.place.height).adjusted(1, 1, -1, down ? 0 : -2);
    const QRectF shifted = box.translated(0, down ? 1 : 0);
    const bool triangle = button.shape == LayoutButton::kTriangle;
    const QPainterPath shape = triangle ? Triangle(shifted, button.direction) : Arrow(shifted, ScreenDirection(button.direction));
    const QColor colour = triangle ? kTriangle : kArrow;
    const QColor face = off ? Greyed(colour) : down ? Darker(colour, 0.15) : colour;
    if (!down) {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(60, 40, 20, 60));
        paint.drawPath(shape.translated(0, 1.5));
    }
    paint.setPen(QPen(off ? QColor(170, 160, 150) : Darker(colour, 0.45), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.setBrush(face);
    paint.drawPath(shape);
    return picture;
}

const QColor kWordFace{200, 226, 170};

Glyph WordGlyph(int up) {
    switch (up) {
        case 170: return Glyph::Bag;    // put back into stock
        case 172: return Glyph::Cross;  // throw away
        case 160: return Glyph::Door;   // close
        default: return Glyph::Paw;     // cancel or undo
    }
}

}  // namespace

void PaintLayoutDialog(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kLayoutBackground), background});
    for (const LayoutButton& button : kLayoutButtons) {
        const auto add = [&](int number, ButtonState state) {
            if (number == 0) return;
            QImage picture = button.shape == LayoutButton::kWord
                                 ? PaintButton(background, button.place, {kWordFace, WordGlyph(button.up), button.word}, state)
                                 : PaintShapeButton(background, button, state);
            out.push_back({UiPicture::Kind::Bitmap, std::to_string(number), std::move(picture)});
        };
        add(button.up, ButtonState::Up);
        add(button.down, ButtonState::Down);
        add(button.disabled, ButtonState::Disabled);
    }
}
