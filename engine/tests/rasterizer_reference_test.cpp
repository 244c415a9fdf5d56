// The fast rasterizer against a plain transcription of its rules, pixel for
// pixel, over many random triangles of every kind.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/rasterizer.h"
#include "engine/texture.h"
#include "reference_rasterizer.h"

namespace {

using reference::Rule;

// The scene number modulo 8 picks from this table, so 1500 scenes give the first four entries 188
// scenes apiece and the last four 187.
constexpr Rule kRules[] = {Rule::kTextured8, Rule::kKeyed8,       Rule::kTextured16, Rule::kKeyed16,
                           Rule::kBlend16,   Rule::kKeyedBlend16, Rule::kFlat16,     Rule::kChecker16};

// The canvas is larger than any clip rectangle, so a stray write shows.
constexpr int kCanvasSide = 72;
// With a side of 72 the canvas spans -8 to 63 in both directions, so drawing at negative
// coordinates is compared too.
constexpr int kCanvasOrigin = -8;

// A new value needs a case in Corners, which would otherwise leave xy unset, and an entry in the
// main test's shapes array, without which it is not drawn.
enum class Shape { kSmall, kTiny, kTies, kNarrow, kHuge, kExtreme };

// One generator feeds every choice, so the order of calls decides what all later calls return:
// adding or removing a single draw changes every scene after it. The standard fixes the engine's
// sequence but not how a distribution uses it, so another standard library may build other scenes
// from the same seed.
class RandomScenes {
public:
    explicit RandomScenes(std::uint32_t seed) : m_random(seed) {}

    // Both ends are included, and low must not exceed high.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool OneIn(int n) { return Between(1, n) == 1; }

    // Corners of one triangle (or quad) in the chosen shape.
    void Corners(Shape shape, int* xy, int count) {
        // Each case fills 2 * count values as x, y pairs, so a quad needs room for eight.
        switch (shape) {
            case Shape::kSmall:
                // The range passes the canvas by a few pixels on every side, so polygons get cut
                // at each edge.
                for (int i = 0; i < 2 * count; ++i) xy[i] = Between(-12, 68);
                break;
            case Shape::kTiny: {
                // A few pixels or none: most of a model's far triangles.
                const int x = Between(-10, 66), y = Between(-10, 66);
                for (int i = 0; i < count; ++i) {
                    // The offsets are drawn independently, so corners may coincide and leave a
                    // triangle without area.
                    xy[2 * i] = x + Between(0, 3);
                    xy[2 * i + 1] = y + Between(0, 3);
                }
                break;
            }
            case Shape::kTies: {
                // Few distinct values, so rows and columns coincide.
                const int rows[] = {Between(-4, 60), Between(-4, 60)};
                const int cols[] = {Between(-4, 60), Between(-4, 60)};
                for (int i = 0; i < count; ++i) {
                    // Corners land on at most four points, the crossings of two columns and two
                    // rows, so level edges, upright edges and repeated corners are common.
                    xy[2 * i] = cols[Between(0, 1)];
                    xy[2 * i + 1] = rows[Between(0, 1)];
                }
                // Half the time the first two corners are put on one row, which guarantees a level
                // edge between them.
                if (OneIn(2)) xy[1] = xy[3];
                break;
            }
            case Shape::kNarrow: {
                // A sliver a few pixels wide at its widest.
                const int x = Between(-6, 64), y = Between(-20, 40);
                for (int i = 0; i < count; ++i) {
                    xy[2 * i] = x + Between(0, 3);
                    xy[2 * i + 1] = y + Between(0, 60);
                }
                if (OneIn(2)) std::swap(xy[0], xy[1]);  // lying down as well
                break;
            }
            case Shape::kHuge:
                // Two corners can lie 800000 apart, and the product of two such differences does
                // not fit in 32 bits.
                for (int i = 0; i < 2 * count; ++i) xy[i] = Between(-400000, 400000);
                break;
            case Shape::kExtreme: {
                // The values sit at or just past the limits of 16 and 32 bits; INT_MAX minus
                // INT_MIN does not even fit an int. About a third of the coordinates come from
                // around the canvas instead, so that some of these polygons can still cover
                // pixels. The index range 0 to 10 must follow the table's eleven entries.
                const int values[] = {INT_MIN, INT_MIN + 1, -65536, -32769, -1, 0, 1, 32767, 65536, INT_MAX - 1, INT_MAX};
                for (int i = 0; i < 2 * count; ++i) {
                    xy[i] = OneIn(3) ? Between(-10, 70) : values[Between(0, 10)];
                }
                break;
            }
        }
    }

