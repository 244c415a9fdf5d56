#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/texture.h"

// A plain, slow transcription of the rasterizer's rules, written for clarity and
// not for speed: every edge value and texture coordinate is computed afresh
// from its corner for each row and pixel, in 64-bit arithmetic cut back to 32
// bits where the rules keep 32-bit values. The fast rasterizer must match it
// pixel for pixel.
namespace reference {

enum class Rule { kTextured8, kKeyed8, kTextured16, kKeyed16, kBlend16, kKeyedBlend16, kFlat16, kChecker16 };

inline bool Is8Bit(Rule rule) { return rule == Rule::kTextured8 || rule == Rule::kKeyed8; }
inline bool IsTextured(Rule rule) { return rule != Rule::kFlat16 && rule != Rule::kChecker16; }

struct Scene {
    void* target = nullptr;  // pixel (originX, originY)
    int pitch = 0;
    int originX = 0, originY = 0;
    int top = 0, bottom = 0, left = 0, right = 0;
    const void* texels = nullptr;  // row 0; kGuardRows rows readable above and below
    int texturePitch = 0;
    int textureHeight = 0;
    std::uint16_t key = 0;
    std::uint16_t colour = 0;
};

// The low 32 bits of a value, as a signed 32-bit integer.
inline std::int32_t Low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
inline std::int32_t Low32(std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// start + steps * step, cut to 32 bits: what stepping a 32-bit value that many
// times gives.
inline std::int32_t Stepped(std::int32_t start, std::int64_t steps, std::int32_t step) {
    return Low32(static_cast<std::uint64_t>(static_cast<std::int64_t>(start)) +
                 static_cast<std::uint64_t>(steps) * static_cast<std::uint64_t>(static_cast<std::int64_t>(step)));
}

inline std::int32_t Centre(std::int32_t c) { return Low32(static_cast<std::int64_t>(c) * 65536 + 32768); }

// ((to - from) * 65536) / steps, the products cut to 32 bits before dividing.
inline std::int32_t PerStep(std::int32_t from, std::int32_t to, std::int32_t steps) {
    const std::int32_t scaled = Low32(static_cast<std::int64_t>(Low32(static_cast<std::int64_t>(to) - from)) * 65536);
    return Low32(static_cast<std::int64_t>(scaled) / steps);
}

inline int Outcode(int x, int y, const Scene& s) {
    int code = x < s.left ? 1 : (x >= s.right ? 2 : 0);
    code |= y < s.top ? 4 : (y >= s.bottom ? 8 : 0);
    return code;
}

// Bit 15 is no colour: it is masked off with each channel's lowest bit, so it
// can never land in red.
inline std::uint16_t Blend(std::uint16_t texel, std::uint16_t pixel) {
    return static_cast<std::uint16_t>(((texel & 0x7BDE) >> 1) + ((pixel & 0x7BDE) >> 1));
}

// The texel at 16.16 coordinates (u, v); a read outside the texture's block
// (guard rows included) takes the nearest texel of the block in memory order.
inline std::uint16_t Texel(const Scene& s, std::int32_t u, std::int32_t v, bool eightBit) {
    const std::int64_t first = -static_cast<std::int64_t>(CTexture::kGuardRows) * s.texturePitch;
    const std::int64_t last = (static_cast<std::int64_t>(s.textureHeight) + CTexture::kGuardRows) * s.texturePitch - 1;
    const std::int64_t index =
        std::clamp(static_cast<std::int64_t>(v >> 16) * s.texturePitch + (u >> 16), first, last);
    if (eightBit) {
        return static_cast<const std::uint8_t*>(s.texels)[index];
    }
    return static_cast<const std::uint16_t*>(s.texels)[index];
}

inline void Plot(const Scene& s, Rule rule, std::int64_t x, std::int64_t y, std::int32_t u, std::int32_t v) {
    const std::int64_t offset = (y - s.originY) * s.pitch + (x - s.originX);
    if (Is8Bit(rule)) {
        std::uint8_t& pixel = static_cast<std::uint8_t*>(s.target)[offset];
        const auto texel = static_cast<std::uint8_t>(Texel(s, u, v, true));
        if (rule == Rule::kTextured8 || texel != 0) {
            pixel = texel;
        }
        return;
    }
    std::uint16_t& pixel = static_cast<std::uint16_t*>(s.target)[offset];
    switch (rule) {
        case Rule::kTextured16: pixel = Texel(s, u, v, false); break;
        case Rule::kKeyed16:
            if (Texel(s, u, v, false) != s.key) {
                pixel = Texel(s, u, v, false);
            }
            break;
        case Rule::kBlend16: pixel = Blend(Texel(s, u, v, false), pixel); break;
        case Rule::kKeyedBlend16:
            if (Texel(s, u, v, false) != 0) {
                pixel = Blend(Texel(s, u, v, false), pixel);
            }
            break;
        case Rule::kFlat16: pixel = s.colour; break;
        case Rule::kChecker16:
            if (((x + y) & 1) == 0) {
                pixel = s.colour;
            }
            break;
        default: break;
    }
}

// One edge: 16.16 x, u and v at its start row and their steps per row.
struct Edge {
    std::int32_t startRow;
    std::int32_t x, dx, u, du, v, dv;

    static Edge Between(std::int32_t row, const int* a, const int* ta, const int* b, const int* tb, std::int32_t rows) {
        return {row,
                Centre(a[0]),
                PerStep(a[0], b[0], rows),
                Centre(ta[0]),
                PerStep(ta[0], tb[0], rows),
                Centre(ta[1]),
                PerStep(ta[1], tb[1], rows)};
    }
    std::int32_t XAt(std::int64_t y) const { return Stepped(x, y - startRow, dx); }
    std::int32_t UAt(std::int64_t y) const { return Stepped(u, y - startRow, du); }
    std::int32_t VAt(std::int64_t y) const { return Stepped(v, y - startRow, dv); }
};

inline void Triangle(const Scene& s, Rule rule, const int* xy, const int* uvIn) {
    if (s.target == nullptr) {
        return;
    }
    const bool textured = IsTextured(rule);
    if (textured && (s.texels == nullptr || s.texturePitch <= 0 || s.textureHeight <= 0)) {
        return;
    }
    static const int kNoTexture[6] = {};
    const int* uv = textured ? uvIn : kNoTexture;

    // Step 1: outcodes.
    if ((Outcode(xy[0], xy[1], s) & Outcode(xy[2], xy[3], s) & Outcode(xy[4], xy[5], s)) != 0) {
        return;
    }
    // Step 2: top, middle, bottom.
    const int y0 = xy[1], y1 = xy[3], y2 = xy[5];
    int t, m, b;
    if (y0 <= y1 && y0 <= y2) {
        t = 0;
    } else if (y1 > y2) {
        t = 2;
    } else {
        t = 1;
    }
    const int o1 = t == 0 ? 1 : 0;
    const int o2 = t == 2 ? 1 : 2;
    if (xy[2 * o1 + 1] > xy[2 * o2 + 1]) {
        b = o1;
    } else if (xy[2 * o2 + 1] > xy[2 * o1 + 1]) {
        b = o2;
    } else {
        b = t == 2 ? 1 : 2;
    }
    m = b == o1 ? o2 : o1;
    const int* pt = xy + 2 * t;
    const int* pm = xy + 2 * m;
    const int* pb = xy + 2 * b;
    const int* tt = uv + 2 * t;
    const int* tm = uv + 2 * m;
    const int* tb = uv + 2 * b;
    const std::int32_t yt = pt[1], ym = pm[1], yb = pb[1];
    // Step 3.
    if (yt == yb) {
        return;
    }
    // Step 4: the long edge.
    const std::int32_t rowsTM = Low32(static_cast<std::int64_t>(ym) - yt);
    const Edge longEdge = Edge::Between(yt, pt, tt, pb, tb, Low32(static_cast<std::int64_t>(yb) - yt));
    // Step 5: the width at the middle row and the gradients.
    const std::int32_t scaledDx = Low32(static_cast<std::int64_t>(Low32(static_cast<std::int64_t>(pm[0]) - pt[0])) * 65536);
    const std::int32_t w =
        Low32(static_cast<std::int64_t>(Low32(static_cast<std::int64_t>(scaledDx) -
                                              Low32(static_cast<std::int64_t>(longEdge.dx) * rowsTM))) +
              32768) >>
        16;
    if (w == 0) {
        return;
    }
    std::int32_t divisor = w;
    if (w >= 1 && w <= 3) {
        divisor = 4;
    } else if (w >= -3 && w <= -1) {
        divisor = -4;
    }
    auto gradient = [&](int channel, std::int32_t longStep) {
        const std::int32_t scaled =
            Low32(static_cast<std::int64_t>(Low32(static_cast<std::int64_t>(tm[channel]) - tt[channel])) * 65536);
        const std::int32_t numerator =
            Low32(static_cast<std::int64_t>(scaled) - Low32(static_cast<std::int64_t>(longStep) * rowsTM));
        return Low32(static_cast<std::int64_t>(numerator) / divisor);
    };
    const std::int32_t dudx = gradient(0, longEdge.du);
    const std::int32_t dvdx = gradient(1, longEdge.dv);

    // Steps 6 to 10, one half at a time.
    auto half = [&](std::int32_t start, std::int32_t end, const Edge& shortEdge) {
        const Edge& leftEdge = w > 0 ? longEdge : shortEdge;
        const Edge& rightEdge = w > 0 ? shortEdge : longEdge;
        for (std::int64_t y = std::max(start, s.top); y < std::min(end, s.bottom); ++y) {
            std::int64_t xl = leftEdge.XAt(y) >> 16;
            std::int64_t xr = rightEdge.XAt(y) >> 16;
            const std::int32_t u = leftEdge.UAt(y);
            const std::int32_t v = leftEdge.VAt(y);
            const std::int64_t firstDrawn = std::max<std::int64_t>(xl, s.left);
            xr = std::min<std::int64_t>(xr, s.right);
            for (std::int64_t x = firstDrawn; x < xr; ++x) {
                Plot(s, rule, x, y, Stepped(u, x - xl, dudx), Stepped(v, x - xl, dvdx));
            }
        }
    };
    if (ym > yt) {
        half(yt, ym, Edge::Between(yt, pt, tt, pm, tm, rowsTM));
    }
    if (yb > ym) {
        half(ym, yb, Edge::Between(ym, pm, tm, pb, tb, Low32(static_cast<std::int64_t>(yb) - ym)));
    }
}

// A count of 4 draws (0, 1, 2) and then (1, 2, 3).
inline void Polygon(const Scene& s, Rule rule, int count, const int* xy, const int* uv) {
    Triangle(s, rule, xy, uv);
    if (count == 4) {
        Triangle(s, rule, xy + 2, uv + 2);
    }
}

}  // namespace reference
