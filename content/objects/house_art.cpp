// The two kinds of house: a cottage with a gable roof and a round hut with a
// cone roof. Variants of a kind share the model and differ in colours.
#include <vector>

#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

struct HousePalette {
    Rgb wall;
    Rgb roof;
    Rgb roofStripe;
    Rgb trim;
};

const Rgb kDoorway{92, 58, 40};
const Rgb kWindowGlass{120, 160, 190};

// A cottage with its door at +Z, big enough for a hamster to go in and lie
// down curled up in any direction: walls 0..330 high, a 45 degree roof to 650,
// under the floor plate of a level above.
namespace cottage {
const UvRect kFront = SheetBlock(0, 0, 2, 2);
const UvRect kSide = SheetBlock(2, 0);
const UvRect kBack = SheetBlock(3, 0);
const UvRect kRoof = SheetBlock(0, 2, 4, 1);
const UvRect kGable = SheetBlock(2, 1);
const UvRect kChimney = SheetBlock(3, 1);
const UvRect kBottom = SheetBlock(0, 3);
}  // namespace cottage

BacModel CottageModel()
{
    using namespace cottage;
    MeshBuilder mesh;
    const int house = mesh.AddBone("house", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const std::array<UvRect, 6> walls{kSide, kSide, kGable, kBottom, kFront, kBack};
    mesh.AddBox(house, {0, 165, 0}, {320, 165, 315}, Mat3{}, walls);
    // A four-sided prism along X: its upper faces are the roof, its lower half
    // and its end caps below the eaves stay inside the walls.
    mesh.AddCylinder(house, {-318, 330, 0}, {318, 330, 0}, 330, 330, 4, kRoof, kGable);
    mesh.AddBox(house, {160, 560, -120}, {34, 60, 34}, Mat3{}, kChimney);
    BacModel model = BuildModel(mesh);
    return model;
}

RgbPicture CottageTexture(const HousePalette& colours, uint32_t seed)
{
    using namespace cottage;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kFront, colours.wall, seed);
    PaintSwatch(sheet, kSide, Shade(colours.wall, 0.93), seed + 1);
    PaintSwatch(sheet, kBack, Shade(colours.wall, 0.86), seed + 2);
    PaintSwatch(sheet, kGable, Shade(colours.wall, 0.97), seed + 3);
    PaintSwatch(sheet, kBottom, Shade(colours.wall, 0.6), seed + 4);
    PaintSwatch(sheet, kChimney, Shade(colours.roof, 0.8), seed + 5);

    // Front: an arched door with a frame, and a round window beside it.
    const PixelBox front = BoxOf(kFront);
    paint.RoundedRect(front.X(0.30), front.Y(0.32), front.X(0.62), front.Y(1.0), 9, colours.trim);
    paint.RoundedRect(front.X(0.34), front.Y(0.37), front.X(0.58), front.Y(1.0), 7, kDoorway);
    paint.Ellipse(front.X(0.53), front.Y(0.70), 1.5, 1.5, colours.trim);
    paint.Ellipse(front.X(0.80), front.Y(0.42), 7.5, 7.5, colours.trim);
    paint.Ellipse(front.X(0.80), front.Y(0.42), 5.5, 5.5, kWindowGlass);
    paint.Line({front.X(0.80), front.Y(0.42) - 5}, {front.X(0.80), front.Y(0.42) + 5}, 1.2, colours.trim);
    paint.Line({front.X(0.80) - 5, front.Y(0.42)}, {front.X(0.80) + 5, front.Y(0.42)}, 1.2, colours.trim);
    paint.Rect(front.x0, front.Y(0.93), front.x1, front.y1, Shade(colours.wall, 0.8));
    // Sides: a small square window with a sill.
    const PixelBox side = BoxOf(kSide);
    paint.RoundedRect(side.X(0.3), side.Y(0.25), side.X(0.7), side.Y(0.65), 2, colours.trim);
    paint.Rect(side.X(0.36), side.Y(0.31), side.X(0.64), side.Y(0.59), kWindowGlass);
    // Gable: a little round vent near the ridge.
    const PixelBox gable = BoxOf(kGable);
    paint.Ellipse(gable.X(0.5), gable.Y(0.25), 3.5, 3.5, Shade(colours.roof, 0.7));

    // Roof: the first half of the strip is the prism's hidden underside, the
    // second half the two roof faces, striped along the ridge.
    const PixelBox roof = BoxOf(kRoof);
    paint.Rect(roof.x0, roof.y0, roof.X(0.5), roof.y1, Shade(colours.roof, 0.5));
    for (int band = 0; band < 8; ++band) {
        const double u0 = 0.5 + band / 16.0;
        paint.Rect(roof.X(u0), roof.y0, roof.X(u0 + 1.0 / 16.0), roof.y1, band % 2 == 0 ? colours.roof : colours.roofStripe);
    }
    paint.Noise(SoftNoise(seed + 6, 5.0, 2), 0.05, roof.x0, roof.y0, roof.x1, roof.y1);
    MakeOpaque(sheet, kRoof);
    return sheet;
}