    // Texture coordinates near the texture, near the ends of its block (guard
    // rows included), now and then anywhere in 16 bits or beyond.
    void TextureCoordinates(int* uv, int count, int width, int height) {
        // Drawn once per polygon, so all its corners share one range: six in ten stay near the
        // texture, one in ten near the block's ends, two in ten span 16 bits and one in ten the
        // whole int range.
        const int kind = Between(0, 9);
        const int guard = CTexture::kGuardRows;
        for (int i = 0; i < count; ++i) {
            if (kind < 6) {
                uv[2 * i] = Between(-2, width + 1);
                uv[2 * i + 1] = Between(-2, height + 1);
            } else if (kind < 7) {
                uv[2 * i] = Between(-3, width + 2);
                // Rows run from -guard to height + guard - 1 with the guard rows counted, so
                // either choice takes in the two outermost rows of the block and two rows beyond
                // them.
                uv[2 * i + 1] = OneIn(2) ? Between(-guard - 2, -guard + 1) : Between(height + guard - 2, height + guard + 1);
            } else if (kind < 9) {
                uv[2 * i] = Between(-32768, 32767);
                uv[2 * i + 1] = Between(-32768, 32767);
            } else {
                uv[2 * i] = Between(INT_MIN, INT_MAX);
                uv[2 * i + 1] = Between(INT_MIN, INT_MAX);
            }
        }
    }

