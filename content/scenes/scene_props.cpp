/*
 * Paints the props of the scenes, from nest, baby and broom to the snacks, straight into the
 * Painter's picture out of ellipses, lines, polygons and inside-tests. Later calls cover earlier
 * ones, so the order inside a prop is part of its look: shadow and dark outline first, then the
 * body, then highlights. Sizes mostly follow from the arguments, so a prop scales with them.
 * Random-looking parts come from Scatter with a given seed, which makes a repeated run paint the
 * same picture; the snacks are described in a turned frame of their own through LocalShape.
 */
#include "content/scenes/scene_props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "content/kit/geometry.h"

namespace {

// A small fixed-seed sequence for scattering flakes and seeds.
class Scatter {
public:
    // The product wraps modulo 2^32, which sets neighbouring seeds far apart; seed 0 gives state
    // 1.
    explicit Scatter(uint32_t seed) : m_state(seed * 2654435761U + 1U) {}
    // Uniform in [lo, hi).
    double Next(double lo, double hi)
    {
        // The unsigned wrap-around is part of the sequence. Every call advances it, so adding,
        // removing or reordering a call changes all the values that follow.
        m_state = m_state * 1664525U + 1013904223U;
        // Drops the low 8 bits, the least random ones in a generator of this kind, and divides the
        // other 24 by 2^24. The fraction stays below 1, so `hi` itself is not meant to come up.
        return lo + (hi - lo) * ((m_state >> 8) / double(1U << 24));
    }

private:
    uint32_t m_state;
};

// A shape drawn in its own frame: u to the right, v downwards, both in units of
// `unit` pixels, turned by `tilt` radians about (cx, cy).
void LocalShape(Painter& paint, double cx, double cy, double unit, double tilt,
                const std::function<bool(double u, double v)>& inside, Rgb colour, double alpha = 1.0)
{
    // The box has to hold the shape at any tilt, and anything beyond 1.6 units is cut off. The
    // carrot's middle leaf reaches furthest up, to about 1.39 units from the centre.
    const double c = std::cos(tilt), s = std::sin(tilt), reach = 1.6 * unit;
    paint.Shape(cx - reach, cy - reach, cx + reach, cy + reach,
                [&](double x, double y) {
                    // Turns the picture point back into the shape's frame instead of turning the
                    // shape. With a tilt of a quarter turn, the point one unit to the right gives
                    // u = 0, v = -1, the shape's top, so a positive tilt turns clockwise on
                    // screen.
                    const double dx = (x - cx) / unit, dy = (y - cy) / unit;
                    return inside(c * dx + s * dy, -s * dx + c * dy);
                },
                colour, alpha);
}

// Points on the edge count as inside. Both radii must be above zero, since they are divisors.
bool InEllipse(double u, double v, double cu, double cv, double ru, double rv)
{
    const double a = (u - cu) / ru, b = (v - cv) / rv;
    return a * a + b * b <= 1.0;
}

}  // namespace

void PaintCardEdge(Painter& paint)
{
    const double w = paint.Picture().Width(), h = paint.Picture().Height();
    constexpr double kBorder = 6.0, kRadius = 16.0;
    const auto outsideRounded = [&](double inset) {
        return [=](double x, double y) {
            // The radius shrinks as the inset grows, so inset + r is 22 for every ring and the
            // corner arcs share their centres, keeping the bands even round the bend.
            const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset, r = kRadius - (inset - kBorder);
            if (x < x0 || x >= x1 || y < y0 || y >= y1)
                return true;
            // How far the point lies past the corner centres, 0 along the straight sides. At (10,
            // 10) with inset 6 both are 12, and 144 + 144 is more than 16 * 16, so the point is
            // outside.
            const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
            const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
            return dx * dx + dy * dy > r * r;
        };
    };
    // Runs from the innermost ring outwards. Each ring fills everything outside its own outline,
    // so in the reverse order the cream one would cover the two darker bands. With inset 0 only
    // the corners are left to fill.
    paint.Shape(0, 0, w, h, outsideRounded(kBorder + 1.5), {120, 90, 70}, 0.18);
    paint.Shape(0, 0, w, h, outsideRounded(kBorder), {252, 243, 228});
    paint.Shape(0, 0, w, h, outsideRounded(2.0), {238, 218, 196});
    paint.Shape(0, 0, w, h, outsideRounded(0.0), {226, 200, 176});
}