// A round hut with its door at +Z, as roomy as the cottage: walls 0..330, a
// cone roof to 600 with a knob.
namespace hut {
const UvRect kWall = SheetBlock(0, 0, 4, 2);
const UvRect kRoof = SheetBlock(0, 2, 4, 1);
const UvRect kUnder = SheetBlock(0, 3);
const UvRect kFloor = SheetBlock(1, 3);
const UvRect kKnob = SheetBlock(2, 3);
}  // namespace hut

BacModel HutModel()
{
    using namespace hut;
    MeshBuilder mesh;
    const int house = mesh.AddBone("house", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    mesh.AddCylinder(house, {0, 0, 0}, {0, 330, 0}, 330, 330, 12, kWall, kFloor);
    mesh.AddCylinder(house, {0, 320, 0}, {0, 600, 0}, 345, 0, 12, kRoof, kUnder);
    mesh.AddEllipsoid(house, Ellipsoid{{0, 604, 0}, UpPole(), {34, 34, 28}}, 6, 4, kKnob);
    BacModel model = BuildModel(mesh);
    return model;
}

RgbPicture HutTexture(const HousePalette& colours, uint32_t seed)
{
    using namespace hut;
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kWall, colours.wall, seed, 0.06, 1.02, 0.88);
    PaintSwatch(sheet, kUnder, Shade(colours.roof, 0.5), seed + 1);
    PaintSwatch(sheet, kFloor, Shade(colours.wall, 0.7), seed + 2);
    PaintSwatch(sheet, kKnob, colours.roofStripe, seed + 3);

    // Wall: woven straw lines, the door at the front (u = 0.5) and windows at
    // the two sides (u = 0.25 and 0.75).
    const PixelBox wall = BoxOf(kWall);
    for (int line = 1; line < 6; ++line)
        paint.Line({double(wall.x0), wall.Y(line / 6.0)}, {double(wall.x1), wall.Y(line / 6.0)}, 1.0,
                   Shade(colours.wall, 0.85));
    paint.RoundedRect(wall.X(0.455), wall.Y(0.28), wall.X(0.545), wall.Y(1.0), 6, colours.trim);
    paint.RoundedRect(wall.X(0.467), wall.Y(0.34), wall.X(0.533), wall.Y(1.0), 5, kDoorway);
    for (double u : {0.22, 0.78}) {
        paint.Ellipse(wall.X(u), wall.Y(0.4), 6.5, 7.5, colours.trim);
        paint.Ellipse(wall.X(u), wall.Y(0.4), 4.5, 5.5, kWindowGlass);
    }
    MakeOpaque(sheet, kWall);

    // Roof: twelve alternating gores like a parasol, dots near the rim.
    const PixelBox roof = BoxOf(kRoof);
    for (int gore = 0; gore < 12; ++gore)
        paint.Rect(roof.X(gore / 12.0), roof.y0, roof.X((gore + 1) / 12.0), roof.y1,
                   gore % 2 == 0 ? colours.roof : colours.roofStripe);
    paint.Noise(SoftNoise(seed + 4, 5.0, 2), 0.05, roof.x0, roof.y0, roof.x1, roof.y1);
    paint.Rect(roof.x0, roof.y1 - 3, roof.x1, roof.y1, Shade(colours.roof, 0.75), 0.6);  // the rim
    MakeOpaque(sheet, kRoof);
    return sheet;
}

}  // namespace

void WriteHouses(const ObjectFiles& files)
{
    const HousePalette cottages[] = {
        {{244, 226, 192}, {212, 92, 72}, {228, 118, 92}, {246, 240, 228}},
        {{196, 226, 200}, {150, 98, 70}, {172, 118, 86}, {244, 240, 226}},
        {{246, 204, 206}, {168, 92, 122}, {190, 116, 144}, {246, 238, 236}},
    };
    std::vector<RgbPicture> cottageTextures;
    for (uint32_t i = 0; i < 3; ++i)
        cottageTextures.push_back(CottageTexture(cottages[i], 400 + 10 * i));
    WriteSharedModelGroup(files, "house;a", CottageModel(), cottageTextures);

    const HousePalette huts[] = {
        {{234, 204, 140}, {214, 70, 64}, {246, 226, 200}, {198, 150, 96}},
        {{190, 214, 234}, {238, 146, 70}, {248, 206, 120}, {238, 232, 220}},
    };
    std::vector<RgbPicture> hutTextures;
    for (uint32_t i = 0; i < 2; ++i)
        hutTextures.push_back(HutTexture(huts[i], 500 + 10 * i));
    WriteSharedModelGroup(files, "house;b", HutModel(), hutTextures);
}
