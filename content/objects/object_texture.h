#pragma once

// Texture sheets of the objects: a 128 x 128 picture cut into a 4 x 4 grid of
// 32-texel blocks (or wider strips), each painted as one swatch. The untextured
// look of the cage comes from the swatches alone: light falls from above, so a
// swatch is painted lighter at its top and faces that look up get lighter
// swatches than the sides.

#include <cstdint>

#include "content/kit/bmp_writer.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/paint.h"

inline constexpr int kSheetSize = 128;
inline constexpr int kBlock = 32;

// Block (column, row) of the 4 x 4 grid, spanning `columns` x `rows` blocks;
// its texel rectangle is inset so that edge rounding stays inside.
UvRect SheetBlock(int column, int row, int columns = 1, int rows = 1);

// A fresh sheet, pure white (transparent) where nothing is painted.
RgbPicture NewSheet(int size = kSheetSize);

// Fills a block's pixels with a gentle top-to-bottom shade of `colour` and a
// little soft noise.
void PaintSwatch(RgbPicture& sheet, const UvRect& block, Rgb colour, uint32_t seed, double noise = 0.05,
                 double topLight = 1.08, double bottomLight = 0.92);

// The block's pixel box (inclusive of the inset margin) for painting details.
struct PixelBox {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    double Width() const { return x1 - x0; }
    double Height() const { return y1 - y0; }
    double X(double s) const { return x0 + Width() * s; }
    double Y(double t) const { return y0 + Height() * t; }
};
PixelBox BoxOf(const UvRect& block);

// Keeps every painted texel clear of the transparent key.
void MakeOpaque(RgbPicture& sheet, const UvRect& block);
