// The layout dialog's markers: a glowing square on the floor of a cell, one
// colour for the floor cells and one for each wall of shelves.
#include <cmath>

#include "content/kit/motion_author.h"
#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

constexpr double kHalf = 320.0;
constexpr int kPulseFrames = 40;

BacModel MarkerModel()
{
    MeshBuilder mesh;
    const int bone = mesh.AddBone("square", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const double last = kSheetSize - 1;
    mesh.AddQuad(bone, {Vec3{-kHalf, 8, -kHalf}, Vec3{kHalf, 8, -kHalf}, Vec3{kHalf, 8, kHalf}, Vec3{-kHalf, 8, kHalf}},
                 {{{0, 0}, {last, 0}, {last, last}, {0, last}}}, {0, 1, 0});
    // Keyed for the open middle, blended so the floor shows through the glow.
    return BuildModel(mesh, {{0, mesh.PolygonCount(), kPolyKeyed | kPolyBlend}});
}

RgbPicture MarkerTexture(Rgb glow)
{
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    const double size = kSheetSize;
    paint.RoundedRect(4, 4, size - 4, size - 4, 14, glow);
    paint.RoundedRect(16, 16, size - 16, size - 16, 6, kTransparentWhite);
    // Corner ticks inside the frame point at the cell's middle.
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 == 0 ? 26.0 : size - 26.0, y = corner < 2 ? 26.0 : size - 26.0;
        paint.Ellipse(x, y, 5, 5, Shade(glow, 0.92));
    }
    for (int y = 0; y < kSheetSize; ++y)
        for (int x = 0; x < kSheetSize; ++x)
            if (sheet.At(x, y) != kTransparentWhite)
                sheet.At(x, y) = Opaque(sheet.At(x, y));
    return sheet;
}

// The square breathes up and down a little.
MotionData PulseMotion(const BacModel& model)
{
    const Skeleton skeleton(model);
    return AuthorMotion(skeleton, kPulseFrames, 2, [](double frame) {
        Pose pose;
        pose.Move("square", {0, 14.0 * (1.0 - std::cos(2.0 * kPi * frame / (kPulseFrames - 1))), 0});
        return pose;
    });
}

}  // namespace

void WriteMarkers(const ObjectFiles& files)
{
    const BacModel model = MarkerModel();
    files.Model("flash", "square.bac", model);
    files.Motion("flash", "square.tra", PulseMotion(model));
    // 1: floor cells; 2: the corner shelf; 3: the shelves along x = 0; 4: those along y = 2.
    const Rgb glows[] = {{250, 196, 70}, {242, 130, 150}, {110, 200, 150}, {110, 170, 236}};
    for (int i = 0; i < 4; ++i)
        files.Texture("flash", "square_" + std::to_string(i + 1) + ".qd", MarkerTexture(glows[i]));
}
