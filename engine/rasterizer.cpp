#include "engine/rasterizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/rasterizer_wide.h"
#include "engine/texture.h"
#include "engine/wrapping_int.h"

namespace {

constexpr std::int32_t kOne = 65536;   // 1.0 in 16.16
constexpr std::int32_t kHalf = 32768;  // places samples at pixel and texel centres
constexpr std::uint16_t kBlendMask = 0x7BDE;

// 16.16 value of an integer coordinate, at its centre.
std::int32_t Fixed(std::int32_t value) { return WrapAdd(WrapMul(value, kOne), kHalf); }

// (to - from) * 65536: the numerator of a 16.16 step.
std::int32_t ScaledDifference(std::int32_t from, std::int32_t to) { return WrapMul(WrapSub(to, from), kOne); }

int Outcode(int x, int y, int left, int right, int top, int bottom) {
    int code = 0;
    if (x < left) {
        code |= 1;
    } else if (x >= right) {
        code |= 2;
    }
    if (y < top) {
        code |= 4;
    } else if (y >= bottom) {
        code |= 8;
    }
    return code;
}

// The edge from corner (x0, u0, v0) to corner (x1, u1, v1) over `rows` rows,
// placed at its first row; without texture its u and v stay 0.
template <class Edge>
Edge EdgeBetween(std::int32_t x0, std::int32_t u0, std::int32_t v0, std::int32_t x1, std::int32_t u1,
                 std::int32_t v1, std::int32_t rows, bool withTexture) {
    Edge edge;
    edge.x = Fixed(x0);
    edge.dx = WrapDiv(ScaledDifference(x0, x1), rows);
    if (withTexture) {
        edge.u = Fixed(u0);
        edge.du = WrapDiv(ScaledDifference(u0, u1), rows);
        edge.v = Fixed(v0);
        edge.dv = WrapDiv(ScaledDifference(v0, v1), rows);
    }
    return edge;
}

std::uint16_t Blend(std::uint16_t texel, std::uint16_t pixel) {
    return static_cast<std::uint16_t>(((texel & kBlendMask) >> 1) + ((pixel & kBlendMask) >> 1));
}

// The 16-bit texturing rules, one pixel at a time; the wide rows draw each of
// them too. key: the texel the keyed rules leave out.
using rasterizer_wide::Rule16;

template <Rule16 kRule>
struct Texturing16 {
    static constexpr Rule16 kWideRule = kRule;
    static constexpr bool kKeyed = kRule == Rule16::kKeyed || kRule == Rule16::kKeyedBlend;
    static constexpr bool kBlends = kRule == Rule16::kBlend || kRule == Rule16::kKeyedBlend;

    std::uint16_t key = 0;

    void operator()(std::uint16_t& pixel, std::uint16_t texel) const {
        if (kKeyed && texel == key) {
            return;
        }
        pixel = kBlends ? Blend(texel, pixel) : texel;
    }
};

bool FitsInt32(std::int64_t value) { return value == static_cast<std::int32_t>(value); }

// The reads a texture's block serves, as indices from texel (0, 0): the
// picture's rows and the guard rows around them.
class TexelBlock {
public:
    TexelBlock(int pitch, int height)
        : m_pitch(pitch),
          m_first(-static_cast<std::int64_t>(CTexture::kGuardRows) * pitch),
          m_last((static_cast<std::int64_t>(height) + CTexture::kGuardRows) * pitch - 1) {}

    // Whether every 16.16 coordinate pair with u in uMin..uMax and v in
    // vMin..vMax stays unwrapped in 32 bits and reads inside the block. The read
    // index grows with both u and v, so the box's corners bound it.
    bool Holds(std::int64_t uMin, std::int64_t uMax, std::int64_t vMin, std::int64_t vMax) const {
        if (!FitsInt32(uMin) || !FitsInt32(uMax) || !FitsInt32(vMin) || !FitsInt32(vMax)) {
            return false;
        }
        return (vMin >> 16) * m_pitch + (uMin >> 16) >= m_first && (vMax >> 16) * m_pitch + (uMax >> 16) <= m_last;
    }
    std::int64_t Clamp(std::int64_t index) const { return std::clamp(index, m_first, m_last); }
    std::int64_t Pitch() const { return m_pitch; }

private:
    std::int64_t m_pitch;
    std::int64_t m_first;
    std::int64_t m_last;
};

// Reads the texels of one span. u and v are linear along a row, so testing the
// span's two ends tells whether every read stays inside the texture's block; a
// span that leaves it takes a slower path that clamps each read into the block.
// The scan conversion already vouches for whole halves of most triangles.
template <class Texel>
class TexelSampler {
public:
    TexelSampler(const void* texels, int pitch, int height)
        : m_texels(static_cast<const Texel*>(texels)), m_block(pitch, height) {}

