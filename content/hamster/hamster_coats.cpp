/*
 * Paints the hamster's skin texture from a table of coats. PaintCoat takes each texel, finds the
 * body part whose atlas area holds it, and turns it into a point, a normal and a direction on that
 * part, from which the part's painter picks a colour. Markings are thus worked out on the solid
 * figure instead of on the flat picture. Light and grain are baked in last, and all noise comes
 * from the coat's seed, so a coat paints the same way each time.
 */
#include "content/hamster/hamster_coats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>


namespace {

constexpr Colour kEarPink{236, 164, 170};
constexpr Colour kPawPink{242, 186, 184};
constexpr Colour kNosePink{226, 122, 142};
constexpr Colour kBlush{244, 156, 164};
constexpr Colour kEyeDark{26, 20, 30};
constexpr Colour kEyeShine{236, 238, 244};
constexpr Colour kEyeRim{150, 132, 140};
constexpr Colour kMouth{150, 84, 90};
constexpr Colour kWhite{240, 238, 232};
constexpr Colour kBlack{40, 34, 38};

// The clamp lets callers pass any weight: 0 or less gives a, 1 or more gives b. Painters layer by
// calling this repeatedly, so a later mix covers an earlier one.
Colour Mix(const Colour& a, const Colour& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The result may exceed 255; Opaque does the limiting at the end.
Colour Scale(const Colour& a, double s) { return {a.r * s, a.g * s, a.b * s}; }

// An S-shaped ramp from 0 at edge0 to 1 at edge1. Edges may be given in falling order to fade out:
// Smooth(22, 10, 16) is halfway, 0.5, and anything below 10 gives 1. The two edges must differ, or
// this divides by zero.
double Smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Unsigned arithmetic wraps by definition, so negative coordinates are fine. Each coordinate is
// stirred in before the next is added, which makes the result depend on their order.
uint32_t Hash(int32_t x, int32_t y, int32_t z, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= static_cast<uint32_t>(z) * 0x9E3779B1u;
    h = (h ^ (h >> 16)) * 0x85EBCA6Bu;
    return h ^ (h >> 13);
}

double Lattice(int32_t x, int32_t y, int32_t z, uint32_t seed) { return (Hash(x, y, z, seed) & 0xFFFF) / 65535.0; }

// Smooth value noise in 0..1 with features about one unit apart.
double Noise(const Vec3& p, uint32_t seed)
{
    // Floor, not a plain cast, because points lie on both sides of zero: -0.3 belongs to cell -1
    // at fraction 0.7, while a cast would put it in cell 0 with a negative fraction.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy), iz = static_cast<int32_t>(fz);
    // Smoothing the fractions flattens the blend at cell borders, so no creases show where cells
    // meet.
    const double tx = Smooth(0, 1, p.x - fx), ty = Smooth(0, 1, p.y - fy), tz = Smooth(0, 1, p.z - fz);
    double corner[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c)
                corner[a][b][c] = Lattice(ix + a, iy + b, iz + c, seed);
    // The eight corners are blended along x, then y, then z. Each step is a weighted average, so
    // the result stays within 0..1.
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const double x00 = lerp(corner[0][0][0], corner[1][0][0], tx), x10 = lerp(corner[0][1][0], corner[1][1][0], tx);
    const double x01 = lerp(corner[0][0][1], corner[1][0][1], tx), x11 = lerp(corner[0][1][1], corner[1][1][1], tx);
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

// Two octaves, for patch outlines that are round but not perfect.
double Patches(const Vec3& p, double size, uint32_t seed)
{
    // Dividing by size makes the main features about that many body units wide; the finer octave
    // is 2.3 times smaller. The weights add up to 1, which keeps the sum in 0..1 for the
    // thresholds in Fur.
    const Vec3 q = p * (1.0 / size);
    return Noise(q, seed) * 0.7 + Noise(q * 2.3, seed + 17) * 0.3;
}

// Where a texel lands: the rest-pose point, its outward normal, and the unit
// direction in the part's own frame (z = the part's pole).
struct Spot {
    Vec3 point;
    Vec3 normal;
    Vec3 local;
};

Spot SpotOf(const EllipsoidTexels& part, double u, double v)
{
    // Latitude is counted from the pole: at 0 the local direction is {0, 0, 1}. It lies on a unit
    // sphere whatever the part's size, so the face can be laid out in angles.
    const double lon = part.Longitude(u), lat = part.Latitude(v);
    return {part.shape.PointAt(lon, lat), part.shape.NormalAt(lon, lat),
            {std::sin(lat) * std::cos(lon), std::sin(lat) * std::sin(lon), std::cos(lat)}};
}

// Light from above, the same in every facing.
Colour Shade(const Colour& colour, const Vec3& normal)
{
    // A normal straight up gives 1.04, straight ahead 0.84 and straight down 0.56.
    const double light = 0.80 + 0.24 * normal.y + 0.04 * normal.z;
    return Scale(colour, light);
}

// The coat colour of the fur at a point of the body or head (before the face).
Colour Fur(const Coat& coat, const Spot& spot, bool onHead)
{
    const Vec3& p = spot.point;
    // Belly and chin: the underside.
    const double under = Smooth(-0.05, -0.45, spot.normal.y);
    // Under is 0 on the sides and back and reaches 1 where the normal points clearly down. The
    // patterns reuse it to thin their marks on the belly.
    Colour colour = Mix(coat.top, coat.belly, under);
    switch (coat.pattern) {
    case CoatPattern::Solid:
        break;
    case CoatPattern::Piebald: {
        // Place slides the sampling point by 300 units per 1, which picks other patches without
        // changing the seed.
        const double n = Patches(p + Vec3{coat.place * 300, 0, 0}, 95.0, coat.seed);
        // Amount lowers the threshold, so more of it means more patches: 0.45 starts marking at
        // noise 0.55 and is full at 0.59.
        const double patch = Smooth(1.0 - coat.amount, 1.0 - coat.amount + 0.04, n) * (1.0 - under * 0.8);
        colour = Mix(colour, coat.mark, patch);
        break;
    }
    case CoatPattern::Panda: {
        // A dark band round the body at z = place x 100, and for place above 1 a
        // dark hood over the head.
        const double bandCentre = -40.0 + coat.place * 90.0;
        // Amount x 100 is half the band's width with a soft edge of 8 units each way: 0.75 is
        // fully dark within 67 units of the centre and gone at 83.
        const double band = Smooth(coat.amount * 100.0 + 8, coat.amount * 100.0 - 8, std::fabs(p.z - bandCentre));
        double dark = onHead ? 0.0 : band * (1.0 - under * 0.9);
        // An even seed turns on the hood, as for c6; c4 and c5 have odd seeds. The local z factor
        // fades it out towards the nose, leaving the face light.
        if (onHead && coat.seed % 2 == 0)
            dark = Smooth(-0.2, 0.1, spot.normal.y) * Smooth(0.92, 0.75, spot.local.z);
        colour = Mix(colour, coat.mark, dark);
        break;
    }
    case CoatPattern::Band: {
        // No thinning by under here, so the band closes round the belly too.
        const double band = Smooth(coat.amount * 100.0 + 8, coat.amount * 100.0 - 8, std::fabs(p.z - 20.0 * coat.place));
        if (!onHead)
            colour = Mix(colour, coat.mark, band);
        break;
    }
    case CoatPattern::Ticked: {
        const double tick = Noise(p * (1.0 / 6.0), coat.seed);
        colour = Mix(colour, coat.mark, Smooth(0.55, 0.85, tick) * 0.55 * (1.0 - under));
        // Amount acts as a switch here: above 0.5 a stripe along the spine joins the flecks, as on
        // b5 and a3 but not b4.
        if (coat.amount > 0.5) {
            const double stripe = Smooth(22, 10, std::fabs(p.x)) * Smooth(0.55, 0.8, spot.normal.y);
            colour = Mix(colour, coat.mark, stripe * (onHead ? 0.4 : 0.85));
        }
        break;
    }
    case CoatPattern::DorsalStripe: {
        // An amount of 0.4 gives width 18: full colour to 14 units from the middle line, none from
        // 24. The normal keeps the stripe off the belly.
        const double width = 10.0 + coat.amount * 20.0;
        const double stripe = Smooth(width + 6, width - 4, std::fabs(p.x)) * Smooth(0.4, 0.7, spot.normal.y);
        colour = Mix(colour, coat.mark, stripe * (onHead ? 0.5 : 1.0));
        break;
    }
    case CoatPattern::Tortoiseshell: {
        const double a = Patches(p, 70.0, coat.seed);
        // Another offset and seed keep the second patches independent of the first. They are mixed
        // in last, so mark2 wins where both overlap.
        const double b = Patches(p + Vec3{500, 0, 0}, 55.0, coat.seed + 5);
        colour = Mix(colour, coat.mark, Smooth(0.52, 0.56, a) * (1.0 - under * 0.6));
        colour = Mix(colour, coat.mark2, Smooth(0.60 - coat.amount * 0.2, 0.64 - coat.amount * 0.2, b) * (1.0 - under * 0.3));
        break;
    }
    case CoatPattern::Tiger: {
        // Stripes repeat about every 70 units along the body (2 pi / 0.09). The inner sine bends
        // them across its width, and place shifts their phase.
        const double wave = std::sin((p.z + 12.0 * std::sin(p.x * 0.05)) * 0.09 + coat.place);
        const double stripe = Smooth(0.55, 0.8, wave) * Smooth(0.0, 0.45, spot.normal.y);
        colour = Mix(colour, coat.mark, stripe * (onHead ? 0.7 : 1.0));
        break;
    }
    }
    return colour;
}

// Angle between two unit vectors.
double Apart(const Vec3& a, const Vec3& b) { return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)); }

Colour PaintHead(const Coat& coat, const Spot& spot)
{
    const Vec3& u = spot.local;  // x = the hamster's left, y = up, z = forward
    Colour colour = Fur(coat, spot, true);
    // Features are mirrored by picking the eye and cheek on the texel's own side, so each is
    // described just once.
    const double side = u.x >= 0 ? 1.0 : -1.0;
    const Vec3 eye = Unit(Vec3{side * 0.60, 0.30, 0.74});

    // Panda coats frame the eyes with dark patches.
    if (coat.pattern == CoatPattern::Panda)
        colour = Mix(colour, coat.mark, Smooth(0.44, 0.36, Apart(u, eye)));
    // A light muzzle round the nose and soft pink cheeks.
    colour = Mix(colour, coat.belly, Smooth(0.55, 0.35, Apart(u, Unit(Vec3{0, -0.28, 0.96}))) * 0.85);
    colour = Mix(colour, kBlush, Smooth(0.30, 0.12, Apart(u, Unit(Vec3{side * 0.72, -0.12, 0.68}))) * 0.45);
    // Shading comes before the mouth and eyes, which therefore keep their flat colours.
    colour = Shade(colour, spot.normal);

    // The mouth: a short line under the nose that splits into two curves.
    const double mouthY = u.y + 0.30;
    if (u.z > 0.8 && std::fabs(u.x) < 0.012 && mouthY < 0.16 && mouthY > 0.05)
        colour = kMouth;
    // Taking the absolute x folds two circles into one test. Their centres lie 0.07 to either side
    // and their radius is 0.07, so they meet in the middle, where the line under the nose ends;
    // the height limit keeps the lower halves.
    const double curve = std::hypot(std::fabs(u.x) - 0.07, mouthY - 0.05);
    if (u.z > 0.8 && mouthY < 0.06 && std::fabs(curve - 0.07) < 0.014)
        colour = kMouth;

    // Big dark eyes with a bright catch-light.
    const Vec3 rel = u - eye;
    // Offsets are measured along two axes at right angles to the eye's direction, one towards the
    // hamster's left and one up. Dividing by 0.20 and 0.24 makes the eye a slightly tall oval with
    // its edge at radius 1.
    const double across = Dot(rel, Unit(Cross(Vec3{0, 1, 0}, eye)));
    const double upDown = Dot(rel, Unit(Cross(eye, Cross(Vec3{0, 1, 0}, eye))));
    const double radius = std::hypot(across / 0.20, upDown / 0.24);
    if (radius < 1.0) {
        colour = Mix(kEyeDark, Scale(kEyeDark, 1.9), Smooth(0.2, -0.9, upDown / 0.24) * 0.6);
        // The large glint sits above the middle on the nose side, the small one below on the outer
        // side; side mirrors both.
        const double shine = std::hypot(across - (-side * 0.06), upDown - 0.09);
        if (shine < 0.065)
            colour = kEyeShine;
        else if (std::hypot(across - side * 0.07, upDown + 0.10) < 0.03)
            colour = Mix(kEyeDark, kEyeShine, 0.55);
    } else if (radius < 1.18) {
        // A soft rim: darker on light fur, lighter on dark fur, so the eye
        // always has an edge.
        const double light = (colour.r + colour.g + colour.b) / 3.0;
        // Measured on the colour painted so far, so an eye inside a panda patch gets the light
        // rim.
        colour = light > 90.0 ? Mix(colour, kEyeDark, 0.55) : Mix(colour, kEyeRim, 0.6);
    }
    return colour;
}

Colour PaintEar(const Coat& coat, const Spot& spot)
{
    // A shade darker than the head, so an ear reads against it.
    Colour outer = Scale(coat.top, 0.82);
    if (coat.pattern == CoatPattern::Panda || (coat.pattern == CoatPattern::Piebald && coat.amount > 0.6))
        outer = coat.mark;
    if (coat.pattern == CoatPattern::Band && coat.place > 1.5)
        outer = coat.mark;
    // Front side: pink inside a rim of fur.
    const double inner = Smooth(0.1, 0.35, spot.local.z) * Smooth(0.95, 0.75, std::hypot(spot.local.x, spot.local.y) + 0.25);
    // Pink is full within 0.5 of the ear's pole and gone at 0.7. That distance is the same on the
    // back, so the local z factor is what keeps the back furry.
    return Scale(Mix(outer, kEarPink, inner), 1.0 + 0.05 * spot.local.y);
}

Colour PaintPaw(const Spot& spot)
{
    // Little toes: darker creases on the front.
    Colour colour = kPawPink;
    // Four times the angle round the pole gives four evenly spaced creases.
    const double toes = std::sin(std::atan2(spot.local.y, spot.local.x) * 4.0);
    if (spot.local.z > 0.7 && toes > 0.85)
        colour = Scale(colour, 0.85);
    return Shade(colour, spot.normal);
}

Colour PaintNose(const Spot& spot)
{
    Colour colour = kNosePink;
    if (std::hypot(spot.local.x, spot.local.y - 0.45) < 0.25 && spot.local.z > 0.3)
        colour = Mix(colour, Colour{246, 214, 222}, 0.7);
    return Shade(colour, spot.normal);
}

// The pixel as both programs' loaders keep it opaque.
Rgb Opaque(const Colour& colour, double grain)
{
    // Limiting must come before the cast: 240 in full light and grain reaches 260, which would
    // wrap to 4 in a byte instead of stopping at 244.
    auto channel = [grain](double value) { return static_cast<uint8_t>(std::clamp(std::lround(value * grain), 8L, 244L)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

// Amount, place and seed mean what the chosen pattern in Fur makes of them; a Solid coat needs
// just a stem and two colours.
Coat Make(const std::string& stem, Colour top, Colour belly, CoatPattern pattern = CoatPattern::Solid, Colour mark = {},
          double amount = 0.5, double place = 0.0, uint32_t seed = 1, Colour mark2 = {})
{
    Coat coat;
    coat.stem = stem;
    coat.top = top;
    coat.belly = belly;
    coat.pattern = pattern;
    coat.mark = mark;
    coat.mark2 = mark2;
    coat.amount = amount;
    coat.place = place;
    coat.seed = seed;
    return coat;
}

std::vector<Coat> MakeCoats()
{
    using P = CoatPattern;
    const Colour cream{242, 232, 212};
    return {
        // e: golden and cream, the common coats.
        Make("e1", {214, 150, 72}, cream),
        Make("e2", {230, 178, 104}, cream),
        Make("e3", {190, 112, 52}, {236, 214, 182}),
        Make("e4", {238, 214, 170}, {244, 238, 226}),
        Make("e5", {240, 184, 138}, {244, 230, 214}),
        Make("e6", {234, 206, 158}, {244, 238, 226}, P::Band, kWhite, 0.55, 0.0),
        // d: white and grey.
        Make("d1", {236, 234, 228}, {242, 240, 236}),
        Make("d2", {240, 236, 228}, {242, 240, 236}, P::Piebald, {232, 206, 160}, 0.4, -0.3, 5),
        Make("d3", {236, 234, 228}, {242, 240, 236}, P::Piebald, {176, 176, 184}, 0.35, 0.4, 7),
        Make("d4", {172, 168, 170}, {226, 222, 222}),
        Make("d5", {108, 110, 122}, {196, 196, 202}),
        Make("d6", {150, 150, 158}, {232, 230, 230}, P::Band, kWhite, 0.6, 0.5),
        // c: black-and-white and panda.
        Make("c1", kWhite, kWhite, P::Piebald, kBlack, 0.45, 0.0, 3),
        Make("c2", kBlack, kWhite, P::Piebald, kWhite, 0.3, -0.6, 11),
        Make("c3", kWhite, kWhite, P::Piebald, kBlack, 0.62, 0.7, 21),
        Make("c4", kWhite, kWhite, P::Panda, kBlack, 0.75, 0.0, 1),
        Make("c5", kWhite, kWhite, P::Panda, kBlack, 1.2, -1.2, 3),
        Make("c6", kWhite, kWhite, P::Panda, kBlack, 0.6, 0.3, 2),
        // b: sepia, cinnamon and agouti.
        Make("b1", {150, 104, 70}, {224, 202, 172}),
        Make("b2", {178, 134, 94}, {232, 214, 188}),
        Make("b3", {110, 72, 50}, {206, 178, 150}),
        Make("b4", {214, 148, 112}, {238, 216, 196}, P::Ticked, {146, 88, 62}, 0.3, 0, 5),
        Make("b5", {150, 118, 82}, {214, 204, 190}, P::Ticked, {66, 52, 40}, 0.8, 0, 8),
        Make("b6", {196, 128, 76}, {238, 220, 196}, P::DorsalStripe, {104, 62, 40}, 0.4, 0, 1),
        // a: silver-blue and the rare patterned coats.
        Make("a1", {156, 166, 190}, {226, 228, 236}, P::DorsalStripe, {92, 100, 128}, 0.3),
        Make("a2", {192, 198, 214}, {234, 236, 240}, P::DorsalStripe, {118, 126, 152}, 0.6),
        Make("a3", {116, 128, 158}, {228, 230, 238}, P::Ticked, {70, 78, 106}, 0.8, 0, 4),
        Make("a4", {222, 150, 72}, {236, 214, 180}, P::Tortoiseshell, kBlack, 0.2, 0, 9, {242, 224, 190}),
        Make("a5", kWhite, kWhite, P::Tortoiseshell, {214, 128, 56}, 0.6, 0, 13, {52, 42, 40}),
        Make("a6", {220, 160, 80}, {240, 226, 200}, P::Tiger, {96, 58, 36}, 0.5, 0.0, 1),
        // The default for a coat level the table does not know.
        Make("0", {228, 186, 122}, {236, 206, 160}),
    };
}

}  // namespace

const std::vector<Coat>& HamsterCoats()
{
    // Built on the first call and kept until the program ends, so references to its coats stay
    // valid.
    static const std::vector<Coat> coats = MakeCoats();
    return coats;
}

const Coat& CoatByStem(const std::string& stem)
{
    for (const Coat& coat : HamsterCoats())
        if (coat.stem == stem)
            return coat;
    // An unknown stem throws; the coat "0" is not substituted, so a caller wanting it must ask for
    // it.
    throw std::out_of_range("no coat " + stem);
}

RgbPicture PaintCoat(const HamsterBody& body, const Coat& coat)
{
    RgbPicture picture(kCoatTextureSize, kCoatTextureSize);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const double u = x, v = y;
            // Texels outside all parts keep the top colour.
            Colour colour = coat.top;
            if (body.body.Contains(u, v)) {
                const Spot spot = SpotOf(body.body, u, v);
                colour = Shade(Fur(coat, spot, false), spot.normal);
            } else if (body.head.Contains(u, v)) {
                colour = PaintHead(coat, SpotOf(body.head, u, v));
            } else if (body.ear.Contains(u, v)) {
                colour = PaintEar(coat, SpotOf(body.ear, u, v));
            } else if (body.paw.Contains(u, v)) {
                colour = PaintPaw(SpotOf(body.paw, u, v));
            } else if (body.tail.Contains(u, v)) {
                const Spot spot = SpotOf(body.tail, u, v);
                // The tail takes no markings, just the top colour lightened towards the belly's.
                colour = Shade(Mix(coat.top, coat.belly, 0.3), spot.normal);
            } else if (body.nose.Contains(u, v)) {
                colour = PaintNose(SpotOf(body.nose, u, v));
            }
            // A fine grain of fur.
            const double grain = 0.96 + 0.08 * Lattice(x, y, 0, coat.seed + 101);
            // One grain value, 0.96 to 1.04, scales all three channels, so it varies brightness
            // and not hue.
            picture.At(x, y) = Opaque(colour, grain);
        }
    return picture;
}

