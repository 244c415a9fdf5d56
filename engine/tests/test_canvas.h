#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rasterizer.h"
#include "engine/texture.h"

// A small 16-bit picture for exact-pixel tests, filled with a sentinel so that
// untouched pixels show.
struct TestCanvas {
    static constexpr std::uint16_t kUntouched = 0x5555;

    TestCanvas(int w, int h, int ox = 0, int oy = 0, std::uint16_t fill = kUntouched)
        : width(w), height(h), originX(ox), originY(oy), pixels(static_cast<std::size_t>(w) * h, fill) {}

    // Screen coordinates.
    std::uint16_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y - originY) * width + (x - originX)];
    }

    // A rasterizer in mode 1 aimed at this canvas, clipped to the whole of it.
    CRasterizer Rasterizer() {
        CRasterizer r;
        r.SetMode(CRasterizer::kMode16);
        r.SetTarget(pixels.data(), width, originX, originY);
        r.SetClip(originY, originY + height, originX, originX + width);
        return r;
    }

    // One string per row: '.' untouched, '#' anything else.
    std::vector<std::string> Coverage() const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                row += pixels[static_cast<std::size_t>(y) * width + x] == kUntouched ? '.' : '#';
            }
            rows.push_back(row);
        }
        return rows;
    }

    int width, height, originX, originY;
    std::vector<std::uint16_t> pixels;
};

// Texel (u, v) of a coordinate texture: every texel distinct and non-zero, so
// a pixel tells which texel it sampled.
inline std::uint16_t CoordinateTexel(int u, int v) { return static_cast<std::uint16_t>(0x1000 + v * 64 + u); }

// A 16-bit texture of coordinate texels.
inline void FillCoordinateTexture(CTexture& texture, int width, int height) {
    texture.Create(width, height, 1);
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            texture.Texels16()[v * width + u] = CoordinateTexel(u, v);
        }
    }
}
