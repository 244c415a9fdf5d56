// Floor plates, ladders, rocks, wood, water bottles and the wc: each group one
// model, its variants recoloured.
#include <array>
#include <cmath>
#include <vector>

#include "content/objects/ladder_shape.h"
#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

// Floor plate: a board filling the cell, its top at the level's floor (y = 0).
namespace plate {
const UvRect kTop = SheetBlock(0, 0, 4, 3);
const UvRect kEdge = SheetBlock(0, 3, 2, 1);
const UvRect kUnder = SheetBlock(2, 3, 2, 1);
}  // namespace plate

BacModel PlateModel()
{
    using namespace plate;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("plate", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    mesh.AddBox(bone, {0, -18, 0}, {345, 18, 345}, Mat3{}, {kEdge, kEdge, kTop, kUnder, kEdge, kEdge});
    return BuildModel(mesh);
}

RgbPicture PlateTexture(Rgb wood, Rgb seam, uint32_t seed)
{
    using namespace plate;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kTop, wood, seed, 0.04, 1.04, 0.96);
    const PixelBox top = BoxOf(kTop);
    // Five planks with a soft grain and a darker seam between them.
    const SoftNoise grain(seed + 1, 3.0, 2);
    for (int y = top.y0; y < top.y1; ++y)
        for (int x = top.x0; x < top.x1; ++x) {
            const double streak = grain.At(x * 0.25, y * 3.0);
            sheet.At(x, y) = Shade(sheet.At(x, y), 0.94 + 0.1 * streak);
        }
    for (int seamIndex = 1; seamIndex < 5; ++seamIndex)
        paint.Line({double(top.x0), top.Y(seamIndex / 5.0)}, {double(top.x1), top.Y(seamIndex / 5.0)}, 1.3, seam);
    paint.Rect(top.x0, top.y0, top.x1, top.y0 + 2, Shade(wood, 1.1));
    MakeOpaque(sheet, kTop);
    PaintSwatch(sheet, kEdge, Shade(wood, 0.8), seed + 2);
    PaintSwatch(sheet, kUnder, Shade(wood, 0.55), seed + 3);
    return sheet;
}

// Ladder: two rails leaning from the back of the cell up to the edge of the
// floor one level up and one cell ahead (model -Z, the way it faces), with six
// rungs.
namespace ladder {
const UvRect kRail = SheetBlock(0, 0, 1, 4);
const UvRect kRailSide = SheetBlock(1, 0, 1, 4);
const UvRect kRung = SheetBlock(2, 0, 2, 1);
const UvRect kFoot = SheetBlock(2, 1);
}  // namespace ladder

