/*
 * Builds the stand, wheel and swing as one model of three bones and paints two sheets for it, each
 * leaving the other moving part's blocks in the key colour. The block rectangles tie mesh and
 * paint together: the model takes its texture coordinates from them and PlayTexture fills the same
 * ones. WritePlayThings runs the whole path, from model to textures to preview motion.
 */
#include "content/objects/play_thing.h"

#include <cmath>
#include <vector>

#include "content/objects/object_art.h"
#include "content/objects/object_mesh.h"
#include "content/objects/object_texture.h"

namespace {

using namespace play_place;

// These call SheetBlock in another source file before main starts, which works in any order
// because it reads only constants.
const UvRect kPost = SheetBlock(0, 0, 1, 2);
const UvRect kBar = SheetBlock(1, 0, 1, 1);
const UvRect kFoot = SheetBlock(1, 1, 1, 1);
const UvRect kSlats = SheetBlock(2, 0, 2, 1);
const UvRect kRope = SheetBlock(1, 2, 1, 1);
const UvRect kSeatTop = SheetBlock(0, 3, 2, 1);
const UvRect kSeatSide = SheetBlock(2, 3, 2, 1);

}  // namespace

BacModel BuildPlayThingModel()
{
    MeshBuilder mesh;
    const int frame = mesh.AddBone(play_bone::kFrame, -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
    const int wheel = mesh.AddBone(play_bone::kWheel, frame, {0, kWheelAxleY, 0}, {0, kWheelAxleY, 100},
                                   {0, kWheelAxleY + 100, 0});
    const int swing = mesh.AddBone(play_bone::kSwing, frame, {0, kSwingPivotY, 0}, {0, kSwingPivotY - 100, 0},
                                   {0, kSwingPivotY, 100});
    // A post at each corner, out of the wheel's and the hamster's way, a rail
    // along each side and the top bar across, which the swing hangs from.
    constexpr double kPostZ = kWheelHalfDepth + 20.0;
    // Posts centred at z = 240 begin at 228, 8 beyond the wheel's edge at 220. They need that gap:
    // the wheel's radius of 330 reaches past their inner faces at x = 323.
    for (double x : {-kStandX, kStandX}) {
        for (double z : {-kPostZ, kPostZ}) {
            mesh.AddBox(frame, {x, kSwingPivotY / 2, z}, {12, kSwingPivotY / 2, 12}, Mat3{},
                        {kPost, kPost, kBar, kBar, kPost, kPost});
            mesh.AddBox(frame, {x, 8, z}, {12, 8, 20}, Mat3{}, kFoot);
        }
        mesh.AddBox(frame, {x, kSwingPivotY + 4, 0}, {12, 16, kPostZ + 12}, Mat3{}, kBar);
    }
    // Ends at x = 323, flush with the side rails' inner faces; its underside at y = 613 clears the
    // wheel's top at 605.
    mesh.AddBox(frame, {0, kSwingPivotY + 4, 0}, {kStandX - 12, 16, 18}, Mat3{}, kBar);

    // The wheel and the swing are keyed: one variant's texture leaves each out.
    // The wheel is its band alone, a ring of slats open at both faces.
    const int wheelFirst = mesh.PolygonCount();
    // Slat 0 starts at the bottom, y = -55, and slat 5 at the side, x = 330; the texture strip
    // goes round the ring once.
    for (int slat = 0; slat < kWheelSlats; ++slat) {
        const auto at = [](int i, double z) {
            const double a = 2.0 * kPi * i / kWheelSlats;
            return Vec3{kWheelRadius * std::sin(a), kWheelAxleY - kWheelRadius * std::cos(a), z};
        };
        const double u0 = static_cast<double>(slat) / kWheelSlats, u1 = static_cast<double>(slat + 1) / kWheelSlats;
        // The last argument is twice the vector from the slat's middle to the axle, about (-102,
        // 644, 0) for slat 0, so it points inwards.
        mesh.AddQuad(wheel,
                     {at(slat, -kWheelHalfDepth), at(slat + 1, -kWheelHalfDepth), at(slat + 1, kWheelHalfDepth),
                      at(slat, kWheelHalfDepth)},
                     {{{kSlats.U(u0), kSlats.V(0)}, {kSlats.U(u1), kSlats.V(0)}, {kSlats.U(u1), kSlats.V(1)},
                       {kSlats.U(u0), kSlats.V(1)}}},
                     Vec3{0, kWheelAxleY, 0} - at(slat, 0) - at(slat + 1, 0) + Vec3{0, kWheelAxleY, 0});
    }
    // The spans below go by order of adding: stand pieces put in after wheelFirst would be keyed
    // too.
    const int swingFirst = mesh.PolygonCount();
    for (double x : {-kSwingRopeX, kSwingRopeX})
        mesh.AddBox(swing, {x, (kSwingPivotY + kSwingSeatY) / 2, 0}, {5, (kSwingPivotY - kSwingSeatY) / 2, 5}, Mat3{},
                    kRope);
    mesh.AddBox(swing, {0, kSwingSeatY - 12, 0}, {kSwingRopeX + 10, 12, 150}, Mat3{},
                {kSeatSide, kSeatSide, kSeatTop, kSeatSide, kSeatSide, kSeatSide});
    // The band is open slats: drawn from inside too, so the far half shows
    // through the near one.
    return BuildModel(mesh, {{wheelFirst, swingFirst, kPolyKeyed | kPolyDoubleSided},
                             {swingFirst, mesh.PolygonCount(), kPolyKeyed}});
}

void SpinWheel(Pose& pose, double degrees) { pose.Turn(play_bone::kWheel, {0, 0, 1}, degrees); }

// A plain positive turn about X would carry the seat, which hangs below the pivot, towards -Z,
// hence the minus.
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
        // 32 stripes over 64 texels, independent of the 20 mesh slats; the unpainted 45 percent of
        // each stays key colour and opens the gaps.
        for (int slat = 0; slat < 32; ++slat)
            paint.Rect(band.X(slat / 32.0), band.y0, band.X((slat + 0.55) / 32.0), band.y1,
                       slat % 2 == 0 ? colours.part : Shade(colours.part, 0.9));
        // Painted after the stripes so that the rims close the gaps at both edges.
        paint.Rect(band.x0, band.y0, band.x1, band.Y(0.08), colours.accent);
        paint.Rect(band.x0, band.Y(0.92), band.x1, band.y1, colours.accent);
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
        // Whole numbers of cycles, two wheel turns, three swings and one turn of the stand, let
        // the last frame lead back into the first.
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
    // Replaces the plain showcase that WriteSharedModelGroup has just written under the same name,
    // so it must come second.
    files.Motion("play", "c_play.tra", PlayShowcase(model));
}
