/*
 * Turns a posed 3D hamster into a small picture with soft edges and pastes it onto an
 * illustration. Draw wraps the pose as a motion, applies it to a freshly parsed model, renders
 * that at four times the sprite's resolution on a magenta backdrop, then averages each block of
 * samples into a colour and a coverage. HamsterArtist keeps the body, its encoded bytes and the
 * coat between calls; a second coat with closed eyes is made when first needed. Paste blends the
 * resulting Sprite by its coverage.
 */
#include "content/scenes/hamster_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "content/hamster/hamster_body.h"
#include "content/kit/paint.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/texture_bmp.h"
#include "tools/model_render.h"

namespace {

// Samples per sprite pixel along each side: the engine draws hard edges, the
// illustration wants soft ones.
constexpr int kSupersample = 4;
// The renderer's background: pure magenta, a colour no coat texel has.
constexpr std::uint16_t kBackdrop = 0x7C1F;
// Room enough around the origin for any pose (model units each side).
constexpr double kViewHalfExtent = 600.0;

Rgb From555(std::uint16_t texel)
{
    // Copying the top bits into the low ones stretches 0..31 over the full 0..255: 31 becomes 255
    // and 16 becomes 132.
    const auto expand = [](int c) { return static_cast<uint8_t>(c << 3 | c >> 2); };
    return {expand(texel >> 10 & 31), expand(texel >> 5 & 31), expand(texel & 31)};
}

// Dropping the low three bits exactly undoes From555, so a texel that is read and written back
// unchanged keeps its value.
std::uint16_t To555(Rgb c) { return static_cast<std::uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)); }

// The coat's eyes are its darkest texels on the head.
bool IsEyeTexel(std::uint16_t texel) { return std::max({texel >> 10 & 31, texel >> 5 & 31, texel & 31}) <= 9; }

// The head's local direction (x the hamster's left, y up, z the nose) of a texel.
Vec3 HeadDirection(const EllipsoidTexels& head, double u, double v)
{
    // Latitude is measured from the nose: at 0 the direction is (0, 0, 1), whatever the longitude.
    const double lon = head.Longitude(u), lat = head.Latitude(v);
    return {std::sin(lat) * std::cos(lon), std::sin(lat) * std::sin(lon), std::cos(lat)};
}

// Position and size are kept as direction and angle on the head, so the uneven stretch of the
// texture does not distort them.
struct EyeSpot {
    Vec3 centre;     // unit direction
    double radius;   // angle, radians
};

// Dark blobs of the head's texels, each one eye.
std::vector<EyeSpot> FindEyes(const CTexture& texture, const EllipsoidTexels& head)
{
    const int u0 = static_cast<int>(head.uv.u0), u1 = static_cast<int>(head.uv.u1);
    const int v0 = static_cast<int>(head.uv.v0), v1 = static_cast<int>(head.uv.v1);
    const int w = texture.Width();
    const std::uint16_t* texels = texture.Texels16();
    std::vector<uint8_t> seen(static_cast<size_t>(w) * static_cast<size_t>(texture.Height()));
    std::vector<EyeSpot> eyes;
    for (int v = v0; v <= v1; ++v) {
        for (int u = u0; u <= u1; ++u) {
            if (seen[static_cast<size_t>(v * w + u)] || !IsEyeTexel(texels[v * w + u]))
                continue;
            // Flood fill with its own stack over the four direct neighbours, kept inside the
            // head's rectangle, whose end row and column are included.
            std::vector<std::pair<int, int>> blob, stack{{u, v}};
            seen[static_cast<size_t>(v * w + u)] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                blob.push_back({x, y});
                const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& n : next) {
                    if (n[0] < u0 || n[0] > u1 || n[1] < v0 || n[1] > v1)
                        continue;
                    const size_t at = static_cast<size_t>(n[1] * w + n[0]);
                    if (!seen[at] && IsEyeTexel(texels[at])) {
                        // Marked when pushed, not when popped, so a texel reached from several
                        // sides enters the blob once.
                        seen[at] = 1;
                        stack.push_back({n[0], n[1]});
                    }
                }
            }
            if (blob.size() < 12)
                continue;  // a stray dark fleck, not an eye
            Vec3 sum;
            for (const auto& [x, y] : blob)
                sum = sum + HeadDirection(head, x + 0.5, y + 0.5);
            // The normalised sum of all texel directions is the blob's mean direction; the 0.5
            // offsets sample texel centres.
            const Vec3 centre = Unit(sum);
            double radius = 0.0;
            // The radius is the widest angle from the centre to a texel. The clamp matters because
            // rounding can push the dot product just past 1, where acos yields NaN.
            for (const auto& [x, y] : blob)
                radius = std::max(radius, std::acos(std::clamp(Dot(centre, HeadDirection(head, x + 0.5, y + 0.5)), -1.0, 1.0)));
            eyes.push_back({centre, radius});
        }
    }
    return eyes;
}

