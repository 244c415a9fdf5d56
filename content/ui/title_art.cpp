// The splash ("load"), the about box's picture ("about") and its credits strip
// ("scroll"), in the scenes' picture-book style with the game's own hamster.
#include <cmath>

#include "content/kit/motifs.h"
#include "content/kit/paint.h"
#include "content/scenes/hamster_poses.h"
#include "content/scenes/hamster_sprite.h"
#include "content/scenes/scene_props.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// The product title of the game's windows and message boxes.
constexpr std::string_view kTitle = "Pelliwink";

// Places a sprite by the middle of its feet: cx is its horizontal centre, and its bottom edge
// lands on ground, whatever the sprite's size. The shadow goes down first so that the feet cover
// it.
void Stand(Painter& paint, const Sprite& sprite, double cx, double ground, bool mirror = false) {
    PaintGroundShadow(paint, cx, ground - 2, sprite.width * 0.9);
    Paste(paint.Picture(), sprite, static_cast<int>(std::lround(cx - sprite.width / 2.0)),
          static_cast<int>(std::lround(ground)) - sprite.height, mirror);
}

// Two wavy ridges, each filled from its curve down, since y grows downwards. The near one is
// painted second and overlaps the far one.
void Hills(Painter& paint, double horizon, Rgb far, Rgb near) {
    const double w = paint.Picture().Width(), h = paint.Picture().Height();
    // The sine moves the ridge 9 either way, so starting the box 20 above the horizon keeps the
    // crests from being cut flat. With the splash's horizon of 160 the ridge runs between 151 and
    // 169.
    paint.Shape(0, horizon - 20, w, h, [&](double x, double y) { return y > horizon + 9.0 * std::sin(x / 60.0 + 0.7); }, far);
    paint.Shape(0, horizon, w, h, [&](double x, double y) { return y > horizon + 24 + 8.0 * std::sin(x / 75.0 + 2.4); }, near);
}

// A sunflower on its stalk, head at (cx, cy).
void Sunflower(Painter& paint, double cx, double cy, double size, double ground) {
    // The stalk and leaf come before the flower, so the head hides the stalk's upper end.
    paint.Line({cx, cy}, {cx + size * 0.1, ground}, size * 0.12, {110, 166, 90});
    paint.Ellipse(cx + size * 0.35, cy + (ground - cy) * 0.5, size * 0.3, size * 0.14, {124, 182, 100});
    PaintFlower(paint, cx, cy, size, {252, 206, 70}, {150, 96, 50}, 12);
}