    template <class Write>
    void Run(std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, int count, bool vouched,
             Write write) const {
        const std::int64_t pitch = m_block.Pitch();
        if (vouched || SpanInside(u, v, du, dv, count)) {
            // Inside the block an index fits 32 bits (a texture is far smaller),
            // which spares the inner loop its widening.
            const auto narrowPitch = static_cast<std::int32_t>(pitch);
            for (int i = 0; i < count; ++i) {
                write(i, m_texels[(v >> 16) * narrowPitch + (u >> 16)]);
                u = WrapAdd(u, du);
                v = WrapAdd(v, dv);
            }
        } else {
            for (int i = 0; i < count; ++i) {
                const std::int64_t index = static_cast<std::int64_t>(v >> 16) * pitch + (u >> 16);
                write(i, m_texels[m_block.Clamp(index)]);
                u = WrapAdd(u, du);
                v = WrapAdd(v, dv);
            }
        }
    }

private:
    bool SpanInside(std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, int count) const {
        const std::int64_t uEnd = u + static_cast<std::int64_t>(count - 1) * du;
        const std::int64_t vEnd = v + static_cast<std::int64_t>(count - 1) * dv;
        return m_block.Holds(std::min<std::int64_t>(u, uEnd), std::max<std::int64_t>(u, uEnd),
                             std::min<std::int64_t>(v, vEnd), std::max<std::int64_t>(v, vEnd));
    }

