/*
 * Draws small decorative figures by giving a Painter either a point test with a bounding box, or
 * polygons and ellipses. Proportions are fixed fractions of the size passed in, so a figure scales
 * as a whole. Pixel y grows downwards, which is why upward points use negative y offsets or an
 * angle of -pi / 2. Where a figure has layers, the call order puts glows and petals down first.
 */
#include "content/kit/motifs.h"

#include <cmath>
#include <vector>

#include "content/kit/geometry.h"

void PaintHeart(Painter& paint, double cx, double cy, double size, Rgb colour, double alpha)
{
    const double s = size / 2.3;  // the curve spans about 2.3 units across
    paint.Shape(cx - size, cy - size, cx + size, cy + size,
                [&](double x, double y) {
                    // Flips y so the lobes point up, and shifts the curve slightly against the
                    // centre.
                    const double u = (x - cx) / s, v = -(y - cy) / s + 0.15;
                    const double a = u * u + v * v - 1.0;
                    // Inside the curve the expression is negative. At the centre u = 0 and v =
                    // 0.15, so a is about -0.98 and its cube about -0.93.
                    return a * a * a - u * u * v * v * v <= 0.0;
                },
                colour, alpha);
}

void PaintStar(Painter& paint, double cx, double cy, double radius, Rgb colour, double alpha)
{
    paint.Glow(cx, cy, radius * 2.4, colour, 0.35 * alpha);
    std::vector<Point2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, start straight up and alternate between tip and notch:
        // radius 10 gives 10 and 4.5.
        const double angle = -kPi / 2.0 + i * kPi / 5.0;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    paint.Polygon(points, colour, alpha);
}

void PaintTwinkle(Painter& paint, double cx, double cy, double size, Rgb colour, double alpha)
{
    paint.Glow(cx, cy, size * 1.2, colour, 0.4 * alpha);
    // Places the notches at (w, w) on the diagonals; for size 10 they sit 2.2 pixels out on both
    // axes, giving slender points.
    const double w = size * 0.22;
    paint.Polygon({{cx, cy - size}, {cx + w, cy - w}, {cx + size, cy}, {cx + w, cy + w}, {cx, cy + size},
                   {cx - w, cy + w}, {cx - size, cy}, {cx - w, cy - w}},
                  colour, alpha);
}

void PaintCloud(Painter& paint, double cx, double cy, double width, Rgb colour, double alpha)
{
    const double s = width / 4.0;
    // Each row is an x offset, a y offset and a radius in units of s. The puffs reach from -2.05
    // to 2.2 across and up to -1.9, so changing them may mean widening the box below.
    const double puffs[][3] = {{0, -0.9, 1.0}, {-1.05, -0.45, 0.72}, {1.05, -0.5, 0.8}, {-1.6, -0.1, 0.45}, {1.7, -0.15, 0.5}};
    paint.Shape(cx - 2.3 * s, cy - 2.0 * s, cx + 2.3 * s, cy,
                [&](double x, double y) {
                    // Cuts the puffs off at cy; the middle one would otherwise hang 0.1 s below
                    // it.
                    if (y > cy)
                        return false;
                    for (const auto& p : puffs)
                        if (std::hypot(x - (cx + p[0] * s), y - (cy + p[1] * s)) <= p[2] * s)
                            return true;
                    // A low slab fills the gaps between the puffs along the base.
                    return std::fabs(x - cx) < 1.7 * s && y > cy - 0.5 * s;
                },
                colour, alpha);
}

void PaintFlower(Painter& paint, double cx, double cy, double size, Rgb petal, Rgb heart, int petals)
{
    // Petals start at the top. Their centres lie at 0.62 of size with radius 0.5, so tips reach
    // 1.12 of size, and the heart painted afterwards covers their inner ends. With petals = 0 only
    // the heart is drawn.
    for (int i = 0; i < petals; ++i) {
        const double angle = -kPi / 2.0 + 2.0 * kPi * i / petals;
        paint.Ellipse(cx + size * 0.62 * std::cos(angle), cy + size * 0.62 * std::sin(angle), size * 0.5, size * 0.5,
                      petal);
    }
    paint.Ellipse(cx, cy, size * 0.38, size * 0.38, heart);
}
