#include "engine/rasterizer_wide.h"

#include "engine/wrapping_int.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#include <algorithm>

#define COZUMO_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,bmi2")))

namespace rasterizer_wide {
namespace {

constexpr int kLanes = 8;

template <Rule16 kRule>
COZUMO_WIDE_TARGET void FillRows(const Rows& rows, std::uint16_t key) {
    // Lane i of a row's first step reads at (u + i dudx, v + i dvdx), and each
    // step moves every lane eight pixels on; 32-bit lanes wrap as the plain
    // rows' steps do.
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneU = _mm256_mullo_epi32(lane, _mm256_set1_epi32(rows.dudx));
    const __m256i laneV = _mm256_mullo_epi32(lane, _mm256_set1_epi32(rows.dvdx));
    const __m256i stepU = _mm256_set1_epi32(WrapMul(kLanes, rows.dudx));
    const __m256i stepV = _mm256_set1_epi32(WrapMul(kLanes, rows.dvdx));
    const __m256i columnAndPitch = _mm256_set1_epi32(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(rows.texturePitch) << 16 | 1U));
    const __m128i keyTexel = _mm_set1_epi16(static_cast<short>(key));
    const __m128i blendMask = _mm_set1_epi16(0x7BDE);
    // Locals all: the masked stores may alias anything, which would reload
    // whatever is read through a reference after each of them.
    const std::uint16_t* const texels = rows.texels;
    const std::ptrdiff_t pitch = rows.pitch;
    const std::int32_t leftDx = rows.leftDx, rightDx = rows.rightDx, du = rows.du, dv = rows.dv;
    std::uint16_t* row = rows.firstRow;
    std::int32_t leftX = rows.leftX, rightX = rows.rightX, u = rows.u, v = rows.v;
    for (int left = rows.count; left > 0; --left) {
        const std::int32_t xl = leftX >> 16;
        const std::int32_t count = (rightX >> 16) - xl;
        std::uint16_t* out = row + xl;
        __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), laneU);
        __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), laneV);
        for (std::int32_t i = 0; i < count; i += kLanes) {
            const auto inSpan =
                static_cast<__mmask8>(_bzhi_u32(0xFF, static_cast<unsigned>(std::min(count - i, kLanes))));
            // Lanes past the span read texel (0, 0), inside every block, and
            // are never stored.
            // (v >> 16) pitch + (u >> 16) as one multiply-add of 16-bit
            // halves: u >> 16 into each lane's low half beside the high half
            // of v, times 1 and the pitch.
            const __m256i rowAndColumn = _mm256_blend_epi16(_mm256_srli_epi32(us, 16), vs, 0xAA);
            const __m256i index = _mm256_maskz_mov_epi32(inSpan, _mm256_madd_epi16(rowAndColumn, columnAndPitch));
            alignas(32) std::int32_t at[kLanes];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
            // Two halves gathered side by side, so the inserts form two short
            // chains instead of one long one.
            __m128i low = _mm_cvtsi32_si128(texels[at[0]]);
            __m128i high = _mm_cvtsi32_si128(texels[at[4]]);
            low = _mm_insert_epi16(low, texels[at[1]], 1);
            high = _mm_insert_epi16(high, texels[at[5]], 1);
            low = _mm_insert_epi16(low, texels[at[2]], 2);
            high = _mm_insert_epi16(high, texels[at[6]], 2);
            low = _mm_insert_epi16(low, texels[at[3]], 3);
            high = _mm_insert_epi16(high, texels[at[7]], 3);
            const __m128i texel = _mm_unpacklo_epi64(low, high);
            __mmask8 drawn = inSpan;
            if constexpr (kRule == Rule16::kKeyed || kRule == Rule16::kKeyedBlend) {
                drawn = _mm_mask_cmpneq_epi16_mask(inSpan, texel, keyTexel);
            }
            if constexpr (kRule == Rule16::kBlend || kRule == Rule16::kKeyedBlend) {
                const __m128i pixel = _mm_maskz_loadu_epi16(drawn, out + i);
                const __m128i blend = _mm_add_epi16(_mm_srli_epi16(_mm_and_si128(texel, blendMask), 1),
                                                    _mm_srli_epi16(_mm_and_si128(pixel, blendMask), 1));
                _mm_mask_storeu_epi16(out + i, drawn, blend);
            } else {
                _mm_mask_storeu_epi16(out + i, drawn, texel);
            }
            us = _mm256_add_epi32(us, stepU);
            vs = _mm256_add_epi32(vs, stepV);
        }
        leftX = WrapAdd(leftX, leftDx);
        rightX = WrapAdd(rightX, rightDx);
        u = WrapAdd(u, du);
        v = WrapAdd(v, dv);
        row += pitch;
    }
}

}  // namespace

bool Available() {
    static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                  __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
    return available;
}

void Fill(const Rows& rows, Rule16 rule, std::uint16_t key) {
    switch (rule) {
        case Rule16::kTextured: FillRows<Rule16::kTextured>(rows, key); break;
        case Rule16::kKeyed: FillRows<Rule16::kKeyed>(rows, key); break;
        case Rule16::kBlend: FillRows<Rule16::kBlend>(rows, key); break;
        case Rule16::kKeyedBlend: FillRows<Rule16::kKeyedBlend>(rows, key); break;
    }
}

}  // namespace rasterizer_wide

#else

bool rasterizer_wide::Available() { return false; }

#endif
