/*
 * Lays out blocks on a sheet and fills them, using an inset rectangle for mesh coordinates and the
 * full pixel box for painting.
 */
#include "content/objects/object_texture.h"

#include <cmath>

namespace {

constexpr double kInset = 2.0;

}  // namespace

UvRect SheetBlock(int column, int row, int columns, int rows)
{
    return {column * kBlock + kInset, row * kBlock + kInset, (column + columns) * kBlock - 1 - kInset,
            (row + rows) * kBlock - 1 - kInset};
}

RgbPicture NewSheet(int size) { return RgbPicture(size, size, kTransparentWhite); }

// Undoes SheetBlock's inset, so it fits only rectangles from there: block (1, 0) has u from 34 to
// 61, which becomes pixels 32 up to but excluding 64.
PixelBox BoxOf(const UvRect& block)
{
    return {static_cast<int>(std::lround(block.u0 - kInset)), static_cast<int>(std::lround(block.v0 - kInset)),
            static_cast<int>(std::lround(block.u1 + kInset + 1)), static_cast<int>(std::lround(block.v1 + kInset + 1))};
}

void PaintSwatch(RgbPicture& sheet, const UvRect& block, Rgb colour, uint32_t seed, double noise, double topLight,
                 double bottomLight)
{
    const PixelBox box = BoxOf(block);
    const SoftNoise grain(seed, 6.0, 2);
    for (int y = box.y0; y < box.y1; ++y) {
        // Runs from 0 on the first row to 1 on the last; a box one row high would otherwise divide
        // by zero.
        const double t = box.Height() > 1 ? (y - box.y0) / (box.Height() - 1) : 0.0;
        const double light = topLight + (bottomLight - topLight) * t;
        for (int x = box.x0; x < box.x1; ++x)
            sheet.At(x, y) = Opaque(Shade(colour, light * (1.0 + noise * (2.0 * grain.At(x, y) - 1.0))));
    }
}

void MakeOpaque(RgbPicture& sheet, const UvRect& block)
{
    const PixelBox box = BoxOf(block);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            sheet.At(x, y) = Opaque(sheet.At(x, y));
}
