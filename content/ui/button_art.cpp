/*
 * Paints the picture buttons of the dialogs into images, one image for each state.
 * AddButtonPictures asks PaintButton for the three states; PaintButton takes the piece of dialog
 * under the button and lays shadow, key, badge or lamp, and word over it from back to front.
 * PaintLamp and PaintGlyph draw on the painter they are handed and put its pen and brush back
 * before they return, so the caller's next step does not inherit theirs. Badge, lamp and starting
 * word size follow from the height of the key's face, which is the same in every state.
 */
#include "content/ui/button_art.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "content/ui/ui_paint.h"

namespace {

// Kept larger than kSink: the pressed key still shows a rim of kRaise - kSink, here one pixel.
constexpr double kRaise = 3.0;  // the rim under an up button
constexpr double kSink = 2.0;   // how far a pressed button goes down
// The word stops shrinking here, even if it is still wider than its room.
constexpr int kSmallestWord = 10;  // pixels
// The colour that marks the chosen button of a radio-like group.
const QColor kChosen(236, 126, 46);

// Goes from a (amount 0) to b (amount 1) in each channel, rounded to the nearest step: from 200 to
// 100 with amount 0.55 gives 145. Alpha is not carried over, so the result is opaque.
QColor Mixed(QColor a, QColor b, double amount) {
    auto mix = [amount](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Walks once round the centre through points * 2 corners, outer and inner radius by turns. The
// angle starts at -90 degrees because y grows downwards, which puts the first tip at the top. With
// 4 points the corners are 45 degrees apart.
QPainterPath Star(double cx, double cy, double outer, double inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points, r = i % 2 == 0 ? outer : inner;
        const QPointF p(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

// A lamp sunk into the key: lit amber with a glow when on, a dark glass when off.
void PaintLamp(QPainter& paint, QPointF centre, double radius, bool lit, bool disabled) {
    paint.save();
    // The glow goes first so that the glass covers its middle. Disabled wins over lit, here and in
    // the choice of colours below.
    if (lit && !disabled) Glow(paint, centre, radius * 2.2, QColor(255, 190, 60, 150));
    paint.setPen(QPen(disabled ? QColor(190, 182, 174) : QColor(120, 86, 60), 1.0));
    // The centre of the gradient is moved up and to the left, so the bright spot sits off the
    // middle and the lamp looks round.
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    if (disabled) {
        glass.setColorAt(0.0, QColor(240, 236, 230));
        glass.setColorAt(1.0, QColor(214, 208, 200));
    } else if (lit) {
        glass.setColorAt(0.0, QColor(255, 250, 200));
        glass.setColorAt(0.5, QColor(255, 190, 50));
        glass.setColorAt(1.0, QColor(226, 120, 20));
    } else {
        glass.setColorAt(0.0, QColor(250, 246, 240));
        glass.setColorAt(1.0, QColor(196, 186, 176));
    }
    paint.setBrush(glass);
    paint.drawEllipse(centre, radius, radius);
    paint.restore();
}

}  // namespace

void PaintGlyph(QPainter& paint, Glyph glyph, double cx, double cy, double s, QColor ink) {
    paint.save();
    // The line grows with the box but never gets thinner than 1.2 pixels: a box of 20 gives 2.2, a
    // box of 10 would give 1.1 and gets 1.2.
    const QPen line(ink, std::max(1.2, s * 0.11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    paint.setPen(line);
    paint.setBrush(Qt::NoBrush);
    // Half the box. The shapes below are given as shares of it from the centre, so -1 to 1 spans
    // the box and a glyph scales as a whole.
    const double h = s / 2;
    switch (glyph) {
        case Glyph::Seed:
            // Seed gets the painter as the caller left it, without the line pen set above. The
            // state is popped here, so this case must return and not reach the restore at the end,
            // which would pop once too often.
            paint.restore();
            Seed(paint, QPointF(cx, cy), s * 0.9, 25.0);
            return;
        case Glyph::Bowl: {
            QPainterPath bowl;
            bowl.moveTo(cx - h * 0.9, cy - h * 0.05);
            bowl.lineTo(cx + h * 0.9, cy - h * 0.05);
            // One curve from the right end of the rim back to the left end makes the belly and
            // closes the outline.
            bowl.cubicTo(cx + h * 0.8, cy + h * 0.75, cx - h * 0.8, cy + h * 0.75, cx - h * 0.9, cy - h * 0.05);
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawPath(bowl);
            paint.setPen(Qt::NoPen);
            paint.setBrush(QColor(96, 80, 74));
            // The food is painted after the bowl, so its lower edge laps over the rim.
            for (const double dx : {-0.4, 0.0, 0.4}) paint.drawEllipse(QPointF(cx + dx * h, cy - h * 0.22), h * 0.18, h * 0.24);
            break;
        }
        case Glyph::Sparkle:
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            paint.drawPath(Star(cx - h * 0.15, cy + h * 0.1, h * 0.85, h * 0.25, 4));
            paint.drawPath(Star(cx + h * 0.6, cy - h * 0.55, h * 0.38, h * 0.12, 4));
            break;
        case Glyph::Bag:
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawRoundedRect(QRectF(cx - h * 0.75, cy - h * 0.3, h * 1.5, h * 1.15), h * 0.2, h * 0.2);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // this is the upper half of the ellipse: the handle. Its ends, at cy - h * 0.35, meet
            // the top of the bag at cy - h * 0.3.
            paint.drawArc(QRectF(cx - h * 0.4, cy - h * 0.85, h * 0.8, h * 1.0), 0, 180 * 16);
            break;
        case Glyph::Plan:
            // A floor plan: four cells, one of them taken.
            paint.setPen(QPen(ink, std::max(1.0, s * 0.09)));
            paint.setBrush(Qt::NoBrush);
            for (const double dx : {-1.0, 0.0})
                for (const double dy : {-1.0, 0.0}) paint.drawRect(QRectF(cx + dx * h * 0.85, cy + dy * h * 0.85, h * 0.85, h * 0.85));
            paint.setBrush(ink);
            // The taken cell is the upper right one, filled over the empty cell already drawn
            // there.
            paint.drawRect(QRectF(cx, cy - h * 0.85, h * 0.85, h * 0.85));
            break;
        case Glyph::Gear: {
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            paint.drawPath(Star(cx, cy, h * 0.95, h * 0.7, 8));
            // The hub is a white disc on top of the star, not a hole, so it blends in only on a
            // white or nearly white ground such as the badge.
            paint.setBrush(Qt::white);
            paint.drawEllipse(QPointF(cx, cy), h * 0.32, h * 0.32);
            break;
        }
        case Glyph::Door:
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawRoundedRect(QRectF(cx - h * 0.55, cy - h * 0.85, h * 1.1, h * 1.7), h * 0.15, h * 0.15);
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            paint.drawEllipse(QPointF(cx + h * 0.25, cy + h * 0.05), h * 0.13, h * 0.13);
            break;
        case Glyph::Paw:
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            paint.drawEllipse(QPointF(cx, cy + h * 0.32), h * 0.5, h * 0.4);
            // The toes sit on an arc above the pad: the middle one straight up at -90 degrees, the
            // other two about 39 degrees to either side of it.
            for (const double a : {-2.25, -1.5708, -0.89})
                paint.drawEllipse(QPointF(cx + h * 0.68 * std::cos(a), cy + h * 0.05 + h * 0.68 * std::sin(a)), h * 0.22,
                                  h * 0.25);
            break;
        case Glyph::House: {
            QPainterPath roof;
            roof.moveTo(cx - h * 0.95, cy - h * 0.05);
            roof.lineTo(cx, cy - h * 0.9);
            roof.lineTo(cx + h * 0.95, cy - h * 0.05);
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawRect(QRectF(cx - h * 0.62, cy - h * 0.1, h * 1.24, h * 0.95));
            // The roof path is left open. The fill closes it by itself, while the pen draws just
            // the two slopes and no line along the eaves.
            paint.drawPath(roof);
            break;
        }
        case Glyph::Card:
            paint.setBrush(Lighter(ink, 0.6));
            paint.drawRoundedRect(QRectF(cx - h * 0.85, cy - h * 0.6, h * 1.7, h * 1.2), h * 0.18, h * 0.18);
            paint.drawLine(QPointF(cx - h * 0.1, cy - h * 0.2), QPointF(cx + h * 0.55, cy - h * 0.2));
            paint.drawLine(QPointF(cx - h * 0.1, cy + h * 0.2), QPointF(cx + h * 0.55, cy + h * 0.2));
            paint.setPen(Qt::NoPen);
            paint.setBrush(ink);
            paint.drawEllipse(QPointF(cx - h * 0.45, cy), h * 0.2, h * 0.2);
            break;
        case Glyph::Gift:
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawRect(QRectF(cx - h * 0.75, cy - h * 0.25, h * 1.5, h * 1.05));
            paint.drawLine(QPointF(cx, cy - h * 0.25), QPointF(cx, cy + h * 0.8));
            paint.drawEllipse(QRectF(cx - h * 0.55, cy - h * 0.8, h * 0.55, h * 0.5));
            paint.drawEllipse(QRectF(cx, cy - h * 0.8, h * 0.55, h * 0.5));
            break;
        case Glyph::Cross:
            paint.drawLine(QPointF(cx - h * 0.6, cy - h * 0.6), QPointF(cx + h * 0.6, cy + h * 0.6));
            paint.drawLine(QPointF(cx + h * 0.6, cy - h * 0.6), QPointF(cx - h * 0.6, cy + h * 0.6));
            break;
        case Glyph::Folder:
            paint.setBrush(Lighter(ink, 0.55));
            paint.drawRoundedRect(QRectF(cx - h * 0.85, cy - h * 0.5, h * 1.7, h * 1.25), h * 0.15, h * 0.15);
            paint.drawLine(QPointF(cx - h * 0.85, cy - h * 0.5), QPointF(cx - h * 0.6, cy - h * 0.8));
            paint.drawLine(QPointF(cx - h * 0.6, cy - h * 0.8), QPointF(cx - h * 0.1, cy - h * 0.8));
            // An arrow pointing down into the folder: the shaft, then the two strokes of its head,
            // all ending in the same point.
            paint.drawLine(QPointF(cx, cy - h * 0.05), QPointF(cx, cy + h * 0.55));
            paint.drawLine(QPointF(cx - h * 0.3, cy + h * 0.25), QPointF(cx, cy + h * 0.55));
            paint.drawLine(QPointF(cx + h * 0.3, cy + h * 0.25), QPointF(cx, cy + h * 0.55));
            break;
        case Glyph::Menu:
            for (const double dy : {-0.55, 0.0, 0.55}) {
                paint.drawLine(QPointF(cx - h * 0.35, cy + dy * h), QPointF(cx + h * 0.8, cy + dy * h));
                // With the round cap of the pen a point becomes a dot as thick as the line beside
                // it.
                paint.drawPoint(QPointF(cx - h * 0.8, cy + dy * h));
            }
            break;
        case Glyph::Lamp:
            // Nothing to draw: PaintButton calls PaintLamp for this value instead of coming here.
            break;
        case Glyph::Cage: {
            QPainterPath house;
            house.moveTo(cx - h * 0.8, cy - h * 0.2);
            house.lineTo(cx, cy - h * 0.95);
            house.lineTo(cx + h * 0.8, cy - h * 0.2);
            house.lineTo(cx + h * 0.8, cy + h * 0.85);
            house.lineTo(cx - h * 0.8, cy + h * 0.85);
            house.closeSubpath();
            paint.setBrush(Lighter(ink, 0.6));
            paint.drawPath(house);
            for (const double dx : {-0.35, 0.0, 0.35}) paint.drawLine(QPointF(cx + dx * h, cy - h * 0.05), QPointF(cx + dx * h, cy + h * 0.85));
            break;
        }
    }
    paint.restore();
}

QImage PaintButton(const QImage& under, UiRect place, const ButtonLook& look, ButtonState state) {
    // From here on coordinates count from the button's own corner. What the key leaves uncovered,
    // such as its corners, keeps showing the dialog.
    QImage picture = Crop(under, place);
    QPainter paint(&picture);
    Prepare(paint);
    const bool down = state == ButtonState::Down, off = state == ButtonState::Disabled;
    // A button that does not latch is never chosen: pressed, it is just a little darker.
    const bool chosen = down && look.latches;
    const QColor face = off ? Greyed(look.face) : chosen ? Mixed(look.face, kChosen, 0.55) : down ? Darker(look.face, 0.07) : look.face;
    const QColor ink = off ? QColor(150, 140, 132) : kInk;
    // Taken from the look's own face and not from the tinted one, so the glyph keeps its colour
    // when the button is chosen.
    const QColor glyphInk = off ? QColor(170, 160, 150) : Darker(look.face, 0.5);
    const double w = place.width, h = place.height;
    const double radius = (h - kRaise) / 2;
    // A faint shadow on the dialog under the key.
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(60, 40, 20, 40));
    paint.drawRoundedRect(QRectF(1.5, 2.0, w - 3, h - 2), radius, radius);
    const double top = down ? kSink : 0.0;
    // The lower edge stays at h - 0.5 in both positions. A pressed key moves its top down by kSink
    // and loses as much of its rim, so the face itself keeps its height.
    const QRectF body(1.0, 0.5 + top, w - 2.0, h - 1.0 - top);
    SoftPanel(paint, body, radius, face, down ? kRaise - kSink : kRaise);
    if (down) {
        // The pressed key's top is shaded, as if the light came from above it.
        QLinearGradient shade(body.topLeft(), body.topLeft() + QPointF(0, 6));
        shade.setColorAt(0.0, QColor(60, 36, 20, 70));
        shade.setColorAt(1.0, QColor(60, 36, 20, 0));
        paint.setPen(Qt::NoPen);
        paint.setBrush(shade);
        // Stays one pixel inside the face and above what is left of the rim. Below the six pixels
        // of the gradient its last, clear colour goes on, so the rest of the face is unchanged.
        paint.drawRoundedRect(body.adjusted(1, 1, -1, -(kRaise - kSink) - 1), radius - 1, radius - 1);
    }
    if (chosen) {
        paint.setPen(QPen(Darker(kChosen, 0.3), 2.0));
        paint.setBrush(Qt::NoBrush);
        // Drawn after the shade, so that the ring keeps its full colour along the top.
        paint.drawRoundedRect(body.adjusted(1, 1, -1, -(kRaise - kSink) - 1), radius - 1, radius - 1);
    }
    // For h = 34 this is 33 - 3 = 30 when up and 31 - 1 = 30 when down. Badge and word therefore
    // keep their size, and cy moves from 15.5 to 17.5, just by kSink.
    const double faceHeight = body.height() - (down ? kRaise - kSink : kRaise);
    const double cy = body.top() + faceHeight / 2;
    const bool lamp = look.glyph == Glyph::Lamp;
    const double badge = lamp ? faceHeight * 0.36 : faceHeight * 0.78;
    // The badge is centred near the middle of the round left end of the key; the lamp starts 6
    // pixels from the edge. With a face 30 high the badge is 23.4 wide around x = 17, the lamp
    // 10.8 wide around x = 12.4.
    const double bx = body.left() + (lamp ? badge / 2 + 6 : faceHeight / 2 + 1);
    paint.setPen(Qt::NoPen);
    if (lamp) {
        PaintLamp(paint, QPointF(bx, cy), badge / 2, down, off);
    } else {
        if (chosen) Glow(paint, QPointF(bx, cy), badge * 0.9, QColor(255, 230, 140, 160));
        paint.setBrush(off ? QColor(248, 244, 238) : chosen ? QColor(255, 244, 200) : QColor(255, 255, 255, 225));
        paint.drawEllipse(QPointF(bx, cy), badge / 2, badge / 2);
        // A square inside a circle has about 0.71 of its diameter as its side, so a box of 0.72
        // just about fits the badge.
        PaintGlyph(paint, look.glyph, bx, cy, badge * 0.72, glyphInk);
    }
    // A lamp is small: the word keeps a gap to it and may come nearer the rim.
    const double left = bx + badge / 2 + (lamp ? 3.0 : 0.0);
    // The right end is rounded, so part of the radius is kept free there.
    const QRectF words(left, body.top(), body.right() - left - radius * (lamp ? 0.45 : 0.6), faceHeight);
    // The word as large as the face allows, and never wider than its room.
    int size = static_cast<int>(std::lround(faceHeight * 0.62));
    // Starts at 0.62 of the face height, 19 pixels for a face of 30, and goes down one pixel at a
    // time. One pixel of excess width is accepted. A face so low that it starts below
    // kSmallestWord keeps that smaller size.
    while (size > kSmallestWord && QFontMetricsF(UiFont(size, true)).horizontalAdvance(Text(look.word)) > words.width() + 1)
        --size;
    Label(paint, words, look.word, UiFont(size, true), ink, off ? QColor(Qt::transparent) : QColor(255, 255, 255, 110));
    return picture;
}

// The three pictures start from the same piece of the dialog, so the ground around the key matches
// when one replaces another. Pass the dialog picture without any button painted on it, or that
// button would show around the new key.
void AddButtonPictures(UiPictures& out, const std::string& caption, const QImage& under, UiRect place,
                       const ButtonLook& look) {
    out.push_back({UiPicture::Kind::Bitmap, caption + "U", PaintButton(under, place, look, ButtonState::Up)});
    out.push_back({UiPicture::Kind::Bitmap, caption + "D", PaintButton(under, place, look, ButtonState::Down)});
    out.push_back({UiPicture::Kind::Bitmap, caption + "X", PaintButton(under, place, look, ButtonState::Disabled)});
}
