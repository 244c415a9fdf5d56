#pragma once

#include <cstdint>

#include "engine/rasterizer_wide.h"
#include "engine/wrapping_int.h"

// Fills screen-space triangles into a caller's picture: affine texture mapping in
// 16.16 fixed point, a clip rectangle and one pixel rule per filler. Corners are
// x, y pairs and texture coordinates u, v pairs (texel column, texel row); every
// polygon operation takes a count (4 draws corners 0, 1, 2 and then 1, 2, 3; any
// other count draws 0, 1, 2) and arrays holding at least that many corners.
//
// Safe for any corner values: rows and spans never leave the clip rectangle, and
// texel reads never leave the texture's block (guard rows included).
class CRasterizer {
public:
    static constexpr int kMode8 = 0;
    static constexpr int kMode16 = 1;

    CRasterizer() = default;

    void SetMode(int mode) { m_nMode = mode; }
    // Columns left <= x < right and rows top <= y < bottom are drawn, in screen
    // coordinates. The caller keeps the rectangle inside the target picture.
    void SetClip(int top, int bottom, int left, int right);
    // pixels: the target picture (8- or 16-bit per the mode), pitch pixels per
    // row, whose first pixel shows screen point (originX, originY).
    void SetTarget(void* pixels, int pitch, int originX = 0, int originY = 0);
    // texels: row 0 of a texture of `height` rows of `pitch` texels, with the
    // texture's 16 guard rows readable above and below.
    void SetTexture(const void* texels, int pitch, int height);
    // The texel that keyed 16-bit fills leave out: 0 for the desktop program's
    // pictures (the default), 0xFFFF for the game's.
    void SetKeyTexel(std::uint16_t key) { m_nKeyTexel = key; }
    // Whether the 16-bit texturing rules may draw rows eight pixels at a time
    // where the processor can (the default); the pixels are the same either
    // way, so this serves to check one way against the other.
    void SetWideRows(bool allowed);

    void DrawTextured(int count, const int* xy, const int* uv);
    void DrawKeyed(int count, const int* xy, const int* uv);
    void DrawBlend(int count, const int* xy, const int* uv);
    void DrawKeyedBlend(int count, const int* xy, const int* uv);
    void DrawFlat(int count, const int* xy, std::uint16_t colour);
    void DrawChecker(int count, const int* xy, std::uint16_t colour);

    // One triangle of the first three corners of xy (and uv).
    void TexturedTriangle8(const int* xy, const int* uv);
    void KeyedTriangle8(const int* xy, const int* uv);
    void TexturedTriangle16(const int* xy, const int* uv);
    void KeyedTriangle16(const int* xy, const int* uv);
    void BlendTriangle16(const int* xy, const int* uv);
    void KeyedBlendTriangle16(const int* xy, const int* uv);
    void FlatTriangle16(const int* xy, std::uint16_t colour);
    void CheckerTriangle16(const int* xy, std::uint16_t colour);

private:
    // One row's run of pixels, already clipped: screen row y, columns
    // x .. x + count - 1, texture coordinates (16.16) at the first pixel and
    // their steps per pixel; readsVouched when every texel read of the span is
    // known to stay inside the texture's block.
    struct Span {
        int y;
        int x;
        int count;
        std::int32_t u;
        std::int32_t v;
        std::int32_t du;
        std::int32_t dv;
        bool readsVouched;
    };

    // The 16.16 walk of one edge: x and, down the left edge, texture coordinates.
    struct Edge {
        std::int32_t x = 0, dx = 0;
        std::int32_t u = 0, du = 0;
        std::int32_t v = 0, dv = 0;

        void Advance(std::int32_t rows) {
            x = WrapAdd(x, WrapMul(rows, dx));
            u = WrapAdd(u, WrapMul(rows, du));
            v = WrapAdd(v, WrapMul(rows, dv));
        }
        // a when first, else b: chosen field by field, which keeps both
        // edges in registers where a choice of whole edges would copy them
        // through memory.
        static Edge Pick(bool first, const Edge& a, const Edge& b) {
            return Edge{first ? a.x : b.x, first ? a.dx : b.dx, first ? a.u : b.u, first ? a.du : b.du,
                        first ? a.v : b.v, first ? a.dv : b.dv};
        }
        void Step() {
            x = WrapAdd(x, dx);
            u = WrapAdd(u, du);
            v = WrapAdd(v, dv);
        }
    };
    // One half of a triangle ready to walk: rows first <= y < last, its left
    // and right edges placed at row first, the texture gradients; clipped when
    // its spans may cross the clip rectangle's sides, vouched when every
    // texel read of it stays inside the texture's block.
    struct Half {
        int first;
        int last;
        Edge left;
        Edge right;
        std::int32_t dudx;
        std::int32_t dvdx;
        bool clipped;
        bool vouched;
    };

    template <bool kTextured, class HalfFill>
    void ScanTriangle(const int* xy, const int* uv, HalfFill&& fill) const;
    template <class SpanFill>
    void WalkSpans(const Half& half, SpanFill&& fill) const;
    template <class Texel, class Pixel, class Rule>
    void TexturedTriangle(const int* xy, const int* uv, Rule rule);
    template <class Triangle>
    void ForEachTriangle(int count, const int* xy, const int* uv, Triangle triangle);

    template <class Pixel>
    Pixel* TargetRow(int y) const;

    int m_nMode = -1;
    void* m_pTarget = nullptr;
    int m_nTargetPitch = 0;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    const void* m_pTexture = nullptr;
    int m_nTexturePitch = 0;
    int m_nTextureHeight = 0;
    std::uint16_t m_nKeyTexel = 0;
    bool m_bWideRows = rasterizer_wide::Available();
    int m_nClipLeft = 0;
    int m_nClipRight = 640;
    int m_nClipTop = 0;
    int m_nClipBottom = 480;
};