    // A texture whose texels, guard rows included, are random, with keys
    // common enough that keyed rules skip pixels.
    void FillTexture(CTexture& texture, int format) {
        // Create has to come first, since the texel size, the dimensions and the pixel pointer
        // read below describe the texture it made. A side may be as short as one texel.
        texture.Create(Between(1, 40), Between(1, 40), format);
        const int bytes = texture.BytesPerTexel();
        // m_pPixels points at row 0 with guard rows lying before it, so the block starts that many
        // rows earlier. At width 10 and two bytes a texel, each guard row is a step back of 20
        // bytes.
        auto* block = static_cast<std::uint8_t*>(texture.m_pPixels) -
                      static_cast<std::ptrdiff_t>(texture.Width()) * bytes * CTexture::kGuardRows;
        const std::size_t texels = static_cast<std::size_t>(texture.Width()) * (texture.Height() + 2 * CTexture::kGuardRows);
        for (std::size_t i = 0; i < texels; ++i) {
            std::uint16_t texel = static_cast<std::uint16_t>(Between(0, 0xFFFF));
            // About one texel in eight is forced to 0 and one in eight to 0xFFFF, the two keys the
            // main test chooses from. In a one-byte texture they become 0 and 0xFF.
            if (OneIn(4)) texel = OneIn(2) ? 0 : 0xFFFF;
            // Copying by the texture's texel size lets one loop fill both formats; a texel may be
            // at most two bytes, the size of the source.
            std::memcpy(block + i * bytes, &texel, static_cast<std::size_t>(bytes));
        }
    }

private:
    std::mt19937 m_random;
};

// Top and left are the first row and column inside, bottom and right the first outside. Equal ends
// make an empty rectangle.
struct Clip {
    int top, bottom, left, right;
};

// The plain rules drawing over a whole 64 x 64 canvas from the texture.
reference::Scene WholeCanvasScene(std::vector<std::uint16_t>& canvas, const CTexture& texture) {
    // Fields not set here, such as the origin, top and left, keep the defaults of Scene, and the
    // caller adds key and colour where its rule needs them. The scene points into the canvas and
    // the texture, so both must outlive it.
    reference::Scene s;
    s.target = canvas.data();
    s.pitch = 64;
    s.bottom = 64;
    s.right = 64;
    s.texels = texture.m_pPixels;
    s.texturePitch = texture.Width();
    s.textureHeight = texture.Height();
    return s;
}

// Each scene fixes a rule, texture, clip, key and colour, then piles eight polygons onto three
// canvases that began alike. Comparing the canvases whole after every polygon ties a difference to
// the polygon that caused it and also catches pixels written outside the clip.
TEST(RasterizerReferenceTest, FastFillersMatchThePlainRulesPixelForPixel) {
    RandomScenes random(20261219);
    const Shape shapes[] = {Shape::kSmall, Shape::kTiny, Shape::kTies, Shape::kNarrow, Shape::kHuge, Shape::kExtreme};
    constexpr int kScenes = 1500;
    constexpr int kPolygonsPerScene = 8;
    // Counts scenes, not polygons, because a scene ends at its first difference. The run stops
    // after five, so a broad failure does not flood the log.
    int differing = 0;
    for (int scene = 0; scene < kScenes && differing < 5; ++scene) {
        const Rule rule = kRules[scene % std::size(kRules)];
        const bool eightBit = reference::Is8Bit(rule);
        CTexture texture;
        random.FillTexture(texture, eightBit ? 0 : CTexture::kFormat16);
        // The whole canvas, an inner rectangle or an empty one.
        Clip clip{kCanvasOrigin, kCanvasOrigin + kCanvasSide, kCanvasOrigin, kCanvasOrigin + kCanvasSide};
        if (!random.OneIn(4)) {
            clip.top = random.Between(kCanvasOrigin, 40);
            // Drawing the far edge from the near one upwards allows an empty rectangle but not an
            // inverted one.
            clip.bottom = random.Between(clip.top, kCanvasOrigin + kCanvasSide);
            clip.left = random.Between(kCanvasOrigin, 40);
            clip.right = random.Between(clip.left, kCanvasOrigin + kCanvasSide);
        }
        const std::uint16_t key = random.OneIn(2) ? 0xFFFF : 0;
        // The range leaves out 0 and 0xFFFF, so the fill colour differs from either key.
        const std::uint16_t colour = static_cast<std::uint16_t>(random.Between(1, 0xFFFE));
        const std::uint16_t background = static_cast<std::uint16_t>(random.Between(0, 0xFFFF));
        std::vector<std::uint16_t> plain(kCanvasSide * kCanvasSide, background);
        // The fast rasterizer twice: with wide rows where this processor has
        // them, and with the plain rows only.
        std::vector<std::uint16_t> fast[2] = {plain, plain};
        CRasterizer rasterizers[2];
        for (int i = 0; i < 2; ++i) {
            CRasterizer& r = rasterizers[i];
            r.SetWideRows(i == 0);
            r.SetMode(eightBit ? CRasterizer::kMode8 : CRasterizer::kMode16);
            // The pitch counts target pixels. An 8-bit pixel is half a canvas element, so a row of
            // 72 elements is 144 pixels long, of which the clip admits the first 72 at most.
            r.SetTarget(fast[i].data(), eightBit ? 2 * kCanvasSide : kCanvasSide, kCanvasOrigin, kCanvasOrigin);
            r.SetClip(clip.top, clip.bottom, clip.left, clip.right);
            r.SetTexture(texture.m_pPixels, texture.Width(), texture.Height());
            r.SetKeyTexel(key);
        }
        reference::Scene s;
        s.target = plain.data();
        s.pitch = eightBit ? 2 * kCanvasSide : kCanvasSide;
        s.originX = kCanvasOrigin;
        s.originY = kCanvasOrigin;
        s.top = clip.top;
        s.bottom = clip.bottom;
        s.left = clip.left;
        s.right = clip.right;
        s.texels = texture.m_pPixels;
        s.texturePitch = texture.Width();
        s.textureHeight = texture.Height();
        s.key = key;
        s.colour = colour;

        for (int p = 0; p < kPolygonsPerScene; ++p) {
            const int count = random.OneIn(3) ? 4 : 3;
            int xy[8];
            int uv[8];
            // Dividing by the number of rules keeps the starting shape for eight scenes, so every
            // rule meets it; adding p then moves through all six shapes within a scene. Scene 17
            // takes rule 1, kKeyed8, and starts at 17 / 8 = 2, kTies; its polygon 4 wraps round to
            // kSmall.
            random.Corners(shapes[(scene / std::size(kRules) + p) % std::size(shapes)], xy, count);
            // Drawn for the flat and checker rules too, although their fast calls take no texture
            // coordinates.
            random.TextureCoordinates(uv, count, texture.Width(), texture.Height());
            for (CRasterizer& r : rasterizers) {
                switch (rule) {
                    case Rule::kTextured8:
                    case Rule::kTextured16: r.DrawTextured(count, xy, uv); break;
                    case Rule::kKeyed8:
                    case Rule::kKeyed16: r.DrawKeyed(count, xy, uv); break;
                    case Rule::kBlend16: r.DrawBlend(count, xy, uv); break;
                    case Rule::kKeyedBlend16: r.DrawKeyedBlend(count, xy, uv); break;
                    case Rule::kFlat16: r.DrawFlat(count, xy, colour); break;
                    case Rule::kChecker16: r.DrawChecker(count, xy, colour); break;
                }
            }
            reference::Polygon(s, rule, count, xy, uv);
            if (fast[0] != plain || fast[1] != plain) {
                ++differing;
                ADD_FAILURE() << (fast[0] != plain ? "wide rows" : "plain rows") << ": scene " << scene << " rule "
                              << static_cast<int>(rule) << " polygon " << p << " corners " << xy[0] << "," << xy[1]
                              << " " << xy[2] << "," << xy[3] << " " << xy[4] << "," << xy[5] << " uv " << uv[0]
                              << "," << uv[1] << " " << uv[2] << "," << uv[3] << " " << uv[4] << "," << uv[5]
                              << " clip " << clip.top << ".." << clip.bottom << " x " << clip.left << ".."
                              << clip.right;
                // The canvases stay different from here on, so further polygons would only report
                // the same difference again.
                break;
            }
        }
    }
}

// The rules' own corner cases, through the same comparison: a tie decides the
// long edge, a width of 1 to 3 raises the gradient's divisor, the middle corner
// on the long edge draws nothing, and a triangle exactly on the clip's edges.
TEST(RasterizerReferenceTest, ChosenCornerCasesMatchThePlainRules) {
    struct Case {
        const char* name;
        int xy[6];
        int uv[6];
    };
    // The first two cases are one triangle with its corners listed in another order. In the width
    // cases the long edge stands at x = 5 and the middle corner lies on row 20, so its x of 6, 3
    // or 8 gives widths 1, -2 and 3.
    const Case cases[] = {
        {"tie, top last", {10, 36, 24, 36, 30, 12}, {8, 38, 5, 22, 0, 24}},
        {"tie, top first", {30, 12, 10, 36, 24, 36}, {0, 24, 8, 38, 5, 22}},
        {"two corners on the top row", {2, 3, 20, 3, 9, 30}, {0, 0, 31, 0, 15, 31}},
        {"width 1", {5, 0, 6, 20, 5, 40}, {0, 0, 31, 31, 0, 31}},
        {"width -2", {5, 0, 3, 20, 5, 40}, {0, 0, 31, 31, 0, 31}},
        {"width 3", {5, 0, 8, 20, 5, 40}, {31, 0, 0, 31, 5, 3}},
        {"middle on the long edge", {0, 0, 2, 2, 4, 4}, {0, 0, 9, 9, 3, 3}},
        {"on the clip's edges", {0, 0, 63, 0, 0, 63}, {0, 0, 31, 0, 0, 31}},
        {"one row", {0, 5, 30, 5, 12, 6}, {0, 0, 31, 3, 3, 31}},
    };
    CTexture texture;
    // A generator of its own keeps this texture independent of how many draws the random test
    // makes.
    RandomScenes(7).FillTexture(texture, CTexture::kFormat16);
    for (const Case& c : cases) {
        for (const Rule rule : {Rule::kTextured16, Rule::kKeyed16, Rule::kFlat16}) {
            for (const bool wide : {true, false}) {
                // Every combination starts on fresh canvases, so one mismatch does not carry over
                // into the next.
                std::vector<std::uint16_t> fast(64 * 64, 0x5555);
                std::vector<std::uint16_t> plain = fast;
                CRasterizer r;
                r.SetWideRows(wide);
                r.SetMode(CRasterizer::kMode16);
                r.SetTarget(fast.data(), 64);
                r.SetClip(0, 64, 0, 64);
                r.SetTexture(texture.m_pPixels, texture.Width(), texture.Height());
                r.SetKeyTexel(0xFFFF);
                reference::Scene s = WholeCanvasScene(plain, texture);
                s.key = 0xFFFF;
                s.colour = 0x1234;
                if (rule == Rule::kTextured16) {
                    r.DrawTextured(3, c.xy, c.uv);
                } else if (rule == Rule::kKeyed16) {
                    r.DrawKeyed(3, c.xy, c.uv);
                } else {
                    r.DrawFlat(3, c.xy, 0x1234);
                }
                reference::Polygon(s, rule, 3, c.xy, c.uv);
                EXPECT_EQ(fast, plain) << c.name << " rule " << static_cast<int>(rule) << (wide ? " wide" : " plain");
            }
        }
    }
}

// The widest texture, one texel past a 16-bit row step: the wide rows leave
// it to the plain ones, whose reads across the guard rows land where the rules
// say.
TEST(RasterizerReferenceTest, ATextureWiderThanSixteenBitsMatchesThePlainRules) {
    CTexture texture;
    // An assertion that ends the test here, since the fill below writes through the block that
    // Create must have provided.
    ASSERT_EQ(texture.Create(CTexture::kMaxSide, 1, CTexture::kFormat16), 1);
    std::uint16_t* block = texture.Texels16() - static_cast<std::ptrdiff_t>(texture.Width()) * CTexture::kGuardRows;
    const std::size_t texels = static_cast<std::size_t>(texture.Width()) * (1 + 2 * CTexture::kGuardRows);
    for (std::size_t i = 0; i < texels; ++i) {
        // Multiplying and keeping bits 16 to 31 scatters the values without a generator: texel 1
        // becomes 0x9E37 and texel 2 0x3C6E. A read from a wrong address is then likely to show as
        // a wrong colour.
        block[i] = static_cast<std::uint16_t>(i * 2654435761U >> 16);
    }
    const int xy[] = {2, 1, 60, 9, 10, 62};
    // The texture is one row high, so of the rows -3 to 4 spanned here only row 0 is its own.
    const int uv[] = {0, -3, 12000, 3, 6000, 4};
    std::vector<std::uint16_t> fast(64 * 64, 0x5555);
    std::vector<std::uint16_t> plain = fast;
    // SetWideRows is not called, so the rasterizer's own default decides which rows are tried.
    CRasterizer r;
    r.SetMode(CRasterizer::kMode16);
    r.SetTarget(fast.data(), 64);
    r.SetClip(0, 64, 0, 64);
    r.SetTexture(texture.m_pPixels, texture.Width(), texture.Height());
    r.DrawTextured(3, xy, uv);
    const reference::Scene s = WholeCanvasScene(plain, texture);
    reference::Polygon(s, Rule::kTextured16, 3, xy, uv);
    EXPECT_EQ(fast, plain);
}

}  // namespace