void PaintGroundShadow(Painter& paint, double cx, double cy, double width)
{
    // Two faint ellipses make a soft edge: where they overlap the cover is 1 - 0.90 * 0.86, about
    // 0.23, and outside the smaller one it is 0.10.
    paint.Ellipse(cx, cy, width * 0.55, width * 0.13, {80, 60, 50}, 0.10);
    paint.Ellipse(cx, cy, width * 0.45, width * 0.09, {80, 60, 50}, 0.14);
}

void PaintNest(Painter& paint, double cx, double cy, double width)
{
    const double rx = width / 2.0, ry = width / 4.6;
    paint.Ellipse(cx, cy + ry * 0.25, rx * 1.04, ry * 1.1, {120, 80, 50}, 0.16);
    paint.Ellipse(cx, cy, rx, ry, {222, 186, 120});
    paint.Ellipse(cx, cy - ry * 0.12, rx * 0.74, ry * 0.62, {196, 150, 92});
    paint.Ellipse(cx, cy - ry * 0.05, rx * 0.66, ry * 0.5, {214, 172, 112});
    // Shavings round the rim, lighter at the front.
    Scatter scatter(17);
    for (int i = 0; i < 70; ++i) {
        const double a = scatter.Next(0.0, 2.0 * kPi);
        const double r = scatter.Next(0.72, 1.0);
        const double x = cx + rx * r * std::cos(a), y = cy + ry * r * std::sin(a);
        // `turn` follows the rim, a quarter turn from the spoke at `a`, give or take half a
        // radian. The 0.6 in the line below flattens the shavings to suit the nest's slanted view.
        const double len = scatter.Next(5.0, 10.0), turn = a + kPi / 2.0 + scatter.Next(-0.5, 0.5);
        const Rgb colour = scatter.Next(0, 1) < 0.5 ? Rgb{244, 216, 158} : Rgb{190, 142, 84};
        paint.Line({x - len / 2 * std::cos(turn), y - len / 2 * std::sin(turn) * 0.6},
                   {x + len / 2 * std::cos(turn), y + len / 2 * std::sin(turn) * 0.6}, 2.0, colour, 0.85);
    }
}

void PaintBaby(Painter& paint, double cx, double cy, double size, bool facingLeft)
{
    // Every sideways offset is multiplied by f, which mirrors the baby about cx, the middle of its
    // body and not of the whole figure.
    const double f = facingLeft ? -1.0 : 1.0;
    const Rgb skin{247, 182, 180}, edge{226, 146, 150}, light{253, 214, 208};
    const double hx = cx + f * size * 0.55, hy = cy - size * 0.05;
    // Both dark outlines go down before either skin ellipse; outlining body and head one after the
    // other would leave a dark line across the neck.
    paint.Ellipse(cx, cy + size * 0.06, size * 0.78, size * 0.5, edge);
    paint.Ellipse(hx, hy, size * 0.46, size * 0.42, edge);
    paint.Ellipse(cx, cy + size * 0.04, size * 0.72, size * 0.44, skin);
    paint.Ellipse(hx, hy, size * 0.41, size * 0.37, skin);
    paint.Ellipse(cx - f * size * 0.05, cy - size * 0.14, size * 0.45, size * 0.18, light, 0.8);
    paint.Ellipse(hx - f * size * 0.1, hy - size * 0.3, size * 0.13, size * 0.1, edge);  // ear
    paint.Line({hx + f * size * 0.06, hy - size * 0.04}, {hx + f * size * 0.2, hy - size * 0.02}, size * 0.07,
               {170, 100, 110});  // closed eye
    paint.Ellipse(hx + f * size * 0.4, hy + size * 0.04, size * 0.07, size * 0.06, {222, 110, 128});  // nose
}

