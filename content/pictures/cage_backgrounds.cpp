/*
 * Paints one picture for each of eight named moods by asking, for sample points inside a pixel,
 * which cage surface the camera sees there and what colour the mood gives it. PaintCageBackgrounds
 * hands each Mood to Paint, Paint averages four ColourAt samples per pixel, and ColourAt takes a
 * surface and its (u, v) from SurfaceAt, then calls the matching callback. Patterns are functions
 * of world units rather than pixels, so perspective and scale stay in SurfaceAt. Wall callbacks
 * return unlit colour because ColourAt adds WallLight, while floors built on Bedding carry their
 * own shading.
 */
#include "content/pictures/cage_backgrounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/kit/paint.h"
#include "content/pictures/cage_view.h"

namespace {

// What a mood paints on each surface, in the surface's own world units.
struct Mood {
    // On both walls v is height and u = -1050 is the shared back corner, so u grows towards the
    // front on either side. The flag lets one callback paint different things on the two walls.
    std::function<Rgb(bool left, double u, double v)> wall;
    std::function<Rgb(double x, double z)> floor;
    // Flat colour of the cage's base; ColourAt shades it per side and lightens its upper edge.
    Rgb base;
    std::function<Rgb(double x, double z)> outside;
};

double Smooth(double edge0, double edge1, double t)
{
    const double s = std::clamp((t - edge0) / (edge1 - edge0), 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

// Staggered dots: inside a dot of the given radius on a lattice of `spacing`.
double DotAt(double u, double v, double spacing, double radius)
{
    const double row = std::floor(v / spacing);
    // Every odd row slides by half a spacing. fmod gives -1 for an odd negative row, which still
    // differs from 0, so the stagger carries on below v = 0.
    const double shift = std::fmod(row, 2.0) == 0.0 ? 0.0 : spacing / 2.0;
    // The second fmod lifts negative remainders into 0..spacing, then the subtraction measures
    // from the cell's centre. With spacing 300 the point (150, 150) is a dot centre in row 0, and
    // (300, 450) is one in row 1.
    const double du = std::fmod(std::fmod(u + shift, spacing) + spacing, spacing) - spacing / 2.0;
    const double dv = std::fmod(std::fmod(v, spacing) + spacing, spacing) - spacing / 2.0;
    // The edge fades over 16 units and passes 0.5 exactly at the radius, so callers that want a
    // hard disc test for more than 0.5.
    return 1.0 - Smooth(radius - 8.0, radius + 8.0, std::hypot(du, dv));
}

// A heart of about `size` units on the same staggered lattice.
double HeartAt(double u, double v, double spacing, double size)
{
    const double row = std::floor(v / spacing);
    const double shift = std::fmod(row, 2.0) == 0.0 ? 0.0 : spacing / 2.0;
    const double x = (std::fmod(std::fmod(u + shift, spacing) + spacing, spacing) - spacing / 2.0) / size;
    // Dividing by size turns the offset into heart units, and adding 0.1 lowers the heart a little
    // within its cell.
    const double y = (std::fmod(std::fmod(v, spacing) + spacing, spacing) - spacing / 2.0) / size + 0.1;
    const double a = x * x + y * y - 1.0;
    // Inside test for the curve (x² + y² - 1)³ = x²y³, whose lobes point to positive y, which is
    // up the wall. The answer is a hard 0 or 1; the edge is softened only by the averaging in
    // Paint.
    return a * a * a - x * x * y * y * y <= 0.0 ? 1.0 : 0.0;
}

// A fluffy cloud: a few overlapping puffs around (cu, cv).
double CloudAt(double u, double v, double cu, double cv, double size)
{
    // Each row is a puff's sideways offset, height offset and radius, all in multiples of size.
    const double puffs[][3] = {{0, 0, 1.0}, {-0.9, -0.25, 0.7}, {0.95, -0.2, 0.75}, {0.4, 0.45, 0.7}, {-0.45, 0.35, 0.6}};
    double cover = 0.0;
    for (const auto& p : puffs) {
        // Stretching the vertical distance by 1.2 flattens each puff into a wide ellipse; d is 1
        // on its outline.
        const double d = std::hypot(u - (cu + p[0] * size), (v - (cv + p[1] * size)) * 1.2) / (p[2] * size);
        // Taking the largest cover instead of a sum keeps overlapping puffs within 0..1.
        cover = std::max(cover, 1.0 - Smooth(0.9, 1.02, d));
    }
    // Flat bottom.
    return v < cv - 0.35 * size ? 0.0 : cover;
}

// Wood shavings: a soft pale bedding with flakes, and a faint line between
// cells so the 3 x 3 floor reads at a glance.
Rgb Bedding(double x, double z, Rgb colour, uint32_t seed)
{
    // Built once and shared by all moods, so the broad light and dark patches fall in the same
    // places everywhere; the flakes vary with the seed.
    static const SoftNoise coarse(11, 300.0, 2);
    const SoftNoise flakes(seed, 34.0, 2);
    // The slanted, unequal coordinates keep the flakes from lining up with the cage's sides.
    const double f = flakes.At(x * 1.3 + z * 0.5, z * 1.1 - x * 0.4);
    Rgb c = Shade(colour, 0.97 + 0.06 * coarse.At(x, z));
    if (f > 0.64)
        c = Shade(c, 1.05);
    else if (f < 0.3)
        c = Shade(c, 0.94);
    // Distance to the nearest cell border. The floor runs from -1050 to 1050, so the borders of
    // its 700-unit cells lie at -350 and 350, and fabs folds each pair into one.
    const double line = std::min(std::fabs(std::fabs(x) - 350.0), std::fabs(std::fabs(z) - 350.0));
    c = Mix(c, Shade(colour, 0.82), 0.3 * (1.0 - Smooth(4.0, 14.0, line)));
    // Shade where the floor meets the back walls.
    const double toWall = std::min(x + kCageHalf, z + kCageHalf);
    // Brightness is 0.84 right at a back wall and reaches 1 at 320 units from the nearer one.
    return Shade(c, 0.84 + 0.16 * Smooth(0.0, 320.0, toWall));
}

// Walls: darker near the floor and in the back corner; the left wall, turned
// from the light, a touch darker.
Rgb WallLight(Rgb colour, bool left, double u, double v)
{
    // Both factors multiply, so the darkest spot is the left wall's foot in the corner: 0.86 *
    // 0.93 * 0.95, about 0.76 of the colour.
    double light = 0.86 + 0.14 * Smooth(kFloorY, kFloorY + 300.0, v);
    light *= 0.93 + 0.07 * Smooth(-kCageHalf, -kCageHalf + 250.0, u);
    return Shade(colour, left ? light * 0.95 : light);
}

// Splits the wall by height into panel, a lighter rail 24 units high starting at top, and
// untouched wall. With top = -470 the panel stands 230 units above the floor at -700 and the rail
// ends at -446.
Rgb Wainscot(Rgb wall, Rgb panel, double v, double top)
{
    if (v > top + 24.0)
        return wall;
    if (v > top)
        return Shade(panel, 1.12);
    return panel;
}

// The braces fill Mood in its declared order: wall, floor, base, outside. The outside gradient
// follows x + z, which grows down the picture, so the table darkens towards the viewer.
Mood BlueMood()
{
    return {[](bool, double u, double v) {
                Rgb c = Mix({206, 224, 242}, {160, 192, 232}, Smooth(-700, 1600, v));
                c = Mix(c, {236, 242, 250}, 0.85 * DotAt(u, v, 300.0, 46.0));
                return Wainscot(c, {136, 170, 218}, v, -470.0);
            },
            [](double x, double z) { return Bedding(x, z, {238, 222, 186}, 21); }, {104, 146, 208},
            [](double x, double z) { return Mix({104, 130, 180}, {84, 106, 156}, Smooth(0, 3000, x + z)); }};
}

Mood YellowMood()
{
    return {[](bool, double u, double v) {
                Rgb c = Mix({252, 234, 172}, {248, 222, 146}, Smooth(-700, 1600, v));
                const double stripe = std::fmod(std::fmod(u, 240.0) + 240.0, 240.0);
                // Light bands repeat every 240 units and fade out 100 to 116 units from their
                // centres, leaving narrow gaps at multiples of 240. The flowers' spacing of 480
                // with its half-step stagger puts every flower centre on such a gap, so changing
                // one number means changing the other.
                c = Mix(c, {252, 242, 206}, 0.55 * (1.0 - Smooth(100.0, 116.0, std::fabs(stripe - 120.0))));
                // Small orange flowers between the stripes.
                c = Mix(c, {246, 170, 96}, 0.8 * DotAt(u + 0.0, v, 480.0, 22.0));
                return Wainscot(c, {236, 176, 92}, v, -470.0);
            },
            [](double x, double z) { return Bedding(x, z, {242, 224, 180}, 22); }, {236, 160, 64},
            [](double x, double z) {
                // The noise is sampled slowly along x - z and quickly along x + z, which draws the
                // grain out into streaks running across the picture.
                const SoftNoise grain(31, 60.0, 2);
                return Shade(Rgb{214, 168, 112}, 0.9 + 0.14 * grain.At((x - z) * 0.15, (x + z) * 1.2));
            }};
}

Mood PinkMood()
{
    return {[](bool, double u, double v) {
                Rgb c = Mix({250, 214, 222}, {238, 182, 200}, Smooth(-700, 1600, v));
                c = Mix(c, {252, 232, 238}, 0.9 * HeartAt(u, v, 320.0, 60.0));
                return Wainscot(c, {232, 156, 182}, v, -470.0);
            },
            [](double x, double z) { return Bedding(x, z, {244, 224, 200}, 23); }, {224, 118, 152},
            [](double x, double z) { return Mix({204, 176, 210}, {176, 148, 190}, Smooth(0, 3000, x + z)); }};
}

// Walls are tested for furniture before the wainscot. The shelf and the window return their colour
// at once, so they cover the wallpaper, and ColourAt still lights them as part of the wall.
Mood DeskMood()
{
    return {[](bool left, double u, double v) {
                Rgb c = Mix({236, 224, 200}, {222, 208, 180}, Smooth(-700, 1600, v));
                if (std::fmod(std::fmod(u, 120.0) + 120.0, 120.0) < 10.0)
                    c = Shade(c, 0.97);
                if (left && u > -800 && u < 400 && v > 250 && v < 1500) {
                    // A bookshelf: three shelves of coloured spines.
                    const double shelf = std::floor((v - 250) / 420.0);
                    // Height within the current shelf, whose lowest 40 units are the board. The
                    // test above guarantees v > 250, so neither the shelf number nor this
                    // remainder can be negative.
                    const double inShelf = std::fmod(v - 250, 420.0);
                    if (inShelf < 40.0 || u < -780 || u > 380)
                        return Rgb{150, 104, 70};
                    const SoftNoise books(41, 1.0, 1);
                    const double index = std::floor((u + 800) / 90.0);
                    // The noise is read once per book number and shelf, not per point, so a book
                    // keeps one height across its 90 units. Above that height the dark back of the
                    // shelf shows.
                    const double height = 250 + 110 * books.At(index * 7.3, shelf * 3.1);
                    if (inShelf - 40.0 > height)
                        return Rgb{110, 80, 56};
                    const Rgb spines[] = {{200, 84, 76}, {84, 136, 190}, {226, 186, 90}, {98, 160, 110}, {170, 120, 180}};
                    // Moving on two colours per shelf stops equal spines from stacking up: book 3
                    // on shelf 1 gives 5 % 5 = 0, while book 3 on shelf 0 gives 3. Since u > -800
                    // here, the index is never negative.
                    const Rgb spine = spines[static_cast<int>(index + shelf * 2) % 5];
                    const double edge = std::fmod(u + 800, 90.0);
                    return edge < 8.0 ? Shade(spine, 0.75) : spine;
                }
                if (!left && u > -700 && u < 300 && v > 350 && v < 1500) {
                    // A window with a cross bar and a blue sky with one cloud.
                    if (u < -660 || u > 260 || v < 390 || v > 1460 || std::fabs(u + 200) < 22 || std::fabs(v - 925) < 22)
                        return Rgb{244, 240, 230};
                    Rgb sky = Mix({170, 212, 240}, {120, 178, 232}, Smooth(400, 1450, v));
                    // At size 110 the cloud spans roughly u -598 to -231, so it fits the upper
                    // pane on the low-u side without touching frame or bar.
                    return Mix(sky, {246, 246, 246}, CloudAt(u, v, -420, 1150, 110));
                }
                return Wainscot(c, {176, 132, 96}, v, -520.0);
            },
            [](double x, double z) { return Bedding(x, z, {236, 220, 184}, 24); }, {120, 124, 134},
            [](double x, double z) {
                const SoftNoise grain(51, 80.0, 3);
                Rgb wood = Shade(Rgb{192, 136, 84}, 0.88 + 0.18 * grain.At((x - z) * 0.12, (x + z) * 1.0));
                // A pencil and a notebook beside the cage.
                const double a = x - z, b = x + z;
                // In a = x - z and b = x + z the notebook and pencil are upright rectangles in the
                // picture, because a runs across it and b down it.
                if (a > -2050 && a < -1650 && b > 1450 && b < 1900) {
                    if (a > -1870 && a < -1840)
                        return Rgb{80, 120, 170};
                    return std::fmod(b, 90.0) < 12.0 && a > -1840 ? Rgb{236, 232, 220} : Rgb{110, 160, 210};
                }
                if (std::fabs(a - 1800) < 36 && b > 1250 && b < 1950)
                    return b > 1870 ? Rgb{230, 200, 150} : Rgb{236, 196, 64};
                return wood;
            }};
}

Mood RoomMood()
{
    return {[](bool left, double u, double v) {
                Rgb c = Mix({226, 232, 206}, {206, 218, 188}, Smooth(-700, 1600, v));
                // Each term folds a diagonal coordinate to its distance from 130 within a 260
                // period. Their sum is twice the larger of the offsets in u and v, so d < 30 marks
                // small squares 30 units wide, not diamonds: (130, 0) gives 0, (140, 0) gives 20
                // and (145, 0) gives 30.
                const double d = std::fabs(std::fmod(std::fmod(u + v, 260.0) + 260.0, 260.0) - 130.0) +
                                 std::fabs(std::fmod(std::fmod(u - v, 260.0) + 260.0, 260.0) - 130.0);
                if (d < 30.0)
                    c = Shade(c, 1.05);
                if (left) {
                    // A wall clock.
                    const double r = std::hypot(u + 150, v - 900);
                    if (r < 230) {
                        if (r > 200)
                            return Rgb{150, 100, 70};
                        const double du = u + 150, dv = v - 900;
                        // The long hand points up and the short one towards growing u. On the left
                        // wall that is the front, the left side of the picture, so the clock reads
                        // nine.
                        if ((std::fabs(du) < 14 && dv > 0 && dv < 150) || (std::fabs(dv) < 14 && du > 0 && du < 110))
                            return Rgb{70, 60, 60};
                        return Rgb{246, 240, 226};
                    }
                } else if (u > -650 && u < 250 && v > 450 && v < 1250) {
                    // A framed picture of a green hill under a blue sky.
                    if (u < -610 || u > 210 || v < 490 || v > 1210)
                        return Rgb{164, 112, 70};
                    // The ridge stays between 560 and 840, inside the frame's 490 to 1210, which
                    // keeps the edges of both gradients below in rising order.
                    const double hill = 700 + 140 * std::sin((u + 650) / 200.0);
                    if (v < hill)
                        return Mix({120, 176, 96}, {150, 200, 110}, Smooth(490, hill, v));
                    return Mix({206, 230, 246}, {150, 196, 236}, Smooth(hill, 1210, v));
                }
                // The clock's lowest point is 670 and the picture's is 450, so their early returns
                // never cut into this panelling.
                if (v < -380) {  // wood panelling
                    const double board = std::fmod(std::fmod(u, 180.0) + 180.0, 180.0);
                    Rgb panel = board < 10.0 ? Rgb{150, 104, 70} : Rgb{184, 134, 90};
                    return v > -410 ? Rgb{206, 160, 110} : panel;
                }
                return c;
            },
            [](double x, double z) { return Bedding(x, z, {238, 220, 182}, 25); }, {170, 120, 80},
            [](double x, double z) {
                const double a = x - z, b = x + z;
                // The sum equals twice the larger of |x - 1500| and |z - 1500|. The rug therefore
                // shows nested squares around (1500, 1500), parallel to the cage's sides and 300
                // units apart.
                const double ring = std::fmod(std::fabs(a) + std::fabs(b - 3000), 600.0);
                return ring < 80 ? Rgb{226, 196, 120} : Rgb{176, 84, 76};
            }};
}

// The wall is painted back to front, each step overwriting c: sky, trunks, canopy, bushes,
// mushrooms. Reordering the steps changes what hides what.
Mood ForestMood()
{
    return {[](bool left, double u, double v) {
                Rgb c = Mix({170, 214, 150}, {196, 230, 236}, Smooth(0, 1700, v));
                // A separate seed per wall keeps the two sides from showing the same foliage.
                const SoftNoise leaves(left ? 61 : 62, 110.0, 3);
                // Trunks.
                const double trunks[] = {-780, -240, 380, 860};
                for (double t : trunks) {
                    const double w = 60 + (left ? 10 : -5);
                    // The sine bends the trunk by up to 20 units as it rises.
                    if (std::fabs(u - t - 20 * std::sin(v / 300)) < w)
                        c = Mix(Rgb{124, 88, 60}, Rgb{100, 70, 50}, std::fabs(u - t) / w);
                }
                // Canopy blobs high up and bushes along the floor.
                const double canopy = leaves.At(u, v);
                // The threshold drops with height, from 0.42 at v = 700 to 0.32 at v = 1700, so
                // leaves grow denser towards the top.
                if (v > 700 && canopy > 0.42 - 0.0001 * (v - 700))
                    c = Mix({92, 160, 84}, {130, 190, 100}, leaves.At(u * 2, v * 2));
                // The second coordinate is fixed, so the bush outline depends on u alone and forms
                // one continuous edge.
                const double bush = -420 + 160 * leaves.At(u * 0.7, 50);
                if (v < bush)
                    c = Mix({86, 150, 80}, {118, 178, 92}, Smooth(-700, bush, v));
                // Little mushrooms here and there.
                for (double m : {-520.0, 640.0}) {
                    // The cap is an ellipse cut flat at v = -560, where the stem takes over. DotAt
                    // with a 40-unit lattice supplies its pale spots.
                    if (std::hypot((u - m) / 70, (v + 540) / 45) < 1 && v > -560)
                        c = DotAt(u, v, 40, 9) > 0.5 ? Rgb{246, 240, 230} : Rgb{214, 70, 60};
                    if (std::fabs(u - m) < 22 && v < -560 && v > -640)
                        c = Rgb{240, 228, 204};
                }
                return c;
            },
            [](double x, double z) { return Bedding(x, z, {214, 206, 156}, 26); }, {136, 98, 64},
            [](double x, double z) {
                const SoftNoise grass(71, 90.0, 3);
                Rgb c = Shade(Rgb{112, 176, 88}, 0.9 + 0.16 * grass.At(x, z));
                // Flowers sit on the dot lattice turned to x - z and x + z. The colour below uses
                // the same row number as DotAt, so a row of flowers has a single colour.
                if (DotAt(x - z, x + z, 420, 26) > 0.5)
                    c = (static_cast<int>(std::floor((x + z) / 420)) % 2 == 0) ? Rgb{246, 226, 110} : Rgb{236, 150, 180};
                return c;
            }};
}

Mood SunsetMood()
{
    return {[](bool left, double u, double v) {
                // Both gradients hold the same pink at v = 900, so no seam shows where they meet.
                Rgb c = v > 900 ? Mix({244, 150, 150}, {146, 112, 176}, Smooth(900, 2000, v))
                                : Mix({252, 196, 112}, {244, 150, 150}, Smooth(250, 900, v));
                // The sun sits low over the hills of the right wall.
                const double sun = left ? 1e9 : std::hypot(u - 150, v - 560);
                // On the left wall the distance of 1e9 drives both the disc and its glow to zero.
                c = Mix(c, {254, 230, 150}, 1.0 - Smooth(200, 212, sun));
                c = Mix(c, {252, 214, 140}, 0.35 * (1.0 - Smooth(210, 480, sun)));
                const double far = 280 + 90 * std::sin(u / 260.0) + 50 * std::sin(u / 97.0);
                // The hills come after the sun so that they hide its foot: at u = 150 the far
                // ridge is near 379, while the disc reaches down to 360. The nearer ridge is
                // painted last, over the far one.
                if (v < far)
                    c = {190, 110, 130};
                const double near = 60 + 110 * std::sin(u / 330.0 + 1.3);
                if (v < near)
                    c = Mix({120, 74, 104}, {150, 90, 120}, Smooth(-700, near, v));
                return c;
            },
            [](double x, double z) { return Mix(Bedding(x, z, {240, 210, 168}, 27), {250, 170, 120}, 0.12); },
            {164, 92, 110}, [](double x, double z) { return Mix({150, 96, 122}, {112, 74, 104}, Smooth(0, 3000, x + z)); }};
}

Mood SkyMood()
{
    return {[](bool left, double u, double v) {
                Rgb c = Mix({204, 230, 248}, {112, 172, 232}, Smooth(-700, 1800, v));
                const double clouds = left ? std::max(CloudAt(u, v, -420, 900, 170), CloudAt(u, v, 520, 300, 120))
                                           : std::max(CloudAt(u, v, -300, 420, 150), CloudAt(u, v, 560, 1150, 190));
                c = Mix(c, {244, 246, 250}, clouds);
                return c;
            },
            [](double x, double z) { return Mix(Bedding(x, z, {236, 226, 200}, 28), {190, 220, 246}, 0.15); },
            {120, 170, 226}, [](double x, double z) {
                // Taking fabs first keeps both remainders positive and mirrors the pattern about
                // zero. A cloud of size 240 at (450, 350) fits wholly inside its 900 x 700 tile,
                // so no puff is cut at a tile edge.
                const double puff = CloudAt(std::fmod(std::fabs(x - z), 900), std::fmod(std::fabs(x + z), 700), 450, 350, 240);
                return Mix({176, 210, 240}, {240, 244, 250}, puff * 0.9);
            }};
}

Rgb ColourAt(const Mood& mood, double sx, double sy)
{
    const SurfacePoint p = SurfaceAt(sx, sy);
    switch (p.surface) {
    case CageSurface::LeftWall:
        return WallLight(mood.wall(true, p.u, p.v), true, p.u, p.v);
    case CageSurface::RightWall:
        return WallLight(mood.wall(false, p.u, p.v), false, p.u, p.v);
    case CageSurface::Floor:
        return mood.floor(p.u, p.v);
    case CageSurface::BaseLeft:
    case CageSurface::BaseRight: {
        const bool left = p.surface == CageSurface::BaseLeft;
        // Height on the base as a fraction, 0 at -840 and 1 at -700. Above 0.86, roughly the top
        // 20 units, it becomes a lighter lip.
        const double t = (p.v - kBaseBottom) / (kFloorY - kBaseBottom);
        Rgb c = Shade(mood.base, (left ? 0.98 : 0.86) * (0.85 + 0.2 * t));
        return t > 0.86 ? Shade(c, 1.15) : c;
    }
    case CageSurface::Outside: {
        // A soft shadow of the cage on what it stands on.
        const double dx = std::max(std::fabs(p.u) - kCageHalf, 0.0), dz = std::max(std::fabs(p.v) - kCageHalf, 0.0);
        // The distance is zero under the cage and grows outside its square footprint, so the
        // shadow fades evenly from 0.78 to full light over 260 units, with rounded corners.
        return Shade(mood.outside(p.u, p.v), 0.78 + 0.22 * Smooth(0, 260, std::hypot(dx, dz)));
    }
    }
    return {};
}

RgbPicture Paint(const Mood& mood)
{
    RgbPicture picture(kCageWidth, kCageHeight);
    for (int y = 0; y < kCageHeight; ++y)
        for (int x = 0; x < kCageWidth; ++x) {
            double r = 0, g = 0, b = 0;
            for (int s = 0; s < 4; ++s) {
                // The four samples sit at the centres of the pixel's quarters: s = 0 to 3 gives
                // offsets (0.25, 0.25), (0.75, 0.25), (0.25, 0.75) and (0.75, 0.75).
                const Rgb c = ColourAt(mood, x + 0.25 + 0.5 * (s % 2), y + 0.25 + 0.5 * (s / 2));
                r += c.r, g += c.g, b += c.b;
            }
            // Adding 0.5 rounds to nearest. Four samples of 255 give 255.5, which still truncates
            // to 255, so the cast cannot overflow.
            picture.At(x, y) = Opaque({static_cast<uint8_t>(r / 4 + 0.5), static_cast<uint8_t>(g / 4 + 0.5),
                                       static_cast<uint8_t>(b / 4 + 0.5)});
        }
    return picture;
}

}  // namespace

std::vector<CageBackground> PaintCageBackgrounds()
{
    std::vector<CageBackground> backgrounds;
    // The names become file names in build_pictures, so each must match what the room asks for.
    const std::pair<const char*, Mood> moods[] = {{"b", BlueMood()},    {"y", YellowMood()},   {"p", PinkMood()},
                                                  {"desk", DeskMood()}, {"room", RoomMood()},  {"mori", ForestMood()},
                                                  {"yuhi", SunsetMood()}, {"sora", SkyMood()}};
    for (const auto& [name, mood] : moods)
        backgrounds.push_back({name, Paint(mood)});
    return backgrounds;
}
