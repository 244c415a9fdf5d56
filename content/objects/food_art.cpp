// The foods of the shop and the snack dialog: sunflower seeds, cucumber,
// peanut, carrot and strawberry. Each food has a model of its own.
#include <vector>

#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

// Model and texture belong together: each builder passes the same SheetBlock rectangles to the
// mesh and to the painting, so a block that moves must move in both.
struct FoodArt {
    BacModel model;
    RgbPicture texture;
};

// The parts of a food all hang on this one bone, so they move as one rigid piece.
int FoodBone(MeshBuilder& mesh) { return mesh.AddBone("food", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100}); }

// Axes whose pole points along `pole`.
Mat3 PoleAlong(const Vec3& pole)
{
    // The pole may have any length but zero, since it is scaled to unit length here.
    const Vec3 z = Unit(pole);
    // A helper parallel to z would give a zero cross product, so a nearly vertical pole takes X
    // instead of Y. For {0, 1, 0} the columns come out as Z, X, Y, still right-handed.
    const Vec3 helper = std::fabs(z.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 x = Unit(Cross(helper, z));
    return MatFromColumns(x, Cross(z, x), z);
}

FoodArt SunflowerSeeds()
{
    const UvRect shell = SheetBlock(0, 0, 4, 2);
    MeshBuilder mesh;
    const int bone = FoodBone(mesh);
    // Five seeds lie low at heights 34 to 40 and two rest on them at 90 and 100. The directions
    // need not be unit vectors; the longest radius, 72, follows them.
    const struct {
        Vec3 at;
        Vec3 along;
    } seeds[] = {{{0, 40, 0}, {1, 0.1, 0.3}},     {{-70, 36, 60}, {0.4, 0.1, 1}}, {{80, 36, 70}, {-0.6, 0.2, 1}},
                 {{-60, 34, -70}, {1, 0, -0.5}}, {{70, 34, -60}, {0.2, 0, 1}},   {{10, 100, 10}, {1, 0.3, -0.8}},
                 {{-15, 90, 60}, {0.9, 0.4, 0.2}}};
    for (const auto& s : seeds)
        mesh.AddEllipsoid(bone, Ellipsoid{s.at, PoleAlong(s.along), {38, 24, 72}}, 8, 5, shell);
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    const PixelBox box = BoxOf(shell);
    // Neighbouring stripes share the same edge value, which leaves no gap. The count is even, so
    // the first stripe is dark and the last light.
    for (int stripe = 0; stripe < 16; ++stripe)
        paint.Rect(box.X(stripe / 16.0), box.y0, box.X((stripe + 1) / 16.0), box.y1,
                   stripe % 2 == 0 ? Rgb{64, 62, 68} : Rgb{214, 206, 186});
    // Noise seeds run from 101 to 110 across the foods, none used twice, and a fixed seed repeats
    // its pattern on every run.
    paint.Noise(SoftNoise(101, 4.0, 2), 0.06, box.x0, box.y0, box.x1, box.y1);
    // Comes after all painting, as later strokes would not be kept clear of the key.
    MakeOpaque(sheet, shell);
    return {BuildModel(mesh), std::move(sheet)};
}

FoodArt Cucumber()
{
    const UvRect skin = SheetBlock(0, 0, 4, 1), flesh = SheetBlock(0, 1, 2, 2);
    MeshBuilder mesh;
    const int bone = FoodBone(mesh);
    mesh.AddCylinder(bone, {-40, 0, 10}, {-40, 34, 10}, 120, 120, 14, skin, flesh);
    mesh.AddCylinder(bone, {60, 30, -30}, {80, 66, -20}, 118, 118, 14, skin, flesh);
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, skin, {62, 128, 60}, 102, 0.1);
    PaintSwatch(sheet, flesh, {150, 196, 110}, 103, 0.04);
    const PixelBox box = BoxOf(flesh);
    const double cx = box.X(0.5), cy = box.Y(0.5);
    paint.Ellipse(cx, cy, box.Width() * 0.36, box.Height() * 0.36, {196, 222, 150});
    // Ten seeds, 36 degrees apart, on a ring at 0.2 of the box, inside the pale core that reaches
    // 0.36.
    for (int i = 0; i < 10; ++i) {
        const double a = 2.0 * kPi * i / 10;
        paint.Ellipse(cx + std::cos(a) * box.Width() * 0.2, cy + std::sin(a) * box.Height() * 0.2, 2.2, 1.4, {232, 234, 190});
    }
    MakeOpaque(sheet, flesh);
    return {BuildModel(mesh), std::move(sheet)};
}

FoodArt Peanut()
{
    const UvRect shell = SheetBlock(0, 0, 4, 2);
    MeshBuilder mesh;
    const int bone = FoodBone(mesh);
    // The lobes span x from -165 to 25 and from -10 to 170; the 35 units they share join them at
    // the waist.
    mesh.AddEllipsoid(bone, Ellipsoid{{-70, 75, 0}, PoleAlong({1, 0, 0}), {74, 74, 95}}, 10, 7, shell);
    mesh.AddEllipsoid(bone, Ellipsoid{{80, 70, 0}, PoleAlong({1, 0, 0}), {68, 68, 90}}, 10, 7, shell);
    RgbPicture sheet = NewSheet();
    PaintSwatch(sheet, shell, {212, 168, 110}, 104, 0.1);
    Painter paint(sheet);
    const PixelBox box = BoxOf(shell);
    for (int i = 1; i < 12; ++i)
        paint.Line({box.X(i / 12.0), double(box.y0)}, {box.X(i / 12.0), double(box.y1)}, 0.8, {180, 136, 88});
    for (int i = 1; i < 8; ++i)
        paint.Line({double(box.x0), box.Y(i / 8.0)}, {double(box.x1), box.Y(i / 8.0)}, 0.8, {184, 140, 92});
    return {BuildModel(mesh), std::move(sheet)};
}