void PaintGrowthChart(Painter& paint, double cx, double top, double bottom, double earlierY, double markY)
{
    constexpr double kHalf = 13.0;
    paint.RoundedRect(cx - kHalf + 2, top + 3, cx + kHalf + 2, bottom + 3, 5, {110, 70, 40}, 0.18);
    paint.RoundedRect(cx - kHalf, top, cx + kHalf, bottom, 5, {232, 192, 132});
    paint.RoundedRect(cx - kHalf, top, cx - kHalf + 5, bottom, 3, {246, 214, 160}, 0.8);
    paint.Noise(SoftNoise(5, 6.0, 2), 0.05, static_cast<int>(cx - kHalf), static_cast<int>(top),
                static_cast<int>(cx + kHalf), static_cast<int>(bottom));
    int n = 0;
    // Ticks climb from the bottom in steps of 9, and every fifth is long, starting with the
    // lowest. With bottom 214 and top 40 the long ones are at 206, 161, 116 and 71. They share
    // their right end, so the longer ones grow to the left.
    for (double y = bottom - 8; y > top + 6; y -= 9.0, ++n) {
        const double length = n % 5 == 0 ? 14.0 : 8.0;
        paint.Line({cx + kHalf - length, y}, {cx + kHalf - 2, y}, n % 5 == 0 ? 2.2 : 1.5, {140, 92, 54});
    }
    paint.Line({cx - kHalf + 3, earlierY}, {cx + kHalf + 10, earlierY}, 3.0, {140, 180, 230}, 0.85);
    // The ribbon marking today's height.
    paint.Polygon({{cx + kHalf - 3, markY - 7}, {cx + kHalf + 22, markY - 3}, {cx + kHalf + 16, markY},
                   {cx + kHalf + 22, markY + 3}, {cx + kHalf - 3, markY + 7}},
                  {236, 96, 112});
    paint.Ellipse(cx + kHalf - 2, markY, 4.5, 4.5, {250, 170, 176});
}

void PaintBubble(Painter& paint, double cx, double cy, double radius)
{
    paint.Ellipse(cx, cy, radius, radius, {214, 236, 255}, 0.28);
    paint.Shape(cx - radius, cy - radius, cx + radius, cy + radius,
                [&](double x, double y) {
                    const double d = std::hypot(x - cx, y - cy);
                    // The rim is 12% of the radius but at least 1.2 pixels, so bubbles below a
                    // radius of 10 keep a visible outline.
                    return d <= radius && d >= radius - std::max(1.2, radius * 0.12);
                },
                {255, 255, 255}, 0.75);
    paint.Ellipse(cx - radius * 0.38, cy - radius * 0.4, radius * 0.24, radius * 0.16, {255, 255, 255}, 0.9);
    paint.Shape(cx - radius, cy - radius, cx + radius, cy + radius,
                [&](double x, double y) {
                    const double d = std::hypot(x - cx, y - cy);
                    // Cuts a thin ring down to its lower right part, opposite the bright spot at
                    // the upper left.
                    return d <= radius * 0.78 && d >= radius * 0.66 && x > cx + radius * 0.15 && y > cy + radius * 0.15;
                },
                {200, 170, 255}, 0.45);
}

