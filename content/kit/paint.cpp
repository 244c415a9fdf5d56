/*
 * Paints straight into a picture's pixels, each call working on what earlier calls left there. The
 * geometric shapes come down to a bounding box and an inside test given to Shape, which turns
 * sample hits into coverage and passes that to Blend; Glow calls Blend with its own falloff.
 * Gradients overwrite their rows and noise rescales the pixels present, so a background gradient
 * has to come before the shapes on it. The noise is computed from seed and position with no stored
 * state, so call order doesn't affect it.
 */
#include "content/kit/paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamping comes before the narrowing cast, so 300 gives 255 and -3.2 gives 0 instead of wrapping.
uint8_t Channel(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// The slope is zero at 0 and 1, so neighbouring noise cells join without a visible crease.
double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

constexpr int kSamples = 4;  // per pixel side

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

Rgb Shade(Rgb colour, double factor) { return {Channel(colour.r * factor), Channel(colour.g * factor), Channel(colour.b * factor)}; }

Rgb Opaque(Rgb colour)
{
    // All three channels must be high: {250, 255, 248} becomes 247 grey, but {255, 255, 247} stays
    // as it is.
    if (colour.r >= 248 && colour.g >= 248 && colour.b >= 248)
        return {247, 247, 247};
    return colour;
}

// At least one octave is kept, because At divides by the summed weights and would compute 0 / 0
// without any.
SoftNoise::SoftNoise(uint32_t seed, double cellSize, int octaves)
    : m_seed(seed), m_cellSize(cellSize), m_octaves(std::max(1, octaves))
{
}

double SoftNoise::Lattice(int x, int y, int octave) const
{
    // The unsigned casts let negative cells wrap in a defined way. Hashing seed and octave first
    // gives each octave its own pattern.
    const uint32_t h = Hash(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U ^
                            Hash(m_seed + static_cast<uint32_t>(octave) * 83492791U));
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double SoftNoise::At(double x, double y) const
{
    // Each octave halves both cell size and weight. Three octaves weigh 1, 0.5 and 0.25, and
    // dividing by their sum, 1.75, keeps the result in 0..1.
    double sum = 0.0, weight = 0.0, amplitude = 1.0, size = m_cellSize;
    for (int octave = 0; octave < m_octaves; ++octave) {
        const double fx = x / size, fy = y / size;
        // floor, not a plain cast: -0.5 must fall in cell -1 with fraction 0.5, where truncation
        // would give cell 0 and fraction -0.5.
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const double tx = SmoothStep(fx - ix), ty = SmoothStep(fy - iy);
        const double top = Lattice(ix, iy, octave) * (1 - tx) + Lattice(ix + 1, iy, octave) * tx;
        const double bottom = Lattice(ix, iy + 1, octave) * (1 - tx) + Lattice(ix + 1, iy + 1, octave) * tx;
        sum += amplitude * (top * (1 - ty) + bottom * ty);
        weight += amplitude;
        amplitude *= 0.5;
        size *= 0.5;
    }
    return sum / weight;
}

void Painter::Blend(int x, int y, Rgb colour, double alpha)
{
    if (x < 0 || y < 0 || x >= m_picture.Width() || y >= m_picture.Height() || alpha <= 0.0)
        return;
    Rgb& pixel = m_picture.At(x, y);
    pixel = Mix(pixel, colour, std::min(alpha, 1.0));
}

void Painter::Shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
                    Rgb colour, double alpha)
{
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(m_picture.Width() - 1, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(m_picture.Height() - 1, static_cast<int>(std::ceil(y1)));
    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of a pixel each way. A rectangle starting at x = 0.5
    // catches two of the four columns in pixel 0, so 8 of 16 hits blend at half alpha. Nothing
    // beyond the box is sampled, so it must enclose the whole shape.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
            if (hits > 0)
                Blend(x, y, colour, alpha * hits / (kSamples * kSamples));
        }
    }
}

void Painter::Rect(double x0, double y0, double x1, double y1, Rgb colour, double alpha)
{
    Shape(x0, y0, x1, y1, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, colour, alpha);
}

