#pragma once

#include <cstddef>
#include <cstdint>

// The rows of a triangle's half that needs no clipping and whose every texel
// read is vouched for, drawn by the 16-bit texturing rules eight pixels at a
// time with masked stores. The plain rows' loop ends after a handful of pixels
// on every row, at a place no branch predictor can guess; here a row takes one
// step per eight pixels, which most rows of a small triangle fit in. Pixels are
// the plain rows' own: the same 32-bit wrapping arithmetic, lane by lane.
//
// Built for x86-64 with GCC or Clang and used where the processor has AVX-512
// BW and VL; elsewhere Available() is false.
namespace rasterizer_wide {

enum class Rule16 {
    kTextured,    // pixel = texel
    kKeyed,       // pixel = texel, but for the key texel
    kBlend,       // pixel = the blend of texel and pixel
    kKeyedBlend,  // the blend, but for the key texel
};

// One half ready to walk, in 16.16: the edges at its first row and their steps
// per row, the texture coordinates down the left edge and across a row.
struct Rows {
    std::uint16_t* firstRow;  // the target's pixel at column 0 of the first row
    std::ptrdiff_t pitch;     // pixels from one row to the next
    int count;
    std::int32_t leftX, leftDx;
    std::int32_t rightX, rightDx;
    std::int32_t u, du, v, dv;
    std::int32_t dudx, dvdx;
    const std::uint16_t* texels;  // texel (0, 0)
    std::int32_t texturePitch;
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline constexpr bool kBuilt = true;
#else
inline constexpr bool kBuilt = false;
#endif

// The widest texture Fill reads: its row index is a 16-bit multiply.
inline constexpr std::int32_t kMaxTexturePitch = 32767;

// Whether this processor runs Fill; false where it is not built.
bool Available();

// Defined where built, and only to be called where Available() is true. key
// is the texel the keyed rules leave out.
void Fill(const Rows& rows, Rule16 rule, std::uint16_t key);

}  // namespace rasterizer_wide