void PaintBroom(Painter& paint, Point2 top, Point2 foot)
{
    // (ux, uy) points down the handle and (nx, ny) across it, so the broom can lean. The two ends
    // must differ, since the length is a divisor, and lie more than 46 apart for the handle to
    // have any length above the neck.
    const double dx = foot.x - top.x, dy = foot.y - top.y, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    const Point2 neck{foot.x - ux * 46, foot.y - uy * 46};
    paint.Line({top.x + 3, top.y + 3}, {neck.x + 3, neck.y + 3}, 6, {80, 50, 30}, 0.15);
    paint.Line(top, neck, 6, {176, 112, 64});
    paint.Line({top.x + nx * 1.2, top.y + ny * 1.2}, {neck.x + nx * 1.2, neck.y + ny * 1.2}, 1.8, {214, 160, 104});
    // Bristles fan out from the binding to the floor.
    const auto at = [&](double along, double side) { return Point2{neck.x + ux * along + nx * side, neck.y + uy * along + ny * side}; };
    // The fan's corners go 48 past the neck and its middle 50, so the bristles end slightly beyond
    // `foot`, which is 46 from it.
    paint.Polygon({at(4, -8), at(4, 8), at(48, 22), at(50, 0), at(48, -22)}, {232, 194, 104});
    for (double s = -18; s <= 18; s += 6)
        paint.Line(at(10, s * 0.35), at(47, s), 1.4, {196, 150, 70}, 0.8);
    // The binding comes last to hide where handle and bristles join. It does not turn with the
    // handle, so it suits a broom that stands nearly upright.
    paint.RoundedRect(neck.x - 9, neck.y - 3, neck.x + 9, neck.y + 8, 3, {216, 88, 96});
}

void PaintBeddingHeap(Painter& paint, double cx, double base, double width, unsigned seed)
{
    Scatter scatter(seed);
    const double half = width / 2.0, h = width * 0.42;
    paint.Ellipse(cx, base, half * 1.05, h * 0.25, {120, 90, 60}, 0.14);
    // A mound of loose curls, the back ones first so the front ones lie over them.
    struct Curl {
        double x, y, r, turn;
        Rgb colour;
    };
    std::vector<Curl> curls;
    const Rgb tones[] = {{252, 244, 224}, {244, 230, 200}, {236, 216, 178}, {255, 250, 236}};
    for (int i = 0; i < static_cast<int>(width * 1.6); ++i) {
        const double u = scatter.Next(-1.0, 1.0);
        // The heap's outline is a parabola, h high in the middle and 0 at both ends. With base 216
        // and width 116 the top is near 167 at u = 0 and near 179 at u = 0.5.
        const double top = base - h * (1.0 - u * u), y = scatter.Next(top, base);
        // A braced list is evaluated from left to right, so the draws happen in a fixed order; the
        // same call with plain function arguments would not promise that. The 3.999 keeps the tone
        // index within 0 to 3.
        curls.push_back({cx + u * half, y, scatter.Next(2.5, 5.0), scatter.Next(0.0, 2.0 * kPi),
                         tones[static_cast<int>(scatter.Next(0.0, 3.999))]});
    }
    std::sort(curls.begin(), curls.end(), [](const Curl& a, const Curl& b) { return a.y < b.y; });
    for (const Curl& c : curls) {
        // A shaving curled into an open ring, with a darker edge.
        const auto ring = [&](double inner, double outer) {
            return [=](double x, double y) {
                // Stretching dy by 1.4 makes the ring flatter than it is wide, as if seen from a
                // slant.
                const double dx = x - c.x, dy = (y - c.y) * 1.4, d = std::hypot(dx, dy);
                const double a = std::atan2(dy, dx) - c.turn;
                // Leaves a gap of about 45 degrees to either side of the curl's own direction.
                return d >= inner && d <= outer && std::cos(a) < 0.7;
            };
        };
        // The dark ring is wider on both its inner and outer side, so a thin edge stays visible
        // round the lighter one. Its box grows by 1 to hold the extra 0.8.
        paint.Shape(c.x - c.r - 1, c.y - c.r - 1, c.x + c.r + 1, c.y + c.r + 1, ring(c.r * 0.35, c.r + 0.8),
                    Shade(c.colour, 0.82));
        paint.Shape(c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r, ring(c.r * 0.5, c.r), c.colour);
    }
}

