/*
 * Draws the small tip pictures and the wallpaper in memory and hands them out with their names. A
 * tip starts as a canvas of transparent white, gets its shapes painted from back to front, and
 * ends in Cut, which decides what stays see-through. The wallpaper fills its whole canvas and
 * skips Cut.
 */
#include "content/desktop/desktop_pictures.h"

#include "content/kit/paint.h"

namespace {

const Rgb kInk{70, 48, 40};

// Soft edges blend into the white around them; near-white fringes become the
// transparent white, so the tip has no pale halo over a dark desktop.
RgbPicture Cut(RgbPicture picture)
{
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Rgb& p = picture.At(x, y);
            // All three channels must be near white, so a pale tint survives: the heart's
            // highlight (255, 190, 205) stays because its green is below 232.
            if (p.r >= 232 && p.g >= 232 && p.b >= 232) p = kTransparentWhite;
        }
    }
    return picture;
}

RgbPicture Heart()
{
    RgbPicture picture(30, 28, kTransparentWhite);
    Painter paint(picture);
    // Inside is where the heart curve's formula is negative: at (15, 11) u and v are 0, giving
    // -0.55 cubed. v counts upwards, so the lobes are on top. A larger grow divides by more and
    // widens the shape, so the ink painted first shows as a rim.
    const auto heart = [](double x, double y, double grow) {
        const double u = (x - 15.0) / (12.0 + grow), v = (11.0 - y) / (12.0 + grow);
        const double a = u * u + v * v - 0.55;
        return a * a * a - u * u * v * v * v < 0;
    };
    paint.Shape(0, 0, 30, 28, [&](double x, double y) { return heart(x, y, 1.5); }, kInk);
    paint.Shape(0, 0, 30, 28, [&](double x, double y) { return heart(x, y, 0.0); }, {240, 96, 128});
    paint.Ellipse(10, 9, 3, 2, {255, 190, 205});
    return Cut(picture);
}

RgbPicture Note()
{
    RgbPicture picture(26, 32, kTransparentWhite);
    Painter paint(picture);
    paint.Ellipse(8, 25, 6.5, 5, kInk);
    paint.Line({13.5, 25}, {13.5, 4}, 2.4, kInk);
    paint.Polygon({{13.5, 3}, {22, 8}, {22, 14}, {13.5, 9}}, kInk);
    paint.Ellipse(8, 25, 4.5, 3.2, {120, 170, 240});
    return Cut(picture);
}

RgbPicture Sleepy()
{
    RgbPicture picture(34, 30, kTransparentWhite);
    Painter paint(picture);
    const auto z = [&](double x, double y, double size) {
        paint.Line({x, y}, {x + size, y}, 2.2, {90, 110, 200});
        paint.Line({x + size, y}, {x, y + size}, 2.2, {90, 110, 200});
        paint.Line({x, y + size}, {x + size, y + size}, 2.2, {90, 110, 200});
    };
    z(3, 17, 10);
    z(16, 8, 7);
    z(26, 2, 5);
    return Cut(picture);
}

RgbPicture Surprise()
{
    RgbPicture picture(14, 30, kTransparentWhite);
    Painter paint(picture);
    paint.Polygon({{3, 2}, {11, 2}, {8.5, 20}, {5.5, 20}}, {235, 120, 40});
    paint.Ellipse(7, 25.5, 3, 3, {235, 120, 40});
    return Cut(picture);
}

RgbPicture Meadow()
{
    RgbPicture picture(320, 240);
    Painter paint(picture);
    paint.VerticalGradient(0, 240, {150, 200, 240}, {250, 235, 210});
    // The centre lies below the picture's bottom edge, so just the cap from y = 180 down shows, as
    // a hill.
    paint.Ellipse(160, 300, 260, 120, {150, 200, 120});
    paint.Ellipse(60, 40, 24, 24, {255, 240, 170});
    return picture;
}

}  // namespace

std::vector<NamedPicture> DesktopTips()
{
    return {{"heart", Heart()}, {"note", Note()}, {"sleepy", Sleepy()}, {"surprise", Surprise()}};
}

std::vector<NamedPicture> DesktopWallpapers() { return {{"meadow", Meadow()}}; }
