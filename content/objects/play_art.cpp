#include "content/objects/play_thing.h"

#include <cmath>
#include <vector>

#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

using namespace play_place;

const UvRect kPost = SheetBlock(0, 0, 1, 2);
const UvRect kBar = SheetBlock(1, 0, 1, 1);
const UvRect kFoot = SheetBlock(1, 1, 1, 1);
const UvRect kSlats = SheetBlock(2, 0, 2, 1);
const UvRect kSpokes = SheetBlock(2, 1, 2, 2);
const UvRect kAxle = SheetBlock(0, 2, 1, 1);
const UvRect kRope = SheetBlock(1, 2, 1, 1);
const UvRect kSeatTop = SheetBlock(0, 3, 2, 1);
const UvRect kSeatSide = SheetBlock(2, 3, 2, 1);

}  // namespace

BacModel BuildPlayThingModel()
{
    MeshBuilder mesh;
    const int frame = mesh.AddBone(play_bone::kFrame, -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const int wheel = mesh.AddBone(play_bone::kWheel, frame, {0, kWheelAxleY, 0}, {100, kWheelAxleY, 0},
                                   {0, kWheelAxleY + 100, 0});
    const int swing = mesh.AddBone(play_bone::kSwing, frame, {0, kSwingPivotY, 0}, {0, kSwingPivotY - 100, 0},
                                   {0, kSwingPivotY, 100});
    for (double x : {-215.0, 215.0}) {
        mesh.AddBox(frame, {x, 320, 0}, {18, 310, 18}, Mat3{}, {kPost, kPost, kBar, kBar, kPost, kPost});
        mesh.AddBox(frame, {x, 12, 0}, {28, 12, 160}, Mat3{}, kFoot);
    }
    mesh.AddBox(frame, {0, kSwingPivotY + 4, 0}, {240, 16, 18}, Mat3{}, kBar);

    // The wheel and the swing are keyed: one variant's texture leaves each out.
    const int wheelFirst = mesh.PolygonCount();
    mesh.AddCylinder(wheel, {-kWheelHalfWidth, kWheelAxleY, 0}, {kWheelHalfWidth, kWheelAxleY, 0}, kWheelRadius,
                     kWheelRadius, 16, kSlats, kSpokes);
    const int wheelBand = mesh.PolygonCount();
    mesh.AddCylinder(wheel, {-200, kWheelAxleY, 0}, {200, kWheelAxleY, 0}, 14, 14, 6, kAxle, kAxle);
    const int swingFirst = mesh.PolygonCount();
    for (double x : {-165.0, 165.0})
        mesh.AddBox(swing, {x, (kSwingPivotY + kSwingSeatY) / 2, 0}, {5, (kSwingPivotY - kSwingSeatY) / 2, 5}, Mat3{},
                    kRope);
    mesh.AddBox(swing, {0, kSwingSeatY - 14, 0}, {185, 14, 110}, Mat3{},
                {kSeatSide, kSeatSide, kSeatTop, kSeatSide, kSeatSide, kSeatSide});
    // The band is open slats and spokes: drawn from inside too, so the far
    // half shows through the near one.
    return BuildModel(mesh, {{wheelFirst, wheelBand, kPolyKeyed | kPolyDoubleSided},
                             {wheelBand, swingFirst, kPolyKeyed},
                             {swingFirst, mesh.PolygonCount(), kPolyKeyed}});
}

void SpinWheel(Pose& pose, double degrees) { pose.Turn(play_bone::kWheel, {1, 0, 0}, degrees); }

void SwaySwing(Pose& pose, double degrees) { pose.Turn(play_bone::kSwing, {1, 0, 0}, -degrees); }

namespace {

struct PlayPalette {
    Rgb frame;
    Rgb part;
    Rgb accent;
};

RgbPicture PlayTexture(const PlayPalette& colours, bool wheel, uint32_t seed)
{
    RgbPicture sheet = NewSheet();
    Painter paint(sheet);
    PaintSwatch(sheet, kPost, colours.frame, seed, 0.04, 1.05, 0.9);
    PaintSwatch(sheet, kBar, Shade(colours.frame, 1.08), seed + 1, 0.04);
    PaintSwatch(sheet, kFoot, Shade(colours.frame, 0.85), seed + 2, 0.04);
    if (wheel) {
        // Slats across the band with gaps between them.
        const PixelBox band = BoxOf(kSlats);
        for (int slat = 0; slat < 32; ++slat)
            paint.Rect(band.X(slat / 32.0), band.y0, band.X((slat + 0.55) / 32.0), band.y1,
                       slat % 2 == 0 ? colours.part : Shade(colours.part, 0.9));
        paint.Rect(band.x0, band.y0, band.x1, band.Y(0.08), colours.accent);
        paint.Rect(band.x0, band.Y(0.92), band.x1, band.y1, colours.accent);
        // The side discs: a rim, six spokes and a hub; the rest is open.
        const PixelBox disc = BoxOf(kSpokes);
        const double cx = disc.X(0.5), cy = disc.Y(0.5), r = disc.Width() * 0.5;
        paint.Shape(disc.x0, disc.y0, disc.x1, disc.y1,
                    [&](double x, double y) {
                        const double d = std::hypot(x - cx, y - cy);
                        return d <= r && d >= r - 4.5;
                    },
                    colours.accent);
        for (int spoke = 0; spoke < 6; ++spoke) {
            const double a = kPi * spoke / 3;
            paint.Line({cx, cy}, {cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2)}, 2.6, colours.accent);
        }
        paint.Ellipse(cx, cy, 6, 6, Shade(colours.accent, 0.8));
        PaintSwatch(sheet, kAxle, {176, 180, 188}, seed + 3, 0.03);
    } else {
        PaintSwatch(sheet, kRope, {204, 170, 120}, seed + 4, 0.1);
        PaintSwatch(sheet, kSeatTop, colours.part, seed + 5, 0.06);
        PaintSwatch(sheet, kSeatSide, Shade(colours.part, 0.78), seed + 6, 0.06);
        const PixelBox seat = BoxOf(kSeatTop);
        paint.Line({seat.X(0.05), seat.Y(0.5)}, {seat.X(0.95), seat.Y(0.5)}, 1.0, Shade(colours.part, 0.85));
    }
    return sheet;
}

// The shop preview shows the thing turning with its moving part at play.
MotionData PlayShowcase(const BacModel& model)
{
    const Skeleton skeleton(model);
    return AuthorMotion(skeleton, kShowcaseFrames, 3, [](double frame) {
        Pose pose;
        SpinWheel(pose, -720.0 * frame / kShowcaseFrames);
        SwaySwing(pose, 25.0 * std::sin(2.0 * kPi * 3.0 * frame / kShowcaseFrames));
        pose.Turn(play_bone::kFrame, {0, 1, 0}, 360.0 * frame / kShowcaseFrames);
        return pose;
    });
}

}  // namespace

void WritePlayThings(const ObjectFiles& files)
{
    const BacModel model = BuildPlayThingModel();
    const PlayPalette wheel{{236, 176, 84}, {244, 214, 150}, {222, 112, 84}};
    const PlayPalette swing{{150, 196, 120}, {236, 150, 110}, {0, 0, 0}};
    WriteSharedModelGroup(files, "play", model, {PlayTexture(wheel, true, 800), PlayTexture(swing, false, 810)});
    files.Motion("play", "c_play.tra", PlayShowcase(model));
}