void PaintDesktopWindow(Painter& paint, double x0, double y0, double x1, double y1)
{
    const double w = x1 - x0, h = y1 - y0;
    paint.Glow((x0 + x1) / 2, (y0 + y1) / 2, w * 0.95, {255, 246, 200}, 0.55);
    paint.RoundedRect(x0 + 2, y0 + 3, x1 + 2, y1 + 3, 4, {60, 60, 90}, 0.2);
    paint.RoundedRect(x0, y0, x1, y1, 4, {244, 244, 248});
    paint.RoundedRect(x0, y0, x1, y0 + h * 0.2, 4, {116, 152, 222});
    // Squares off the lower corners of the title bar, which RoundedRect rounds along with the
    // upper ones.
    paint.Rect(x0, y0 + h * 0.12, x1, y0 + h * 0.2, {116, 152, 222});
    for (int i = 0; i < 3; ++i)
        paint.Ellipse(x1 - h * 0.1 - i * h * 0.13, y0 + h * 0.1, h * 0.04, h * 0.04, {236, 240, 255});
    // The desktop inside: a blue sky and a green hill.
    const double ix0 = x0 + 3, iy0 = y0 + h * 0.2 + 1, ix1 = x1 - 3, iy1 = y1 - 3;
    paint.Shape(ix0, iy0, ix1, iy1, [&](double x, double y) { return x >= ix0 && x < ix1 && y >= iy0 && y < iy1; },
                {150, 200, 250});
    paint.Shape(ix0, iy0, ix1, iy1,
                [&](double x, double y) {
                    // The hill takes up 35% of the inner height at the left, up to 47% in the
                    // middle and about 37% at the right.
                    return x >= ix0 && x < ix1 && y < iy1 &&
                           y > iy1 - (iy1 - iy0) * (0.35 + 0.12 * std::sin((x - ix0) / (ix1 - ix0) * 3.0));
                },
                {150, 214, 130});
    paint.Rect(ix0 + 3, iy0 + 3, ix0 + 3 + w * 0.09, iy0 + 3 + w * 0.08, {250, 220, 120});
    paint.Rect(ix0 + 3, iy0 + 5 + w * 0.09, ix0 + 3 + w * 0.09, iy0 + 5 + w * 0.17, {250, 160, 170});
}

void PaintPath(Painter& paint, Point2 near, double nearWidth, Point2 far, double farWidth)
{
    // A gentle S between the two ends.
    const auto centre = [&](double t) {
        // The sideways swing is 0 at both ends, by the sine at t = 0 and by (1 - t) at t = 1, so
        // the path meets `near` and `far` exactly. It bends right first and changes side at t =
        // 0.625.
        const double x = near.x + (far.x - near.x) * t + 38.0 * std::sin(t * kPi * 1.6) * (1.0 - t);
        return Point2{x, near.y + (far.y - near.y) * t};
    };
    constexpr int kSteps = 40;
    std::vector<Point2> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const Point2 c = centre(t);
        // The square root narrows the path quickly near the viewer: from 86 to 12 wide, it is
        // already down to 49 at t = 0.25.
        const double half = (nearWidth + (farWidth - nearWidth) * std::sqrt(t)) / 2.0;
        left.push_back({c.x - half, c.y});
        right.push_back({c.x + half, c.y});
    }
    std::vector<Point2> outline(left.begin(), left.end());
    // The right side is added backwards so that the outline runs up one side and down the other;
    // added forwards, it would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    paint.Polygon(outline, {214, 186, 140});
    // Moves both sides 3 inwards in place, leaving the first polygon as a border. The path must be
    // wider than 6 throughout, or the sides would swap over.
    for (Point2& p : left)
        p.x += 3.0;
    for (Point2& p : right)
        p.x -= 3.0;
    std::vector<Point2> inner(left.begin(), left.end());
    inner.insert(inner.end(), right.rbegin(), right.rend());
    paint.Polygon(inner, {238, 218, 176});
}