    const Texel* m_texels;
    TexelBlock m_block;
};

// Whether every read of the rows of one half stays inside the block: rows
// 0..rows - 1 from the edges' current place, each pixel i of a row reading
// (u + i dudx, v + i dvdx) from the left edge's u and v. Everything is linear
// in the row and the pixel, so the extremes lie at the first and last rows and
// at the widest span; a span is at most one pixel wider than its edges'
// distance truncated. False whenever an edge could wrap, leaving the spans to
// be checked one by one.
template <class Edge>
bool HalfReadsInside(const TexelBlock& block, const Edge& left, const Edge& right, std::int64_t rows,
                     std::int32_t dudx, std::int32_t dvdx) {
    const std::int64_t k = rows - 1;
    const std::int64_t leftX = left.x + k * left.dx;
    const std::int64_t rightX = right.x + k * right.dx;
    const std::int64_t u = left.u + k * left.du;
    const std::int64_t v = left.v + k * left.dv;
    if (!FitsInt32(leftX) || !FitsInt32(rightX) || !FitsInt32(u) || !FitsInt32(v)) {
        return false;
    }
    const std::int64_t widestStep =
        std::max<std::int64_t>({0, (static_cast<std::int64_t>(right.x) - left.x) >> 16, (rightX - leftX) >> 16});
    const std::int64_t uAcross = widestStep * dudx;
    const std::int64_t vAcross = widestStep * dvdx;
    return block.Holds(std::min<std::int64_t>(left.u, u) + std::min<std::int64_t>(uAcross, 0),
                       std::max<std::int64_t>(left.u, u) + std::max<std::int64_t>(uAcross, 0),
                       std::min<std::int64_t>(left.v, v) + std::min<std::int64_t>(vAcross, 0),
                       std::max<std::int64_t>(left.v, v) + std::max<std::int64_t>(vAcross, 0));
}

// Screen and texel coordinates whose 16.16 values, and differences of them,
// fit 32 bits.
constexpr int kFixedRange = 16384;

std::int64_t Smallest(std::int64_t a, std::int64_t b, std::int64_t c) { return std::min(std::min(a, b), c); }
std::int64_t Largest(std::int64_t a, std::int64_t b, std::int64_t c) { return std::max(std::max(a, b), c); }

// Whether every read of a triangle that needs no clipping stays inside the
// block, judged once from its corners instead of half by half. Each edge runs
// from one corner towards the next and stops short of it, so the left edge's
// texture coordinates lie between the corners' (16.16, centres). A span is at
// most |width| + 2 pixels: the edges' distance grows linearly from a corner to
// the middle row, where it is the width give or take a pixel and the edges'
// truncation (under a pixel for fewer than 65536 rows). So a span's last
// pixel lies at most |width| + 1 gradient steps from its first. False when a
// texture coordinate is too large for 16.16 differences to fit 32 bits.
bool CornersVouchForReads(const TexelBlock& block, const int* uv, std::int32_t width, std::int32_t dudx,
                          std::int32_t dvdx) {
    // One test for all six: -kFixedRange <= uv[i] < kFixedRange, shifted.
    std::uint32_t shifted = 0;
    for (int i = 0; i < 6; ++i) {
        shifted |= static_cast<std::uint32_t>(uv[i]) + kFixedRange;
    }
    if (shifted >= 2 * kFixedRange) {
        return false;
    }
    const std::int64_t steps = std::abs(static_cast<std::int64_t>(width)) + 1;
    const std::int64_t uAcross = steps * std::abs(static_cast<std::int64_t>(dudx));
    const std::int64_t vAcross = steps * std::abs(static_cast<std::int64_t>(dvdx));
    const std::int64_t uMin = Smallest(uv[0], uv[2], uv[4]) * kOne + kHalf;
    const std::int64_t uMax = Largest(uv[0], uv[2], uv[4]) * kOne + kHalf;
    const std::int64_t vMin = Smallest(uv[1], uv[3], uv[5]) * kOne + kHalf;
    const std::int64_t vMax = Largest(uv[1], uv[3], uv[5]) * kOne + kHalf;
    return block.Holds(uMin - uAcross, uMax + uAcross, vMin - vAcross, vMax + vAcross);
}

// The rows of a half that needs no clipping and whose every read the scan
// conversion vouched for: the hot loop, with nothing but the pixel rule per
// pixel and the edges' steps per row.
template <class Pixel, class Texel, class Half, class Rule>
void FillVouchedRows(Pixel* row, std::ptrdiff_t pitch, const Half& half, const Texel* texels, std::int32_t texturePitch,
                     Rule rule) {
    std::int32_t leftX = half.left.x, rightX = half.right.x;
    std::int32_t u = half.left.u, v = half.left.v;
    const std::int32_t dudx = half.dudx, dvdx = half.dvdx;
    for (int rows = half.last - half.first; rows > 0; --rows) {
        const std::int32_t xl = leftX >> 16;
        const std::int32_t count = (rightX >> 16) - xl;
        Pixel* out = row + xl;
        std::int32_t pu = u, pv = v;
        for (std::int32_t i = 0; i < count; ++i) {
            rule(out[i], texels[(pv >> 16) * texturePitch + (pu >> 16)]);
            pu = WrapAdd(pu, dudx);
            pv = WrapAdd(pv, dvdx);
        }
        leftX = WrapAdd(leftX, half.left.dx);
        rightX = WrapAdd(rightX, half.right.dx);
        u = WrapAdd(u, half.left.du);
        v = WrapAdd(v, half.left.dv);
        row += pitch;
    }
}

}  // namespace

void CRasterizer::SetWideRows(bool allowed) { m_bWideRows = allowed && rasterizer_wide::Available(); }

void CRasterizer::SetClip(int top, int bottom, int left, int right) {
    m_nClipTop = top;
    m_nClipBottom = bottom;
    m_nClipLeft = left;
    m_nClipRight = right;
}

void CRasterizer::SetTarget(void* pixels, int pitch, int originX, int originY) {
    m_pTarget = pixels;
    m_nTargetPitch = pitch;
    m_nOriginX = originX;
    m_nOriginY = originY;
}

void CRasterizer::SetTexture(const void* texels, int pitch, int height) {
    m_pTexture = texels;
    m_nTexturePitch = pitch;
    m_nTextureHeight = height;
}

template <class Pixel>
Pixel* CRasterizer::TargetRow(int y) const {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) - m_nOriginY;
    return static_cast<Pixel*>(m_pTarget) + row * m_nTargetPitch - m_nOriginX;
}