BacModel LadderModel()
{
    using namespace ladder;
    using namespace ladder_shape;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("ladder", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const Vec3 bottom{0, 0, -kFootAlong}, top{0, kHeight, -kTopAlong};
    const Vec3 along = Unit(top - bottom);
    const Vec3 across{1, 0, 0};
    const Vec3 normal = Cross(across, along);
    const Mat3 railAxes = MatFromColumns(across, along, normal);
    const double halfLength = Length(top - bottom) / 2.0;
    for (double x : {-135.0, 135.0})
        mesh.AddBox(bone, Lerp(bottom, top, 0.5) + Vec3{x, 0, 0}, {16, halfLength, 14}, railAxes,
                    {kRailSide, kRailSide, kFoot, kFoot, kRail, kRail});
    for (int rung = 0; rung < 6; ++rung) {
        const Vec3 centre = Lerp(bottom, top, (rung + 0.7) / 6.6);
        mesh.AddBox(bone, centre, {120, 11, 12}, railAxes, kRung);
    }
    return BuildModel(mesh);
}

RgbPicture LadderTexture(Rgb wood, uint32_t seed)
{
    using namespace ladder;
    RgbPicture sheet = NewSheet();
    PaintSwatch(sheet, kRail, wood, seed, 0.07, 1.05, 0.95);
    PaintSwatch(sheet, kRailSide, Shade(wood, 0.82), seed + 1, 0.07, 1.0, 0.9);
    PaintSwatch(sheet, kRung, Shade(wood, 1.06), seed + 2, 0.06);
    PaintSwatch(sheet, kFoot, Shade(wood, 0.7), seed + 3);
    return sheet;
}

// Rock: three faceted lumps on each other.
namespace rock {
const UvRect kBig = SheetBlock(0, 0, 4, 2);
const UvRect kSmall = SheetBlock(0, 2, 4, 1);
const UvRect kMoss = SheetBlock(0, 3, 2, 1);
}  // namespace rock

BacModel RockModel()
{
    using namespace rock;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("rock", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    mesh.AddEllipsoid(bone, Ellipsoid{{-30, 152, -20}, UpPole() * RotZ(0.4), {230, 190, 150}}, 7, 5, kBig);
    mesh.AddEllipsoid(bone, Ellipsoid{{150, 98, 120}, UpPole() * RotZ(1.1), {130, 110, 95}}, 6, 4, kSmall);
    mesh.AddEllipsoid(bone, Ellipsoid{{-10, 300, -40}, UpPole() * RotZ(2.0), {120, 100, 75}}, 6, 4, kMoss);
    return BuildModel(mesh);
}

RgbPicture RockTexture(Rgb stone, Rgb cap, uint32_t seed)
{
    using namespace rock;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kBig, stone, seed, 0.12, 1.18, 0.72);
    PaintSwatch(sheet, kSmall, Shade(stone, 0.95), seed + 1, 0.12, 1.15, 0.7);
    PaintSwatch(sheet, kMoss, Shade(stone, 1.02), seed + 2, 0.12, 1.15, 0.75);
    // A soft cap of moss or sand on the top rows of each lump.
    for (const UvRect& block : {kBig, kSmall, kMoss}) {
        const PixelBox box = BoxOf(block);
        paint.Rect(box.x0, box.y0, box.x1, box.Y(0.22), cap, 0.75);
        paint.Noise(SoftNoise(seed + 3, 3.0, 2), 0.1, box.x0, box.y0, box.x1, box.y1);
        MakeOpaque(sheet, block);
    }
    return sheet;
}

// Wood: a log lying along X with a small branch stub.
namespace wood {
const UvRect kBark = SheetBlock(0, 0, 4, 2);
const UvRect kRings = SheetBlock(0, 2, 2, 2);
const UvRect kStub = SheetBlock(2, 2, 2, 1);
}  // namespace wood

BacModel WoodModel()
{
    using namespace wood;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("wood", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    mesh.AddCylinder(bone, {-290, 124, 0}, {290, 130, 0}, 120, 110, 10, kBark, kRings);
    mesh.AddCylinder(bone, {60, 200, -30}, {90, 300, -60}, 38, 30, 6, kStub, kRings);
    return BuildModel(mesh);
}

RgbPicture WoodTexture(Rgb bark, Rgb heart, uint32_t seed)
{
    using namespace wood;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kBark, bark, seed, 0.08, 1.0, 1.0);
    const PixelBox side = BoxOf(kBark);
    // Bark furrows run along the log (the strip's rows), broken here and there.
    const SoftNoise furrows(seed + 1, 4.0, 2);
    for (int y = side.y0; y < side.y1; ++y)
        for (int x = side.x0; x < side.x1; ++x) {
            const double f = furrows.At(x * 1.6, y * 0.35);
            sheet.At(x, y) = Shade(sheet.At(x, y), f > 0.62 ? 0.72 : 1.0 + 0.08 * f);
        }
    // Light on the upper side of the log: u around the log from its front.
    for (int x = side.x0; x < side.x1; ++x) {
        const double angle = 2.0 * kPi * (x - side.x0) / side.Width();
        const double light = 0.88 + 0.16 * std::sin(angle);
        for (int y = side.y0; y < side.y1; ++y)
            sheet.At(x, y) = Shade(sheet.At(x, y), light);
    }
    MakeOpaque(sheet, kBark);
    PaintSwatch(sheet, kStub, Shade(bark, 0.9), seed + 2, 0.1);
    const PixelBox rings = BoxOf(kRings);
    paint.Rect(rings.x0, rings.y0, rings.x1, rings.y1, Shade(bark, 0.85));
    const double cx = rings.X(0.5), cy = rings.Y(0.5);
    for (int ring = 0; ring < 6; ++ring) {
        const double r = rings.Width() * 0.5 * (1.0 - ring / 6.5) - 2;
        paint.Ellipse(cx, cy, r, r, ring % 2 == 0 ? heart : Shade(heart, 0.88));
    }
    paint.Noise(SoftNoise(seed + 3, 4.0, 2), 0.05, rings.x0, rings.y0, rings.x1, rings.y1);
    MakeOpaque(sheet, kRings);
    return sheet;
}

// Water bottle: a slim bottle held high at the back of its cell by a post on
// the cell's edge, its spout reaching down to the front where a hamster drinks.
namespace bottle {
const UvRect kGlass = SheetBlock(0, 0, 2, 2);
const UvRect kCap = SheetBlock(2, 0);
const UvRect kMetal = SheetBlock(3, 0);
const UvRect kStand = SheetBlock(2, 1);
const UvRect kBase = SheetBlock(3, 1);
const UvRect kBall = SheetBlock(0, 2);
}  // namespace bottle

BacModel BottleModel()
{
    using namespace bottle;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("bottle", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    // A hamster at the cell's middle facing the bottle fills the cell up to
    // its far edge below a rearing head's height, and reaches no higher than
    // that a little past the middle: the glass stands above and behind that
    // reach, the post at the cell's far edge, and the spout's ball hangs just
    // ahead of the drinking hamster's mouth.
    const double axis = -280;
    mesh.AddCylinder(bone, {0, 0, -195}, {0, 24, -195}, 150, 140, 10, kBase, kBase);
    mesh.AddBox(bone, {0, 335, -344}, {22, 325, 6}, Mat3{}, kStand);
    mesh.AddCylinder(bone, {0, 448, axis}, {0, 660, axis}, 58, 58, 10, kGlass, kCap);
    mesh.AddCylinder(bone, {0, 410, axis}, {0, 450, axis}, 44, 60, 10, kCap, kCap);
    mesh.AddCylinder(bone, {0, 412, -300}, {0, 166, -292}, 12, 9, 6, kMetal, kMetal);
    mesh.AddEllipsoid(bone, Ellipsoid{{0, 155, -292}, UpPole(), {14, 14, 14}}, 6, 3, kBall);
    BacModel model = BuildModel(mesh);
    return model;
}

RgbPicture BottleTexture(Rgb water, Rgb cap, uint32_t seed)
{
    using namespace bottle;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    // Glass: the top fifth air, the rest water, with a soft highlight stripe.
    const PixelBox glass = BoxOf(kGlass);
    paint.Rect(glass.x0, glass.y0, glass.x1, glass.Y(0.2), {214, 232, 238});
    paint.Rect(glass.x0, glass.Y(0.2), glass.x1, glass.y1, water);
    paint.Rect(glass.x0, glass.Y(0.2), glass.x1, glass.Y(0.24), Shade(water, 1.12));
    paint.Rect(glass.X(0.56), glass.y0, glass.X(0.62), glass.y1, {236, 244, 246}, 0.7);
    paint.Rect(glass.X(0.08), glass.y0, glass.X(0.12), glass.y1, {236, 244, 246}, 0.4);
    MakeOpaque(sheet, kGlass);
    PaintSwatch(sheet, kCap, cap, seed);
    PaintSwatch(sheet, kMetal, {186, 190, 196}, seed + 1, 0.04, 1.15, 0.85);
    PaintSwatch(sheet, kBall, {206, 210, 214}, seed + 2, 0.02, 1.2, 0.8);
    PaintSwatch(sheet, kStand, Shade(cap, 0.85), seed + 3);
    PaintSwatch(sheet, kBase, Shade(cap, 0.95), seed + 4);
    return sheet;
}

// Wc: a sand bath, a shallow tray of sand sunk level with the floor as wide as
// its cell, its rim open at the front, where the hamster walks in. A rearing
// hamster's tail reaches almost to the cell's edge: nothing stands over the
// floor for it to pass through.
namespace wc {
const UvRect kTub = SheetBlock(0, 0, 2, 1);
const UvRect kRim = SheetBlock(2, 0, 2, 1);
const UvRect kSand = SheetBlock(0, 1, 2, 2);
constexpr double kHalfSize = 349.0;
constexpr double kRimHalfWidth = 9.0;
// Both a little below the floor, into which a paw or a tail may sink a little.
constexpr double kRimTop = -3.0;
constexpr double kSandTop = -5.0;
constexpr double kBottom = -10.0;
}  // namespace wc

BacModel WcModel()
{
    using namespace wc;
    MeshBuilder mesh;
    const int bone = mesh.AddBone("wc", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    constexpr double kInner = kHalfSize - 2 * kRimHalfWidth - 1.0;
    mesh.AddBox(bone, {0, (kSandTop + kBottom) / 2, 0}, {kInner, (kSandTop - kBottom) / 2, kInner}, Mat3{},
                {kTub, kTub, kSand, kTub, kTub, kTub});
    const std::array<UvRect, 6> rim{kTub, kTub, kRim, kTub, kTub, kTub};
    // The sides run from just in front of the back's rim to the front.
    constexpr double kSideBack = -(kHalfSize - 2 * kRimHalfWidth) + 1.0;
    for (double x : {-(kHalfSize - kRimHalfWidth), kHalfSize - kRimHalfWidth})
        mesh.AddBox(bone, {x, (kRimTop + kBottom) / 2, (kSideBack + kHalfSize) / 2},
                    {kRimHalfWidth, (kRimTop - kBottom) / 2, (kHalfSize - kSideBack) / 2}, Mat3{}, rim);
    mesh.AddBox(bone, {0, (kRimTop + kBottom) / 2, -(kHalfSize - kRimHalfWidth)},
                {kHalfSize, (kRimTop - kBottom) / 2, kRimHalfWidth}, Mat3{}, rim);
    return BuildModel(mesh);
}

RgbPicture WcTexture(Rgb plastic, Rgb sand, uint32_t seed)
{
    using namespace wc;
    RgbPicture sheet = NewSheet();
    PaintSwatch(sheet, kTub, plastic, seed, 0.03, 1.0, 0.85);
    PaintSwatch(sheet, kRim, Shade(plastic, 1.08), seed + 1, 0.03);
    PaintSwatch(sheet, kSand, sand, seed + 4, 0.16);
    // Speckles in the sand.
    const PixelBox box = BoxOf(kSand);
    const SoftNoise speckle(seed + 5, 1.5, 1);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (speckle.At(x, y) > 0.82)
                sheet.At(x, y) = Shade(sand, 0.78);
    return sheet;
}

}  // namespace

void WriteFurniture(const ObjectFiles& files)
{
    WriteSharedModelGroup(files, "yuka2", PlateModel(),
                          {PlateTexture({218, 176, 122}, {170, 124, 80}, 200),
                           PlateTexture({236, 208, 160}, {196, 160, 110}, 210)});
    WriteSharedModelGroup(files, "hasigo", LadderModel(),
                          {LadderTexture({206, 150, 92}, 300), LadderTexture({222, 112, 90}, 310)});
    WriteSharedModelGroup(files, "rock", RockModel(),
                          {RockTexture({160, 154, 146}, {142, 176, 108}, 600),
                           RockTexture({204, 170, 128}, {236, 214, 170}, 610)});
    WriteSharedModelGroup(files, "wood", WoodModel(),
                          {WoodTexture({132, 92, 62}, {232, 192, 136}, 700),
                           WoodTexture({214, 204, 184}, {236, 206, 150}, 710)});
    WriteSharedModelGroup(files, "bottle", BottleModel(),
                          {BottleTexture({142, 196, 232}, {232, 108, 96}, 900),
                           BottleTexture({150, 210, 214}, {246, 190, 84}, 910)});
    WriteSharedModelGroup(files, "wc", WcModel(),
                          {WcTexture({244, 176, 186}, {232, 214, 176}, 1100),
                           WcTexture({166, 204, 232}, {226, 210, 180}, 1110)});
}