// Big rounded title type: a soft shadow, a white outline, then the fill.
void TitleType(QPainter& paint, const QRectF& box, std::string_view text, int size, QColor fill) {
    QFont font = UiFont(size, true);
    // Must be set before the metrics are taken, or the measured width would miss the extra spacing
    // and the title would sit off centre.
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const QString words = Text(text);
    const double width = metrics.horizontalAdvance(words);
    // addText wants the left end of the baseline, so half the capitals' height is added to the
    // box's centre to centre them vertically.
    path.addText(box.center().x() - width / 2, box.center().y() + metrics.capHeight() / 2, font, words);
    paint.save();
    paint.setBrush(Qt::NoBrush);
    // A stroke lies half outside the letter. At size 46 this pen is 13.8 wide and reaches 6.9 out,
    // while the white one is 10.1 wide and reaches about 5, so the shadow shows around and below
    // the white.
    paint.setPen(QPen(QColor(120, 70, 30, 60), size * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.drawPath(path.translated(0, size * 0.08));
    paint.setPen(QPen(Qt::white, size * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.drawPath(path);
    QLinearGradient shade(0, box.center().y() - size / 2.0, 0, box.center().y() + size / 2.0);
    shade.setColorAt(0.0, Lighter(fill, 0.3));
    shade.setColorAt(1.0, fill);
    paint.setPen(Qt::NoPen);
    paint.setBrush(shade);
    // The fill comes last to cover the inner half of the white stroke, which would otherwise thin
    // the letters.
    paint.drawPath(path);
    paint.restore();
}

// The scene is built back to front on an RgbPicture, then converted to a QImage because the title
// needs Qt's font and path drawing.
QImage Splash(const HamsterArtist& artist) {
    RgbPicture base(kSplashWidth, kSplashHeight);
    Painter paint(base);
    paint.VerticalGradient(0, 170, {255, 222, 196}, {255, 244, 222});
    paint.VerticalGradient(170, kSplashHeight, {196, 226, 150}, {170, 212, 128});
    paint.Glow(300, 60, 160, {255, 250, 230}, 0.7);
    PaintCloud(paint, 70, 58, 90, {255, 255, 255}, 0.8);
    PaintCloud(paint, 338, 40, 70, {255, 255, 255}, 0.7);
    Hills(paint, 160, {200, 230, 160}, {182, 220, 142});
    Sunflower(paint, 48, 120, 30, 236);
    Sunflower(paint, 362, 132, 24, 236);
    for (int i = 0; i < 12; ++i) {
        // The remainders scatter the flowers the same way on every run, with x from 20 to below
        // 380 and y from 200 to below 240. For i = 5, 415 leaves 55 and 145 leaves 25, giving (75,
        // 225).
        const double x = 20 + std::fmod(i * 83.0, 360.0), y = 200 + std::fmod(i * 29.0, 40.0);
        PaintFlower(paint, x, y, 4.5, i % 2 ? Rgb{255, 250, 250} : Rgb{250, 196, 210}, {250, 214, 120});
    }
    // Facing the player, a seed in its paws, more at its feet.
    const Sprite hamster = artist.Draw(HoldingPose(45.0), 0.22, Eyes::Open);
    Stand(paint, hamster, 200, 228);
    // Measured up from the feet as a share of the sprite's height, so the seed follows the paws if
    // the drawing scale changes. It has to come after Stand to lie over the body.
    PaintSnack(paint, Snack::SunflowerSeed, 200, 228 - hamster.height * 0.36, 24, 0.3);
    PaintSnack(paint, Snack::SunflowerSeed, 132, 222, 14, -0.6);
    PaintSnack(paint, Snack::SunflowerSeed, 268, 226, 13, 0.7);
    PaintHeart(paint, 252, 110, 16, {242, 120, 150}, 0.9);
    PaintTwinkle(paint, 140, 120, 6, {255, 255, 240});
    PaintCardEdge(paint);
    QImage picture = FromRgbPicture(base);
    QPainter type(&picture);
    Prepare(type);
    TitleType(type, QRectF(0, 16, kSplashWidth, 60), kTitle, 46, QColor(242, 140, 60));
    return picture;
}

QImage About(const HamsterArtist& artist) {
    RgbPicture base(kAboutWidth, kAboutHeight);
    Painter paint(base);
    paint.VerticalGradient(0, 150, {214, 232, 252}, {250, 240, 236});
    paint.VerticalGradient(150, kAboutHeight, {250, 226, 196}, {240, 210, 176});
    paint.Glow(140, 150, 120, {255, 250, 236}, 0.6);
    PaintCloud(paint, 60, 96, 70, {255, 255, 255}, 0.7);
    PaintCloud(paint, 226, 84, 60, {255, 255, 255}, 0.6);
    // Painted before the sleeper, which then lies on the nest.
    PaintNest(paint, 140, 206, 170);
    const Sprite sleeper = artist.Draw(SleepingPose(-20.0), 0.19, Eyes::Closed);
    Stand(paint, sleeper, 140, 208);
    PaintStar(paint, 236, 130, 7, {255, 226, 130});
    PaintTwinkle(paint, 40, 140, 5, {255, 255, 240});
    PaintCardEdge(paint);
    QImage picture = FromRgbPicture(base);
    QPainter type(&picture);
    Prepare(type);
    TitleType(type, QRectF(0, 20, kAboutWidth, 50), kTitle, 36, QColor(242, 140, 60));
    return picture;
}

// The credits, line by line: (text, pixel size, colour); an empty text is a gap.
struct CreditLine {
    std::string_view text;
    // Also sets the line's advance, size + 8, so a gap of 18 moves the next line down by 26.
    int size;
    // Selects the orange ink and is passed to UiFont as its second argument.
    bool heading;
};
// These entries take 531 pixels in all, so the text runs from y 262 to 793 and the heart ends at
// 835 of the strip's 880. Another heading, name and gap would add 20 + 21 + 26 = 67 and push the
// heart over the end; nothing here checks the fit.
constexpr CreditLine kCredits[] = {
    {"製作", 12, true},         {"Cozumo 小組", 13, false}, {"", 18, false},
    {"企劃", 12, true},         {"葵瓜子", 13, false},      {"", 18, false},
    {"程式", 12, true},         {"小金", 13, false},        {"奶油", 13, false},
    {"", 18, false},            {"3D 引擎", 12, true},      {"芝麻", 13, false},
    {"", 18, false},            {"美術", 12, true},         {"小桃", 13, false},
    {"", 18, false},            {"音樂・音效", 12, true},   {"布丁", 13, false},
    {"", 18, false},            {"測試", 12, true},         {"全體黃金鼠", 13, false},
    {"", 18, false},            {"特別感謝", 12, true},     {"每一位飼主", 13, false},
};

QImage Credits() {
    QImage strip = Canvas(kCreditsWidth, kCreditsHeight, kPaper);
    QPainter paint(&strip);
    Prepare(paint);
    QLinearGradient warm(0, 0, 0, kCreditsHeight);
    warm.setColorAt(0.0, QColor(255, 250, 238));
    warm.setColorAt(1.0, QColor(255, 240, 222));
    paint.fillRect(strip.rect(), warm);
    Speckle(paint, QRectF(0, 0, kCreditsWidth, kCreditsHeight), QColor(240, 206, 160, 90), 180, 640);
    paint.setPen(QPen(QColor(236, 206, 166), 2.0));
    // Two wide and centred on x = 1, the line fills exactly the two leftmost columns.
    paint.drawLine(QPointF(1, 0), QPointF(1, kCreditsHeight));
    // The first view, before the strip moves: a face among seeds, under a
    // ribbon that tells what follows.
    const QRectF ribbon(18, 34, kCreditsWidth - 36, 24);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(246, 170, 110));
    // The radius is half the ribbon's height of 24, which makes both ends half circles.
    paint.drawRoundedRect(ribbon, 12, 12);
    Label(paint, ribbon, "工作人員", UiFont(14, true), Qt::white);
    Glow(paint, QPointF(kCreditsWidth / 2.0, 130), 56, QColor(255, 236, 180, 200));
    HamsterFace(paint, QPointF(kCreditsWidth / 2.0, 130), 64);
    // Centres run from 35 to 115, symmetric about the strip's middle at 75, with every second seed
    // 5 lower and the tilt going from -30 to 30.
    for (int i = 0; i < 5; ++i) Seed(paint, QPointF(35 + i * 20, 192 + (i % 2) * 5), 10, -30 + i * 15);
    double y = 262;
    for (const CreditLine& line : kCredits) {
        if (!line.text.empty()) {
            const QColor ink = line.heading ? QColor(206, 120, 60) : kInk;
            Label(paint, QRectF(0, y, kCreditsWidth, line.size + 6), line.text, UiFont(line.size, line.heading), ink);
        }
        // Outside the test for text, so that empty lines advance too. A label's box is size + 6
        // high, which leaves 2 pixels between neighbours.
        y += line.size + 8;
    }
    // A heart at the end, then quiet paper before the strip starts again.
    QPainterPath heart;
    const double cx = kCreditsWidth / 2.0, top = y + 24;
    heart.moveTo(cx, top + 18);
    // From the bottom tip up the left side to the notch at top + 2; the next curve mirrors these
    // control points about cx to come back down the right.
    heart.cubicTo(cx - 22, top + 4, cx - 10, top - 10, cx, top + 2);
    heart.cubicTo(cx + 10, top - 10, cx + 22, top + 4, cx, top + 18);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(242, 120, 150));
    paint.drawPath(heart);
    return strip;
}

}  // namespace

// Appends to out without clearing it. The names are those listed in ui_index.h for the 2d/
// pictures, so a change here must be made there as well.
void PaintTitlePictures(const HamsterArtist& artist, UiPictures& out) {
    out.push_back({UiPicture::Kind::Picture2d, "load", Splash(artist)});
    out.push_back({UiPicture::Kind::Picture2d, "about", About(artist)});
    out.push_back({UiPicture::Kind::Picture2d, "scroll", Credits()});
}