// Sleeping eyes: each eye is covered with the fur round it, and a soft lid line
// curves across where it was.
void CloseEyes(CTexture& texture, const EllipsoidTexels& head)
{
    const int w = texture.Width();
    std::uint16_t* texels = texture.Texels16();
    const Rgb lid{92, 58, 44};
    const std::vector<EyeSpot> eyes = FindEyes(texture, head);
    // A sleeper with one eye open, or none closed, would be worse than no picture.
    if (eyes.size() != 2)
        throw std::runtime_error("the coat's two eyes are not where the head's dark texels are");
    for (const EyeSpot& eye : eyes) {
        // Builds a flat frame touching the head at the eye: across is level and up is
        // perpendicular to both. It relies on the eye not pointing straight up, where the cross
        // product would vanish.
        const Vec3 across = Unit(Cross(Vec3{0, 1, 0}, eye.centre));
        const Vec3 up = Cross(eye.centre, across);
        // Gives a texel's place in that frame in eye radii, so the limits below suit an eye of any
        // size.
        const auto place = [&](int u, int v, double& a, double& b) {
            const Vec3 rel = HeadDirection(head, u + 0.5, v + 0.5) - eye.centre;
            a = Dot(rel, across) / eye.radius;
            b = Dot(rel, up) / eye.radius;
        };
        double r = 0, g = 0, bl = 0;
        int ring = 0;
        for (int v = static_cast<int>(head.uv.v0); v <= static_cast<int>(head.uv.v1); ++v)
            for (int u = static_cast<int>(head.uv.u0); u <= static_cast<int>(head.uv.u1); ++u) {
                double a, b;
                place(u, v, a, b);
                const double d = std::hypot(a, b);
                // The ring begins where the repainted patch ends, so it collects surrounding fur
                // and not the eye's own dark texels.
                if (d > 1.5 && d < 1.8) {
                    const Rgb c = From555(texels[v * w + u]);
                    r += c.r, g += c.g, bl += c.b, ++ring;
                }
            }
        if (ring == 0)
            continue;
        const Rgb fur{static_cast<uint8_t>(r / ring), static_cast<uint8_t>(g / ring), static_cast<uint8_t>(bl / ring)};
        for (int v = static_cast<int>(head.uv.v0); v <= static_cast<int>(head.uv.v1); ++v)
            for (int u = static_cast<int>(head.uv.u0); u <= static_cast<int>(head.uv.u1); ++u) {
                double a, b;
                place(u, v, a, b);
                const double d = std::hypot(a, b);
                if (d >= 1.5)
                    continue;
                // Pure fur up to 1.25 radii, then a blend back into the coat until 1.5; at 1.375
                // the two are half and half. The lid's curve is lowest in the middle, at b =
                // -0.15, and rises to 0.20 at a = -1 and a = 1.
                Rgb c = Mix(fur, From555(texels[v * w + u]), std::clamp((d - 1.25) / 0.25, 0.0, 1.0));
                // A gentle downward curve, as a sleeper's closed lid.
                if (std::fabs(a) < 1.0 && std::fabs(b - (-0.15 + 0.35 * a * a)) < 0.16)
                    c = lid;
                texels[v * w + u] = To555(c);
            }
    }
}

}  // namespace

// Pixels outside the picture are skipped, so left and top may be negative or the sprite may
// overhang.
void Paste(RgbPicture& picture, const Sprite& sprite, int left, int top, bool mirror)
{
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height())
                continue;
            // Mirroring reads the row from its far end: in a sprite 10 wide, x = 0 takes column 9.
            const int sx = mirror ? sprite.width - 1 - x : x;
            const double a = sprite.AlphaAt(sx, y);
            if (a > 0.0)
                picture.At(px, py) = Mix(picture.At(px, py), sprite.ColourAt(sx, y), a);
        }
}

// Members are initialised in declaration order, and skeleton and modelBytes are built from body,
// so body has to stay first.
struct HamsterArtist::Parts {
    HamsterBody body = BuildHamsterBody();
    Skeleton skeleton{body.model};
    std::vector<uint8_t> modelBytes = EncodeModel(body.model);
    std::string coat;
    CTexture open;
    // Made on the first sleeping picture: a dark coat has no eyes to close,
    // and only the scenes of one coat show sleepers.
    std::unique_ptr<CTexture> closed;
};