// The shared scan conversion: corners ordered top, middle, bottom; a long edge
// from top to bottom and two short edges; texture coordinates walked down the
// left edge and across each row by gradients constant over the triangle. Every
// row and span is cut to the clip rectangle; for a triangle inside it the cuts
// change nothing.
template <bool kTextured, class SpanFill>
void CRasterizer::ScanTriangle(const int* xy, const int* uv, SpanFill&& fill) const {
    const int left = m_nClipLeft, right = m_nClipRight, top = m_nClipTop, bottom = m_nClipBottom;
    const int c0 = Outcode(xy[0], xy[1], left, right, top, bottom);
    const int c1 = Outcode(xy[2], xy[3], left, right, top, bottom);
    const int c2 = Outcode(xy[4], xy[5], left, right, top, bottom);
    if ((c0 & c1 & c2) != 0) {
        return;
    }

    const int y0 = xy[1], y1 = xy[3], y2 = xy[5];
    int t, m, b;
    if (y0 <= y1 && y0 <= y2) {
        t = 0;
    } else {
        t = y1 > y2 ? 2 : 1;
    }
    const int p = t == 0 ? 1 : 0;
    const int q = t == 2 ? 1 : 2;  // p < q: the two other corners
    if (xy[2 * p + 1] > xy[2 * q + 1]) {
        b = p;
        m = q;
    } else {
        b = q;  // a tie goes to the later corner
        m = p;
    }
    const std::int32_t xt = xy[2 * t], yt = xy[2 * t + 1];
    const std::int32_t xm = xy[2 * m], ym = xy[2 * m + 1];
    const std::int32_t xb = xy[2 * b], yb = xy[2 * b + 1];
    if (yt == yb) {
        return;
    }
    std::int32_t ut = 0, vt = 0, um = 0, vm = 0, ub = 0, vb = 0;
    if constexpr (kTextured) {
        ut = uv[2 * t], vt = uv[2 * t + 1];
        um = uv[2 * m], vm = uv[2 * m + 1];
        ub = uv[2 * b], vb = uv[2 * b + 1];
    }

    const std::int32_t rowsTB = WrapSub(yb, yt);
    const std::int32_t rowsTM = WrapSub(ym, yt);
    const Edge longEdge = EdgeBetween<Edge>(xt, ut, vt, xb, ub, vb, rowsTB, kTextured);

    const std::int32_t width =
        WrapAdd(WrapSub(ScaledDifference(xt, xm), WrapMul(longEdge.dx, rowsTM)), kHalf) >> 16;
    if (width == 0) {
        return;
    }
    std::int32_t dudx = 0, dvdx = 0;
    if constexpr (kTextured) {
        // Widths of 1 to 3 pixels either way divide by 4 (width is not 0).
        const bool narrow = static_cast<std::uint32_t>(width) + 3 <= 6;
        const std::int32_t divisor = narrow ? (width > 0 ? 4 : -4) : width;
        dudx = WrapDiv(WrapSub(ScaledDifference(ut, um), WrapMul(longEdge.du, rowsTM)), divisor);
        dvdx = WrapDiv(WrapSub(ScaledDifference(vt, vm), WrapMul(longEdge.dv, rowsTM)), divisor);
    }
    const bool longIsLeft = width > 0;
    // Corners inside a clip rectangle that 16.16 values cover: rows and spans
    // stay inside it by themselves (edges run between their corners).
    const bool clipped = (c0 | c1 | c2) != 0 || top < -kFixedRange || bottom > kFixedRange || left < -kFixedRange ||
                         right > kFixedRange;

    bool triangleVouched = false;
    if constexpr (kTextured) {
        triangleVouched =
            !clipped && CornersVouchForReads(TexelBlock(m_nTexturePitch, m_nTextureHeight), uv, width, dudx, dvdx);
    }

    // Rows of one half from `start` to `end`, with the short edge starting at
    // `start`; both edges are placed at the half's first drawn row.
    auto runHalf = [&](std::int32_t start, std::int32_t end, Edge shortEdge) {
        const std::int32_t first = std::max(start, top);
        const std::int32_t last = std::min(end, bottom);
        if (first >= last) {
            return;
        }
        Edge lng = longEdge;
        lng.Advance(WrapSub(first, yt));
        shortEdge.Advance(WrapSub(first, start));
        const Edge leftEdge = Edge::Pick(longIsLeft, lng, shortEdge);
        const Edge rightEdge = Edge::Pick(longIsLeft, shortEdge, lng);
        Half half{first, last, leftEdge, rightEdge, dudx, dvdx, clipped, triangleVouched};
        if (kTextured && !triangleVouched) {
            half.vouched = HalfReadsInside(TexelBlock(m_nTexturePitch, m_nTextureHeight), half.left, half.right,
                                           static_cast<std::int64_t>(last) - first, dudx, dvdx);
        }
        fill(half);
    };

    // Texture coordinates run down the left edge: a short edge carries them
    // only when the long edge is on the right.
    // One call site for both halves keeps the half's fill inlined here.
    const bool shortCarriesTexture = kTextured && !longIsLeft;
    const std::int32_t shortCorners[3][4] = {{xt, yt, ut, vt}, {xm, ym, um, vm}, {xb, yb, ub, vb}};
    for (int k = 0; k < 2; ++k) {
        const std::int32_t* from = shortCorners[k];
        const std::int32_t* to = shortCorners[k + 1];
        if (to[1] > from[1]) {
            runHalf(from[1], to[1],
                    EdgeBetween<Edge>(from[0], from[2], from[3], to[0], to[2], to[3], WrapSub(to[1], from[1]),
                                      shortCarriesTexture));
        }
    }
}