void Painter::RoundedRect(double x0, double y0, double x1, double y1, double radius, Rgb colour, double alpha)
{
    Shape(x0, y0, x1, y1,
          [&](double x, double y) {
              if (x < x0 || x >= x1 || y < y0 || y >= y1)
                  return false;
              // Distance to the rectangle inset by the radius, zero beside the straight edges, so
              // only corners are cut. In a 100 x 100 box at the origin with radius 10, (2, 2)
              // gives 64 + 64 > 100 and is outside; (2, 50) gives 64 and is inside.
              const double dx = std::max({x0 + radius - x, 0.0, x - (x1 - radius)});
              const double dy = std::max({y0 + radius - y, 0.0, y - (y1 - radius)});
              return dx * dx + dy * dy <= radius * radius;
          },
          colour, alpha);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry, Rgb colour, double alpha)
{
    Shape(cx - rx, cy - ry, cx + rx, cy + ry,
          [&](double x, double y) {
              const double u = (x - cx) / rx, v = (y - cy) / ry;
              return u * u + v * v <= 1.0;
          },
          colour, alpha);
}

void Painter::Polygon(const std::vector<Point2>& points, Rgb colour, double alpha)
{
    if (points.size() < 3)
        return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Shape(x0, y0, x1, y1,
          [&](double x, double y) {
              bool in = false;
              for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                  const Point2& a = points[i];
                  const Point2& b = points[j];
                  // Counts edges crossed to the right of the sample. The first test skips
                  // horizontal edges, which also keeps the division from meeting zero.
                  if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                      in = !in;
              }
              return in;
          },
          colour, alpha);
}

void Painter::Line(Point2 a, Point2 b, double width, Rgb colour, double alpha)
{
    const double r = width / 2.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The floor keeps the division below defined when both ends coincide; the stroke is then a
    // round dot.
    const double length2 = std::max(dx * dx + dy * dy, 1e-9);
    Shape(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
          [&](double x, double y) {
              const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
              const double ex = a.x + dx * t - x, ey = a.y + dy * t - y;
              return ex * ex + ey * ey <= r * r;
          },
          colour, alpha);
}

void Painter::VerticalGradient(int y0, int y1, Rgb top, Rgb bottom)
{
    const int from = std::max(0, y0), to = std::min(m_picture.Height(), y1);
    for (int y = from; y < to; ++y) {
        // Dividing by one less than the row count makes the last row exactly `bottom`: five rows
        // use 0, 0.25, 0.5, 0.75, 1. The unclipped y0 and y1 keep the colours in place when part
        // of the range lies off the picture.
        const Rgb colour = Mix(top, bottom, y1 - y0 > 1 ? double(y - y0) / (y1 - y0 - 1) : 0.0);
        for (int x = 0; x < m_picture.Width(); ++x)
            m_picture.At(x, y) = colour;
    }
}

void Painter::Glow(double cx, double cy, double radius, Rgb colour, double alpha)
{
    const int left = std::max(0, static_cast<int>(cx - radius)), right = std::min(m_picture.Width() - 1, static_cast<int>(cx + radius));
    const int top = std::max(0, static_cast<int>(cy - radius)), bottom = std::min(m_picture.Height() - 1, static_cast<int>(cy + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            if (d < 1.0)
                Blend(x, y, colour, alpha * SmoothStep(1.0 - d));
        }
    }
}

void Painter::Noise(const SoftNoise& noise, double amount) { Noise(noise, amount, 0, 0, m_picture.Width(), m_picture.Height()); }

void Painter::Noise(const SoftNoise& noise, double amount, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(0, y0); y < std::min(m_picture.Height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(m_picture.Width(), x1); ++x) {
            Rgb& pixel = m_picture.At(x, y);
            // Maps noise from 0..1 to -1..1, so an amount of 0.06 scales by 0.94 to 1.06. Black
            // pixels stay black.
            pixel = Shade(pixel, 1.0 + amount * (2.0 * noise.At(x, y) - 1.0));
        }
    }
}