// The silhouettes take a `grow` amount, so one test paints both the wider dark outline and the
// body over it; the cucumber does the same with plain discs. Details follow on top, and a value
// without a case paints nothing.
void PaintSnack(Painter& paint, Snack snack, double cx, double cy, double size, double tilt)
{
    const double unit = size / 2.0;  // local units: the snack spans about -1..1
    const auto shape = [&](const std::function<bool(double, double)>& inside, Rgb colour, double alpha = 1.0) {
        LocalShape(paint, cx, cy, unit, tilt, inside, colour, alpha);
    };
    switch (snack) {
    case Snack::SunflowerSeed: {
        // A teardrop, pointed at the top, striped along its length.
        const auto seed = [](double grow) {
            return [grow](double u, double v) {
                const double t = (v + 1.0) / 2.0;  // 0 at the point, 1 at the round end
                if (t < 0.0 || t > 1.0)
                    return false;
                // The half-width is 0 at the point, about 0.55 halfway and about 0.28 at the lower
                // end. `grow` widens the seed only sideways, so the dark edge shows along its
                // flanks.
                const double half = (0.55 + grow) * std::sqrt(std::max(0.0, std::sin(kPi * std::min(t, 0.999) * 0.92)));
                return std::fabs(u) <= half;
            };
        };
        shape(seed(0.08), {48, 44, 52});
        shape(seed(0.0), {78, 76, 86});
        // The stripes draw together towards the point: the outer ones aim for 0.112 from the axis
        // at v = -1 and 0.28 at v = 1.
        for (double s : {-0.28, 0.0, 0.28})
            shape([s](double u, double v) { return v > -0.7 && v < 0.8 && std::fabs(u - s * (0.4 + 0.6 * (v + 1) / 2)) < 0.07; },
                  {232, 230, 220}, 0.9);
        shape([](double u, double v) { return InEllipse(u, v, -0.2, 0.3, 0.12, 0.35); }, {255, 255, 255}, 0.35);
        break;
    }
    case Snack::Cucumber: {
        shape([](double u, double v) { return InEllipse(u, v, 0, 0, 1.0, 1.0); }, {62, 128, 58});
        shape([](double u, double v) { return InEllipse(u, v, 0, 0, 0.86, 0.86); }, {176, 218, 138});
        shape([](double u, double v) { return InEllipse(u, v, 0, 0, 0.5, 0.5); }, {214, 238, 176});
        for (int i = 0; i < 6; ++i) {
            // Six seeds a sixth of a turn apart, 0.3 from the centre, so they stay within the pale
            // core of radius 0.5.
            const double a = i * kPi / 3.0 + 0.3;
            shape([a](double u, double v) { return InEllipse(u, v, 0.3 * std::cos(a), 0.3 * std::sin(a), 0.09, 0.09); },
                  {248, 250, 226});
        }
        shape([](double u, double v) { return InEllipse(u, v, -0.35, -0.45, 0.22, 0.12); }, {255, 255, 255}, 0.4);
        break;
    }
    case Snack::Peanut: {
        const auto pod = [](double grow) {
            return [grow](double u, double v) {
                // Two lobes and a middle ellipse joined; the middle one sets the waist at 0.4,
                // where the lobes alone would be narrower.
                return InEllipse(u, v, 0, -0.45, 0.5 + grow, 0.55 + grow) || InEllipse(u, v, 0, 0.45, 0.56 + grow, 0.6 + grow) ||
                       InEllipse(u, v, 0, 0, 0.4 + grow, 0.4 + grow);
            };
        };
        shape(pod(0.07), {170, 120, 70});
        shape(pod(0.0), {226, 186, 128});
        // The shell's net of little dimples.
        for (int i = -3; i <= 3; ++i)
            for (int j = -1; j <= 1; ++j) {
                // Odd rows shift by half a step. The test against 0 also holds for negative i,
                // where -3 % 2 is -1.
                const double pu = j * 0.28 + (i % 2 == 0 ? 0.0 : 0.14), pv = i * 0.28;
                // Tests the dimple's centre against a pod shrunk by 0.12, which keeps dimples
                // clear of the edge. The one for i = 3, j = 1 at (0.42, 0.84) falls outside and is
                // left out.
                if (pod(-0.12)(pu, pv))
                    shape([pu, pv](double u, double v) { return InEllipse(u, v, pu, pv, 0.07, 0.06); }, {196, 150, 96});
            }
        shape([](double u, double v) { return InEllipse(u, v, -0.22, -0.6, 0.12, 0.2); }, {255, 240, 210}, 0.6);
        break;
    }
    case Snack::Carrot: {
        const auto root = [](double grow) {
            return [grow](double u, double v) {
                const double t = (v + 0.55) / 1.55;  // 0 at the crown, 1 at the tip
                // Tapers from a half-width of 0.54 at the crown to 0.04 at the tip, a blunt end.
                // The slightly negative lower limit lifts the crown over the roots of the leaves.
                return t >= -0.06 && t <= 1.0 && std::fabs(u) <= (0.5 + grow) * (1.0 - t) + 0.04 + grow;
            };
        };
        // The leaves fan out from the crown at v = -0.55 and come before the root, which then
        // covers their lower ends.
        for (double a : {-0.55, 0.0, 0.55})
            shape([a](double u, double v) {
                const double c = std::cos(a), s = std::sin(a);
                const double x = c * u + s * (v + 0.55), y = -s * u + c * (v + 0.55);
                return InEllipse(x, y, 0, -0.42, 0.14, 0.42);
            },
                  {90, 170, 70});
        shape(root(0.06), {204, 98, 34});
        shape(root(0.0), {244, 146, 52});
        for (double l : {-0.2, 0.15, 0.45})
            shape([l](double u, double v) { return std::fabs(v - l) < 0.045 && u > -0.4 * (1 - (l + 0.55) / 1.55) && u < 0.05; },
                  {206, 108, 36});
        shape([](double u, double v) { return InEllipse(u, v, -0.22, -0.2, 0.08, 0.3); }, {255, 210, 150}, 0.6);
        break;
    }
    case Snack::Strawberry: {
        const auto berry = [](double grow) {
            return [grow](double u, double v) {
                // A rounded heart, wide at the top and pointed below.
                const double t = (v + 0.7) / 1.7;
                // Above t = 0 a flat ellipse closes the top of the berry; below the tip the same
                // ellipse test fails, so nothing is painted there.
                if (t < 0.0 || t > 1.0)
                    return InEllipse(u, v, 0, -0.62, 0.7 + grow, 0.22 + grow);
                // The half-width goes from 0.92 at t = 0 through about 0.63 halfway to 0 at the
                // tip.
                const double half = (0.82 + grow) * std::sin(kPi * (0.5 + 0.5 * t)) + 0.1 * (1.0 - t);
                return std::fabs(u) <= half;
            };
        };
        shape(berry(0.07), {186, 40, 58});
        shape(berry(0.0), {236, 66, 78});
        for (int i = 0; i < 12; ++i) {
            // Three rows of four, the row from the whole-number division i / 4. The rows narrow
            // with the berry: the outer seeds are 0.51 from the axis in the top row and about 0.30
            // in the lowest.
            const double pv = -0.45 + (i / 4) * 0.38, pu = ((i % 4) - 1.5) * 0.34 * (1.0 - (pv + 0.45) * 0.55);
            shape([pu, pv](double u, double v) { return InEllipse(u, v, pu, pv, 0.05, 0.08); }, {255, 226, 120});
        }
        for (int i = 0; i < 5; ++i) {
            // The five leaves spread from the top at v = -0.72, the middle one straight up and the
            // others half a radian apart. Unlike the carrot's, they are painted after the body and
            // lie over it.
            const double a = -kPi / 2 + (i - 2) * 0.5;
            shape([a](double u, double v) {
                const double x = u - 0.3 * std::cos(a + kPi / 2) * 0, y = v + 0.72;
                const double c = std::cos(a), s = std::sin(a);
                return InEllipse(c * x + s * y, -s * x + c * y, 0.28, 0, 0.3, 0.11);
            },
                  {80, 160, 70});
        }
        shape([](double u, double v) { return InEllipse(u, v, -0.38, -0.25, 0.12, 0.22); }, {255, 200, 200}, 0.6);
        break;
    }
    }
}