template <class SpanFill>
void CRasterizer::WalkSpans(const Half& half, SpanFill&& fill) const {
    const int left = m_nClipLeft, right = m_nClipRight;
    // The rows walk their own copies of the edges, which keeps them in
    // registers.
    Edge leftEdge = half.left;
    Edge rightEdge = half.right;
    for (int y = half.first; y < half.last; ++y) {
        std::int32_t xl = leftEdge.x >> 16;
        std::int32_t xr = rightEdge.x >> 16;
        std::int32_t u = leftEdge.u, v = leftEdge.v;
        if (xl < left) {
            const std::int32_t skipped = WrapSub(left, xl);
            u = WrapAdd(u, WrapMul(skipped, half.dudx));
            v = WrapAdd(v, WrapMul(skipped, half.dvdx));
            xl = left;
        }
        xr = std::min(xr, right);
        if (xl < xr) {
            fill(Span{y, xl, static_cast<int>(static_cast<std::int64_t>(xr) - xl), u, v, half.dudx, half.dvdx,
                      half.vouched});
        }
        leftEdge.Step();
        rightEdge.Step();
    }
}

template <class Texel, class Pixel, class Rule>
void CRasterizer::TexturedTriangle(const int* xy, const int* uv, Rule rule) {
    if (m_pTarget == nullptr || m_pTexture == nullptr || m_nTexturePitch <= 0 || m_nTextureHeight <= 0) {
        return;
    }
    const TexelSampler<Texel> sampler(m_pTexture, m_nTexturePitch, m_nTextureHeight);
    ScanTriangle<true>(xy, uv, [&](const Half& half) {
        if (!half.clipped && half.vouched) {
            // The 16-bit rules draw such halves eight pixels at a time where
            // the processor can.
            if constexpr (rasterizer_wide::kBuilt && requires { Rule::kWideRule; }) {
                if (m_bWideRows && m_nTexturePitch <= rasterizer_wide::kMaxTexturePitch) {
                    rasterizer_wide::Fill({TargetRow<std::uint16_t>(half.first), m_nTargetPitch, half.last - half.first,
                                           half.left.x, half.left.dx, half.right.x, half.right.dx, half.left.u,
                                           half.left.du, half.left.v, half.left.dv, half.dudx, half.dvdx,
                                           static_cast<const std::uint16_t*>(m_pTexture), m_nTexturePitch},
                                          Rule::kWideRule, rule.key);
                    return;
                }
            }
            FillVouchedRows(TargetRow<Pixel>(half.first), m_nTargetPitch, half, static_cast<const Texel*>(m_pTexture),
                            m_nTexturePitch, rule);
            return;
        }
        WalkSpans(half, [&](const Span& span) {
            Pixel* out = TargetRow<Pixel>(span.y) + span.x;
            sampler.Run(span.u, span.v, span.du, span.dv, span.count, span.readsVouched,
                        [out, rule](int i, Texel texel) { rule(out[i], texel); });
        });
    });
}