FoodArt Carrot()
{
    const UvRect root = SheetBlock(0, 0, 4, 2), end = SheetBlock(0, 2), leaf = SheetBlock(1, 2, 3, 1);
    MeshBuilder mesh;
    const int bone = FoodBone(mesh);
    // The thick end has its centre at height 62 and radius 62, so it just touches the floor.
    mesh.AddCylinder(bone, {-150, 62, 0}, {170, 40, 30}, 62, 10, 10, root, end);
    for (int i = 0; i < 3; ++i) {
        // Angles of -0.45, 0 and 0.45 radians fan the leaves out behind the thick end.
        const double a = (i - 1) * 0.45;
        const Vec3 dir = Unit(Vec3{-std::cos(a), 0.45, std::sin(a)});
        // PoleAlong puts dir on the local Z axis, but the box is longest along Y; the quarter turn
        // lines the two up. Centre distance and half length are both 80, so each leaf starts at
        // the crown and ends 160 out.
        mesh.AddBox(bone, Vec3{-150, 70, 0} + dir * 80, {10, 80, 22}, PoleAlong(dir) * RotX(kPi / 2), leaf);
    }
    RgbPicture sheet = NewSheet();
    PaintSwatch(sheet, root, {238, 128, 48}, 105, 0.06, 1.0, 1.0);
    Painter paint(sheet);
    const PixelBox box = BoxOf(root);
    for (int i = 1; i < 7; ++i)
        paint.Line({box.X(0.1 + 0.13 * i), box.Y(0.2 + 0.08 * (i % 3))}, {box.X(0.15 + 0.13 * i), box.Y(0.25 + 0.08 * (i % 3))},
                   1.0, {206, 100, 36});
    PaintSwatch(sheet, end, {226, 150, 80}, 106);
    PaintSwatch(sheet, leaf, {92, 168, 72}, 107, 0.1);
    return {BuildModel(mesh), std::move(sheet)};
}

FoodArt Strawberry()
{
    const UvRect berry = SheetBlock(0, 0, 4, 2), shoulder = SheetBlock(0, 2, 4, 1), leaf = SheetBlock(0, 3, 2, 1);
    MeshBuilder mesh;
    const int bone = FoodBone(mesh);
    mesh.AddCylinder(bone, {0, 190, 0}, {0, 10, 0}, 118, 18, 12, berry, berry);
    // The top is at 190 + 62 = 252, the height at which the leaves are placed.
    mesh.AddEllipsoid(bone, Ellipsoid{{0, 190, 0}, UpPole(), {120, 120, 62}}, 12, 6, shoulder);
    for (int i = 0; i < 5; ++i) {
        const double a = 2.0 * kPi * i / 5;
        const Vec3 dir{std::cos(a), 0.0, std::sin(a)};
        // With the centre 46 out and a half length of 48, each leaf reaches 2 past the middle, so
        // the five overlap there.
        mesh.AddBox(bone, Vec3{0, 252, 0} + dir * 46, {48, 6, 16}, MatFromColumns(dir, {0, 1, 0}, Cross(dir, {0, 1, 0})),
                    leaf);
    }
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, berry, {222, 52, 62}, 108, 0.06, 1.05, 0.85);
    PaintSwatch(sheet, shoulder, {230, 62, 70}, 109, 0.05, 1.12, 0.95);
    for (const UvRect& block : {berry, shoulder}) {
        const PixelBox box = BoxOf(block);
        // Odd rows shift by half a column. Centres run from 0.25 / 12 to 11.75 / 12, equally far
        // from both sides of the block.
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 12; ++col)
                paint.Ellipse(box.X((col + 0.5 * (row % 2) + 0.25) / 12.0), box.Y((row + 0.5) / 6.0), 1.3, 1.8,
                              {246, 214, 96});
    }
    PaintSwatch(sheet, leaf, {78, 150, 62}, 110, 0.1);
    return {BuildModel(mesh), std::move(sheet)};
}

}  // namespace

void WriteFoods(const ObjectFiles& files)
{
    // The order here sets the file numbers: food1 is the sunflower seeds, food5 the strawberry.
    // The loop bound must match the number of entries.
    const FoodArt foods[] = {SunflowerSeeds(), Cucumber(), Peanut(), Carrot(), Strawberry()};
    for (int i = 0; i < 5; ++i) {
        const std::string stem = "food" + std::to_string(i + 1);
        files.Model("food", stem + ".bac", foods[i].model);
        // Foods are only ever shown in the previews, so their one motion turns.
        files.Motion("food", stem + ".tra", ShowcaseMotion(foods[i].model));
        files.Texture("food", stem + ".qd", foods[i].texture);
    }
}