// The open-eyed coat is read at once, so a missing coat throws here rather than at the first
// drawing.
HamsterArtist::HamsterArtist(const std::string& gameDir, const std::string& stem) : m_parts(std::make_unique<Parts>())
{
    m_parts->coat = gameDir + "/3d/hamster/" + stem + ".qd";
    if (LoadTextureBmp(m_parts->open, m_parts->coat) != 0)
        throw std::runtime_error("cannot read the coat " + m_parts->coat);
}

const CTexture& HamsterArtist::ClosedEyes() const
{
    if (!m_parts->closed) {
        // Worked on in a local and stored only after CloseEyes succeeds; if that throws, no
        // half-made coat is cached and the next call starts again.
        auto closed = std::make_unique<CTexture>();
        if (LoadTextureBmp(*closed, m_parts->coat) != 0)
            throw std::runtime_error("cannot read the coat " + m_parts->coat);
        CloseEyes(*closed, m_parts->body.head);
        m_parts->closed = std::move(closed);
    }
    return *m_parts->closed;
}

// Defined here because destroying the unique_ptr needs the complete Parts.
HamsterArtist::~HamsterArtist() = default;

Sprite HamsterArtist::Draw(const Pose& pose, double pixelsPerUnit, Eyes eyes) const
{
    // A new model is parsed for each drawing, so no earlier pose can linger in its bones.
    CModel model;
    if (model.Parse(m_parts->modelBytes.data(), m_parts->modelBytes.size(), ModelVariant::Game) != 0)
        throw std::runtime_error("the hamster model does not load");
    // The callback ignores its time argument and returns the same pose, making the motion a still.
    const std::vector<uint8_t> motionBytes =
        EncodeMotion(AuthorMotion(m_parts->skeleton, 2, 1, [&](double) { return pose; }));
    CMotion motion;
    // The motion must be parsed and then bound to the model before Apply can pose it, and all of
    // that must precede Render.
    if (motion.Parse(motionBytes.data(), motionBytes.size()) != 0 || refresh(motion, &model) != 0)
        throw std::runtime_error("the hamster pose does not bind");
    motion.Apply(0.0f);

    RenderSettings settings;
    // The whole-pixel size is rounded up before multiplying, so the side is an exact multiple of
    // kSupersample. At 0.25 pixels per unit, 1200 units give 300 pixels and 1200 samples.
    settings.width = settings.height = static_cast<int>(std::ceil(2.0 * kViewHalfExtent * pixelsPerUnit)) * kSupersample;
    settings.scale = static_cast<float>(pixelsPerUnit * kSupersample);
    settings.background = kBackdrop;
    ModelRenderer renderer(settings);
    renderer.Render(model, eyes == Eyes::Closed ? ClosedEyes() : m_parts->open);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!renderer.Bounds(left, top, right, bottom))
        throw std::runtime_error("the posed hamster is out of view");
    const int side = settings.width;
    // Bounds are clamped to the picture and then reduced to sprite pixels. They are inclusive,
    // hence the + 1 below: samples 401 to 799 become pixels 100 to 199, a width of 100.
    left = std::max(0, left) / kSupersample;
    top = std::max(0, top) / kSupersample;
    right = std::min(side - 1, right) / kSupersample;
    bottom = std::min(side - 1, bottom) / kSupersample;

    Sprite sprite;
    sprite.width = right - left + 1;
    sprite.height = bottom - top + 1;
    sprite.colour.resize(static_cast<size_t>(sprite.width * sprite.height));
    sprite.alpha.resize(sprite.colour.size());
    const std::vector<std::uint16_t>& samples = renderer.Picture();
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const int hx = (left + x) * kSupersample + sx, hy = (top + y) * kSupersample + sy;
                    const std::uint16_t texel = samples[static_cast<size_t>(hy * side + hx)];
                    // Backdrop samples are left out of the colour average, so edge pixels carry no
                    // magenta tint; they only lower the coverage.
                    if (texel == kBackdrop)
                        continue;
                    const Rgb c = From555(texel);
                    r += c.r, g += c.g, b += c.b, ++covered;
                }
            const size_t at = static_cast<size_t>(y * sprite.width + x);
            if (covered > 0)
                sprite.colour[at] = {static_cast<uint8_t>(r / covered), static_cast<uint8_t>(g / covered),
                                     static_cast<uint8_t>(b / covered)};
            // Share of the 16 samples that hit the hamster: 4 hits give 0.25. With no hits the
            // colour stays unset and the alpha is 0, which Paste skips.
            sprite.alpha[at] = covered / double(kSupersample * kSupersample);
        }
    return sprite;
}