void CRasterizer::TexturedTriangle8(const int* xy, const int* uv) {
    TexturedTriangle<std::uint8_t, std::uint8_t>(xy, uv, [](std::uint8_t& pixel, std::uint8_t texel) {
        pixel = texel;
    });
}

void CRasterizer::KeyedTriangle8(const int* xy, const int* uv) {
    TexturedTriangle<std::uint8_t, std::uint8_t>(xy, uv, [](std::uint8_t& pixel, std::uint8_t texel) {
        if (texel != 0) {
            pixel = texel;
        }
    });
}

void CRasterizer::TexturedTriangle16(const int* xy, const int* uv) {
    TexturedTriangle<std::uint16_t, std::uint16_t>(xy, uv, Texturing16<Rule16::kTextured>{});
}

void CRasterizer::KeyedTriangle16(const int* xy, const int* uv) {
    TexturedTriangle<std::uint16_t, std::uint16_t>(xy, uv, Texturing16<Rule16::kKeyed>{m_nKeyTexel});
}

void CRasterizer::BlendTriangle16(const int* xy, const int* uv) {
    TexturedTriangle<std::uint16_t, std::uint16_t>(xy, uv, Texturing16<Rule16::kBlend>{});
}

// Keyed blending leaves out texel 0 whatever the key of keyed fills.
void CRasterizer::KeyedBlendTriangle16(const int* xy, const int* uv) {
    TexturedTriangle<std::uint16_t, std::uint16_t>(xy, uv, Texturing16<Rule16::kKeyedBlend>{0});
}

void CRasterizer::FlatTriangle16(const int* xy, std::uint16_t colour) {
    if (m_pTarget == nullptr) {
        return;
    }
    ScanTriangle<false>(xy, nullptr, [&](const Half& half) {
        WalkSpans(half, [&](const Span& span) {
            std::fill_n(TargetRow<std::uint16_t>(span.y) + span.x, span.count, colour);
        });
    });
}

void CRasterizer::CheckerTriangle16(const int* xy, std::uint16_t colour) {
    if (m_pTarget == nullptr) {
        return;
    }
    ScanTriangle<false>(xy, nullptr, [&](const Half& half) {
        WalkSpans(half, [&](const Span& span) {
            std::uint16_t* out = TargetRow<std::uint16_t>(span.y) + span.x;
            // The first pixel whose x + y is even, then every second one.
            const int start =
                static_cast<int>((static_cast<std::uint32_t>(span.x) + static_cast<std::uint32_t>(span.y)) & 1U);
            for (int i = start; i < span.count; i += 2) {
                out[i] = colour;
            }
        });
    });
}

template <class Triangle>
void CRasterizer::ForEachTriangle(int count, const int* xy, const int* uv, Triangle triangle) {
    triangle(xy, uv);
    if (count == 4) {
        triangle(xy + 2, uv == nullptr ? nullptr : uv + 2);
    }
}

void CRasterizer::DrawTextured(int count, const int* xy, const int* uv) {
    if (m_nMode == kMode8) {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { TexturedTriangle8(p, t); });
    } else {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { TexturedTriangle16(p, t); });
    }
}

void CRasterizer::DrawKeyed(int count, const int* xy, const int* uv) {
    if (m_nMode == kMode8) {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { KeyedTriangle8(p, t); });
    } else {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { KeyedTriangle16(p, t); });
    }
}

void CRasterizer::DrawBlend(int count, const int* xy, const int* uv) {
    if (m_nMode == kMode16) {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { BlendTriangle16(p, t); });
    }
}

void CRasterizer::DrawKeyedBlend(int count, const int* xy, const int* uv) {
    if (m_nMode == kMode16) {
        ForEachTriangle(count, xy, uv, [this](const int* p, const int* t) { KeyedBlendTriangle16(p, t); });
    }
}

void CRasterizer::DrawFlat(int count, const int* xy, std::uint16_t colour) {
    if (m_nMode == kMode16) {
        ForEachTriangle(count, xy, nullptr, [this, colour](const int* p, const int*) { FlatTriangle16(p, colour); });
    }
}

void CRasterizer::DrawChecker(int count, const int* xy, std::uint16_t colour) {
    if (m_nMode == kMode16) {
        ForEachTriangle(count, xy, nullptr,
                        [this, colour](const int* p, const int*) { CheckerTriangle16(p, colour); });
    }
}
