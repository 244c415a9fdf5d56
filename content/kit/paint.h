#pragma once

// Small deterministic painting helpers for textures and pictures: colour
// mixing, soft-edged shapes (4 x 4 samples a pixel), gradients and value noise
// with fixed seeds. No text.
//
//   RgbPicture picture(470, 476);
//   Painter paint(picture);
//   paint.VerticalGradient(0, 476, {120, 170, 230}, {250, 220, 200});
//   paint.Ellipse(235, 300, 80, 40, {240, 200, 90});
//   paint.Noise(SoftNoise(7, 24.0), 0.06);

#include <cstdint>
#include <functional>
#include <vector>

#include "content/kit/bmp_writer.h"

// a + (b - a) t per channel, t in 0..1.
Rgb Mix(Rgb a, Rgb b, double t);
// Every channel times factor (clamped to 0..255).
Rgb Shade(Rgb colour, double factor);
// A colour that no texture loader takes for its transparent key: channels that
// are all 248 or more come down to 247.
Rgb Opaque(Rgb colour);

// Smooth value noise in 0..1, the same for the same seed and point.
class SoftNoise {
public:
    SoftNoise(uint32_t seed, double cellSize, int octaves = 3);
    double At(double x, double y) const;

private:
    double Lattice(int x, int y, int octave) const;

    uint32_t m_seed;
    double m_cellSize;
    int m_octaves;
};

struct Point2 {
    double x = 0.0;
    double y = 0.0;
};

class Painter {
public:
    explicit Painter(RgbPicture& picture) : m_picture(picture) {}

    // Shapes blend `colour` over what is there by their pixel coverage times alpha.
    void Rect(double x0, double y0, double x1, double y1, Rgb colour, double alpha = 1.0);
    void RoundedRect(double x0, double y0, double x1, double y1, double radius, Rgb colour, double alpha = 1.0);
    void Ellipse(double cx, double cy, double rx, double ry, Rgb colour, double alpha = 1.0);
    // A closed polygon, even-odd filled.
    void Polygon(const std::vector<Point2>& points, Rgb colour, double alpha = 1.0);
    // A stroke with round ends.
    void Line(Point2 a, Point2 b, double width, Rgb colour, double alpha = 1.0);
    // Any shape given by an inside test over the box (x0, y0)..(x1, y1).
    void Shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
               Rgb colour, double alpha = 1.0);

    // Rows y0..y1-1 from top to bottom colour (every column).
    void VerticalGradient(int y0, int y1, Rgb top, Rgb bottom);
    // A glow: colour blended by alpha, fading to nothing at radius.
    void Glow(double cx, double cy, double radius, Rgb colour, double alpha);
    // Brightens and darkens every pixel by up to `amount` (0..1) with the noise.
    void Noise(const SoftNoise& noise, double amount);
    void Noise(const SoftNoise& noise, double amount, int x0, int y0, int x1, int y1);

    RgbPicture& Picture() { return m_picture; }

private:
    void Blend(int x, int y, Rgb colour, double alpha);

    RgbPicture& m_picture;
};
