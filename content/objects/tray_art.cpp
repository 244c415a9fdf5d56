// Food trays: a shallow dish with a heap of seeds. The empty tray keeps the
// model and swaps texture and motion: its heap is painted transparent and its
// motion sinks the heap into the dish.
#include <cmath>
#include <vector>

#include "content/kit/motion_author.h"
#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

const UvRect kDishSide = SheetBlock(0, 0, 4, 1);
// The heap's side is long around and short up its slope: a wide, low strip
// keeps the seeds round on it.
const UvRect kHeap = SheetBlock(0, 1, 4, 1);
const UvRect kDishTop = SheetBlock(0, 2, 2, 2);
const UvRect kHeapTop = SheetBlock(2, 2, 2, 2);
constexpr double kRim = 70.0;

BacModel TrayModel()
{
    MeshBuilder mesh;
    const int tray = mesh.AddBone("tray", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const int food = mesh.AddBone("food", tray, {0, kRim, 0}, {0, kRim + 100, 0}, {0, kRim, 100});
    mesh.AddCylinder(tray, {0, 0, 0}, {0, kRim, 0}, 150, 195, 12, kDishSide, kDishTop);
    const int first = mesh.PolygonCount();
    mesh.AddCylinder(food, {0, kRim - 2, 0}, {0, kRim + 62, 0}, 160, 60, 10, kHeap, kHeapTop);
    return BuildModel(mesh, {{first, mesh.PolygonCount(), kPolyKeyed}});
}

void PaintSeeds(RgbPicture& sheet, const UvRect& block, uint32_t seed)
{
    Painter paint(sheet);
    const PixelBox box = BoxOf(block);
    paint.Rect(box.x0, box.y0, box.x1, box.y1, {120, 100, 80});
    // Striped sunflower seeds and a few pale grains, scattered every which way.
    uint32_t state = seed * 2654435761U + 1;
    auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return (state >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 260; ++i) {
        const double x = box.X(next()), y = box.Y(next()), a = 2.0 * kPi * next();
        const Point2 tip{x + 3.0 * std::cos(a), y + 3.0 * std::sin(a)}, tail{x - 3.0 * std::cos(a), y - 3.0 * std::sin(a)};
        const bool striped = i % 4 != 0;
        paint.Line(tip, tail, 3.4, striped ? Rgb{62, 60, 66} : Rgb{226, 200, 132});
        if (striped)
            paint.Line(Point2{x + 2.2 * std::cos(a), y + 2.2 * std::sin(a)}, Point2{x - 2.2 * std::cos(a), y - 2.2 * std::sin(a)},
                       0.8, {214, 208, 190});
    }
    MakeOpaque(sheet, block);
}

RgbPicture TrayTexture(Rgb dish, bool full, uint32_t seed)
{
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kDishSide, dish, seed, 0.03, 1.02, 0.8);
    const PixelBox side = BoxOf(kDishSide);
    paint.Rect(side.x0, side.y0, side.x1, side.Y(0.2), Shade(dish, 1.1));
    MakeOpaque(sheet, kDishSide);
    PaintSwatch(sheet, kDishTop, Shade(dish, 0.92), seed + 1, 0.03);
    const PixelBox top = BoxOf(kDishTop);
    paint.Ellipse(top.X(0.5), top.Y(0.5), top.Width() * 0.42, top.Height() * 0.42, Shade(dish, 0.78));
    MakeOpaque(sheet, kDishTop);
    if (full) {
        PaintSeeds(sheet, kHeap, seed + 2);
        PaintSeeds(sheet, kHeapTop, seed + 3);
    }
    return sheet;
}

// The heap sunk below the dish's rim.
MotionData EmptyTrayMotion(const BacModel& model)
{
    const Skeleton skeleton(model);
    return AuthorMotion(skeleton, 1, 1, [](double) {
        Pose pose;
        pose.Move("food", {0, -kRim, 0});
        return pose;
    });
}

}  // namespace

void WriteTrays(const ObjectFiles& files)
{
    const BacModel model = TrayModel();
    const Rgb dishes[] = {{236, 150, 110}, {142, 190, 222}};
    std::vector<RgbPicture> textures;
    for (uint32_t i = 0; i < 2; ++i) {
        textures.push_back(TrayTexture(dishes[i], true, 1000 + 10 * i));
        files.Texture("tray", "N_tray" + std::to_string(i + 1) + ".qd", TrayTexture(dishes[i], false, 1000 + 10 * i));
    }
    WriteSharedModelGroup(files, "tray", model, textures);
    files.Motion("tray", "N_tray.tra", EmptyTrayMotion(model));
}
