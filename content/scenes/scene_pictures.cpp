/*
 * Composes the scene cards, the death notice and the snack recolouring layers in memory, leaving
 * the saving of them to the caller. A scene function fills a fresh picture from back to front
 * through a Painter, draws the hamster as a sprite and sets it in, then closes with PaintCardEdge,
 * which has to come last because it covers whatever reached the margins. The snack scenes share
 * one painter, Food, fed from a table. PaintSnackCoatLayers runs that same painter twice per snack
 * and compares the results, so a change to Food reaches the scenes and their masks together.
 */
#include "content/scenes/scene_pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/kit/motifs.h"
#include "content/kit/paint.h"
#include "content/scenes/hamster_poses.h"
#include "content/scenes/hamster_sprite.h"
#include "content/scenes/scene_props.h"

namespace {

// The hamster's size in the scenes, pixels per model unit.
constexpr double kHamsterScale = 0.2;
const Rgb kHeartPink{242, 120, 150};
const Rgb kStarGold{255, 226, 130};

// Stands the sprite with its foot at (cx, ground), a soft shadow beneath.
void Stand(Painter& paint, const Sprite& sprite, double cx, double ground, bool mirror = false)
{
    // The shadow goes down first so that the sprite covers its middle. The sprite's bottom row
    // ends just above `ground`: with ground 214 and a height of 100, Paste gets 114 as its top.
    PaintGroundShadow(paint, cx, ground - 2, sprite.width * 0.9);
    Paste(paint.Picture(), sprite, static_cast<int>(std::lround(cx - sprite.width / 2.0)), static_cast<int>(std::lround(ground)) - sprite.height,
          mirror);
}

// Sky above, ground below, with a soft seam between.
void SkyAndGround(Painter& paint, double horizon, Rgb skyTop, Rgb skyLow, Rgb groundFar, Rgb groundNear)
{
    // Both gradients use the same truncated row, so sky and ground meet without a gap when
    // `horizon` has a fraction.
    const int h = paint.Picture().Height(), y = static_cast<int>(horizon);
    paint.VerticalGradient(0, y, skyTop, skyLow);
    paint.VerticalGradient(y, h, groundFar, groundNear);
}

// A rolling meadow edge drawn from `horizon` down.
void Meadow(Painter& paint, double horizon, Rgb far, Rgb near, double phase)
{
    const double w = paint.Picture().Width(), h = paint.Picture().Height();
    // The box starts 20 above the horizon because the wave rises up to 8 above it. The nearer band
    // starts at least 16 below the horizon, so its box can begin at the horizon itself. The added
    // 2.0 in its phase keeps the two crests from running in step.
    paint.Shape(0, horizon - 20, w, h, [&](double x, double y) { return y > horizon + 8.0 * std::sin(x / 55.0 + phase); }, far);
    paint.Shape(0, horizon, w, h, [&](double x, double y) { return y > horizon + 26 + 10.0 * std::sin(x / 70.0 + phase + 2.0); },
                near);
}

RgbPicture Birth(const HamsterArtist& artist)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    paint.VerticalGradient(0, 150, {253, 226, 222}, {250, 210, 200});
    paint.VerticalGradient(150, kSceneHeight, {240, 214, 170}, {226, 196, 150});
    paint.Noise(SoftNoise(3, 18.0), 0.03, 0, 150, kSceneWidth, kSceneHeight);
    paint.Glow(165, 120, 150, {255, 244, 236}, 0.6);
    PaintNest(paint, 160, 186, 230);
    const Sprite mother = artist.Draw(NursingPose(-15.0), kHamsterScale, Eyes::Open);
    Stand(paint, mother, 200, 196);
    const struct {
        double x, y, size;
        bool left;
    } babies[] = {{104, 184, 18, false}, {136, 200, 17, true}, {146, 178, 16, false}, {110, 206, 16, true}};
    // The babies come after the mother, so they lie in front of her, and the array order decides
    // which baby covers another where they overlap.
    for (const auto& baby : babies)
        PaintBaby(paint, baby.x, baby.y, baby.size, baby.left);
    PaintHeart(paint, 92, 70, 26, kHeartPink, 0.95);
    PaintHeart(paint, 128, 42, 16, {248, 150, 172}, 0.9);
    PaintHeart(paint, 252, 56, 20, kHeartPink, 0.9);
    PaintHeart(paint, 278, 100, 12, {248, 160, 180}, 0.85);
    PaintTwinkle(paint, 60, 118, 7, {255, 255, 240});
    PaintTwinkle(paint, 230, 28, 6, {255, 255, 240});
    PaintCardEdge(paint);
    return picture;
}

RgbPicture Grow(const HamsterArtist& artist)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    SkyAndGround(paint, 160, {196, 230, 250}, {232, 246, 240}, {176, 220, 150}, {150, 204, 126});
    Meadow(paint, 150, {186, 226, 160}, {164, 214, 140}, 0.5);
    paint.Glow(190, 110, 130, {255, 252, 226}, 0.7);
    const Sprite young = artist.Draw(StretchingPose(30.0), kHamsterScale, Eyes::Open);
    const double ground = 214;
    // The chart and the hamster share `ground`, so the ribbon follows the sprite's real height.
    // For a sprite 100 tall the earlier mark is at 214 - 55 = 159 and the ribbon at 214 - 100 + 8
    // = 122, a little below the top of the sprite.
    PaintGrowthChart(paint, 112, 40, ground, ground - young.height * 0.55, ground - young.height + 8);
    Stand(paint, young, 190, ground);
    PaintTwinkle(paint, 246, 56, 10, {255, 246, 190});
    PaintTwinkle(paint, 150, 34, 7, {255, 250, 210});
    PaintTwinkle(paint, 262, 120, 6, {255, 250, 210});
    PaintTwinkle(paint, 226, 26, 5, {255, 255, 240});
    PaintStar(paint, 112, 28, 9, kStarGold);
    for (int i = 0; i < 14; ++i) {
        const Rgb colours[] = {{250, 170, 180}, {170, 210, 250}, {250, 220, 130}, {190, 240, 180}};
        // The remainders scatter the dots the same way on every run, with x in [40, 290) and y in
        // [30, 120). For i = 3, 291 leaves 41 and 159 leaves 69, so the dot lands at (81, 99).
        const double x = 40 + std::fmod(i * 97.0, 250.0), y = 30 + std::fmod(i * 53.0, 90.0);
        paint.Ellipse(x, y, 2.6, 2.6, colours[i % 4], 0.9);
    }
    PaintCardEdge(paint);
    return picture;
}

RgbPicture Death(const HamsterArtist& artist)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    SkyAndGround(paint, 150, {196, 188, 228}, {250, 220, 214}, {190, 214, 176}, {170, 200, 160});
    PaintCloud(paint, 80, 70, 90, {255, 246, 246}, 0.75);
    PaintCloud(paint, 236, 92, 70, {255, 244, 240}, 0.6);
    Meadow(paint, 146, {196, 220, 182}, {178, 208, 168}, 1.3);
    PaintStar(paint, 262, 40, 8, {255, 240, 190});
    PaintTwinkle(paint, 210, 26, 3, {255, 255, 245}, 0.8);
    PaintTwinkle(paint, 292, 72, 3, {255, 255, 245}, 0.7);
    paint.Glow(160, 176, 120, {255, 248, 236}, 0.5);
    const Rgb petals[] = {{250, 200, 214}, {255, 244, 250}, {214, 200, 246}, {255, 226, 190}};
    for (int i = 0; i < 18; ++i) {
        const double x = 22 + std::fmod(i * 71.0, 280.0), y = 168 + std::fmod(i * 37.0, 58.0);
        // Skips flowers that would lie under or behind the sleeper, but keeps those low enough to
        // be in front. For i = 2 the spot is (164, 184), which is dropped. Colours go by i, so a
        // skipped flower does not shift those of the others.
        if (std::fabs(x - 160) < 60 && y < 214)
            continue;  // leave the sleeper room
        paint.Line({x, y + 4}, {x + 1, y + 12}, 1.6, {120, 170, 110});
        PaintFlower(paint, x, y, 5.5, petals[i % 4], {250, 214, 120});
    }
    const Sprite sleeper = artist.Draw(SleepingPose(-20.0), kHamsterScale * 1.15, Eyes::Closed);
    Stand(paint, sleeper, 160, 206);
    // These two are painted after the sleeper, so they lie over its sides where they meet.
    PaintFlower(paint, 108, 206, 6, {255, 244, 250}, {250, 214, 120});
    PaintFlower(paint, 214, 200, 6, {250, 200, 214}, {250, 214, 120});
    PaintCardEdge(paint);
    return picture;
}

RgbPicture Deceased(const HamsterArtist& artist)
{
    RgbPicture picture(kNoticeWidth, kNoticeHeight);
    Painter paint(picture);
    // Light at the top, where the notice writes its dark line of text.
    paint.VerticalGradient(0, kNoticeHeight, {250, 246, 244}, {220, 212, 238});
    PaintCloud(paint, 150, 150, 150, {255, 255, 255}, 0.85);
    PaintCloud(paint, 60, 120, 60, {255, 250, 252}, 0.5);
    PaintCloud(paint, 250, 112, 56, {255, 250, 252}, 0.5);
    const Sprite sleeper = artist.Draw(SleepingPose(-35.0), kHamsterScale * 0.7, Eyes::Closed);
    // Pasted directly instead of through Stand, so no ground shadow falls on the cloud. The
    // Painter works on this same picture, which lets Paste and paint calls alternate freely.
    Paste(picture, sleeper, 150 - sleeper.width / 2, 140 - sleeper.height);
    PaintStar(paint, 238, 62, 6, {255, 232, 170});
    PaintTwinkle(paint, 60, 74, 3, {255, 250, 230});
    PaintTwinkle(paint, 84, 52, 2.5, {255, 250, 230});
    PaintCardEdge(paint);
    return picture;
}

RgbPicture Desertion(const HamsterArtist& artist)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    SkyAndGround(paint, 110, {170, 212, 246}, {226, 240, 250}, {180, 222, 150}, {150, 204, 122});
    PaintCloud(paint, 70, 50, 70, {255, 255, 255}, 0.9);
    PaintCloud(paint, 250, 36, 54, {255, 255, 255}, 0.85);
    Meadow(paint, 104, {170, 216, 142}, {158, 208, 132}, 0.0);
    // A round tree on the hill and flowers by the way.
    paint.Ellipse(70, 150, 26, 6, {90, 130, 70}, 0.25);
    paint.Rect(66, 118, 74, 150, {160, 112, 72});
    paint.Ellipse(70, 104, 30, 26, {120, 186, 100});
    paint.Ellipse(60, 96, 16, 12, {150, 206, 122}, 0.8);
    // The path starts at y = 246, below the picture's last row, so it runs off the lower edge. It
    // ends at y = 112, just under the window painted below, whose bottom is at 108.
    PaintPath(paint, {150, 246}, 86, {236, 112}, 12);
    const Rgb petals[] = {{250, 200, 214}, {255, 244, 250}, {255, 226, 150}};
    const Point2 flowers[] = {{40, 196}, {60, 214}, {92, 186}, {262, 170}, {284, 196}, {250, 212}, {116, 140}, {300, 140}};
    // The bound 8 is the length of `flowers` and has to change with it.
    for (int i = 0; i < 8; ++i) {
        paint.Line({flowers[i].x, flowers[i].y + 3}, {flowers[i].x, flowers[i].y + 10}, 1.5, {110, 160, 96});
        PaintFlower(paint, flowers[i].x, flowers[i].y, 4.5, petals[i % 3], {250, 200, 110});
    }
    PaintDesktopWindow(paint, 214, 70, 262, 108);
    // Little paw prints along the path behind it.
    for (int i = 0; i < 4; ++i) {
        // Even prints step 5 to the left and odd ones 5 to the right while the trail climbs: (165,
        // 238), (177, 231), (169, 224), (181, 217). They end below the walker's foot line at 204.
        const double x = 170 + i * 2.0 + (i % 2 == 0 ? -5.0 : 5.0), y = 238 - i * 7.0;
        paint.Ellipse(x, y, 2.4, 1.8, {190, 160, 112}, 0.8);
    }
    const Sprite walker = artist.Draw(WalkingPose(160.0), kHamsterScale * 0.62, Eyes::Open);
    Stand(paint, walker, 192, 204);
    PaintCardEdge(paint);
    return picture;
}

RgbPicture Clean(const HamsterArtist& artist)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    paint.VerticalGradient(0, 150, {214, 238, 248}, {232, 246, 250});
    paint.VerticalGradient(150, kSceneHeight, {250, 242, 222}, {240, 228, 200});
    paint.Noise(SoftNoise(9, 10.0), 0.025, 0, 150, kSceneWidth, kSceneHeight);
    // Shiny wall tiles.
    for (double x = 20; x < kSceneWidth; x += 40)
        paint.Line({x, 0}, {x, 148}, 1.5, {255, 255, 255}, 0.5);
    for (double y = 28; y < 148; y += 40)
        paint.Line({0, y}, {double(kSceneWidth), y}, 1.5, {255, 255, 255}, 0.5);
    // This strip covers the row at 150 where the wall gradient meets the floor.
    paint.Rect(0, 146, kSceneWidth, 152, {200, 222, 236});
    paint.Glow(160, 140, 140, {255, 255, 255}, 0.6);
    PaintBeddingHeap(paint, 72, 216, 116, 4);
    PaintBroom(paint, {270, 70}, {246, 214});
    const Sprite happy = artist.Draw(StandingPose(20.0), kHamsterScale, Eyes::Open);
    Stand(paint, happy, 162, 208);
    const struct {
        double x, y, r;
    } bubbles[] = {{60, 60, 16}, {98, 34, 9}, {132, 74, 7}, {206, 48, 13}, {236, 100, 8}, {40, 120, 7}, {286, 36, 10},
                   {176, 24, 6}};
    for (const auto& b : bubbles)
        PaintBubble(paint, b.x, b.y, b.r);
    PaintTwinkle(paint, 224, 150, 8, {255, 255, 240});
    PaintTwinkle(paint, 112, 132, 6, {255, 255, 240});
    PaintTwinkle(paint, 204, 196, 5, {255, 255, 240});
    PaintTwinkle(paint, 126, 222, 4, {255, 255, 240});
    PaintCardEdge(paint);
    return picture;
}

// The snack scenes share the eating hamster's pose and place.
Sprite SnackEater(const HamsterArtist& artist) { return artist.Draw(HoldingPose(45.0), kHamsterScale * 1.25, Eyes::Open); }
// Food and PaintEaterInCoat both place the eater from these two values with the same rounding. If
// one of them moved it alone, the masks would no longer line up with the eater layers.
constexpr double kEaterX = 160;
constexpr double kEaterGround = 218;

struct SnackScene {
    Snack snack;
    Rgb wallTop, wallLow;
    double tilt;
};
// The position in this table sets the file name: the first entry becomes "food1" and its mask
// "food1_mask". Reordering entries renames both; a new entry at the end adds the next number.
const SnackScene kSnackScenes[] = {
    {Snack::SunflowerSeed, {250, 236, 200}, {252, 224, 180}, 0.25},
    {Snack::Cucumber, {220, 242, 212}, {200, 232, 196}, 0.0},
    {Snack::Peanut, {246, 226, 206}, {240, 210, 186}, 0.3},
    {Snack::Carrot, {252, 226, 200}, {250, 210, 180}, -0.35},
    {Snack::Strawberry, {252, 222, 230}, {248, 206, 218}, 0.0},
};

std::string FoodName(std::size_t i) { return "food" + std::to_string(i + 1); }

// Takes a finished sprite instead of the artist so that the mask pass can hand in a recoloured
// one. Apart from the pasted pixels, nothing here may depend on the sprite's colours, or the
// difference of two runs would no longer measure the hamster alone.
RgbPicture Food(const Sprite& eater, const SnackScene& scene)
{
    RgbPicture picture(kSceneWidth, kSceneHeight);
    Painter paint(picture);
    paint.VerticalGradient(0, 160, scene.wallTop, scene.wallLow);
    paint.VerticalGradient(160, kSceneHeight, {246, 232, 206}, {236, 218, 188});
    paint.Noise(SoftNoise(21, 12.0), 0.025, 0, 160, kSceneWidth, kSceneHeight);
    paint.Glow(160, 130, 140, {255, 252, 240}, 0.6);
    // A dotted cloth under the feast.
    const Rgb cloth = Mix(scene.wallLow, {255, 255, 255}, 0.25);
    paint.Ellipse(160, 208, 124, 26, Shade(cloth, 0.9));
    paint.Ellipse(160, 206, 122, 25, cloth);
    for (int i = 0; i < 22; ++i) {
        // Each dot turns about 137.5 degrees on from the last, and the square root spreads them
        // evenly over the area instead of crowding the middle. r runs from about 0.15 to 0.99,
        // which keeps the dots on the cloth.
        const double a = i * 2.39996, r = std::sqrt((i + 0.5) / 22.0);
        paint.Ellipse(160 + 110 * r * std::cos(a), 206 + 21 * r * std::sin(a), 3.0, 1.6, {255, 255, 255}, 0.7);
    }
    Stand(paint, eater, kEaterX, kEaterGround);
    // Painted over the eater, 36% of its height above the ground, so the snack hides part of it.
    // The mask gets its dark patch from this order.
    PaintSnack(paint, scene.snack, 160, kEaterGround - eater.height * 0.36, 30, scene.tilt);
    PaintSnack(paint, scene.snack, 62, 196, 22, -0.5);
    PaintSnack(paint, scene.snack, 262, 200, 20, 0.6);
    PaintHeart(paint, 222, 60, 16, kHeartPink, 0.9);
    PaintHeart(paint, 96, 52, 11, {248, 160, 180}, 0.85);
    PaintTwinkle(paint, 250, 120, 6, {255, 255, 240});
    PaintTwinkle(paint, 72, 110, 5, {255, 255, 240});
    PaintCardEdge(paint);
    return picture;
}

// The sprite's coverage with every covered pixel in one colour.
Sprite InOneColour(Sprite sprite, Rgb colour)
{
    // The sprite came in by value, so the caller's copy keeps its colours; the alpha stays as it
    // was, and with it the outline.
    for (Rgb& c : sprite.colour)
        c = colour;
    return sprite;
}

}  // namespace

std::vector<ScenePicture> PaintScenePictures(const HamsterArtist& artist)
{
    std::vector<ScenePicture> scenes;
    scenes.push_back({"birth", Birth(artist)});
    scenes.push_back({"grow", Grow(artist)});
    scenes.push_back({"death", Death(artist)});
    scenes.push_back({"deceased", Deceased(artist)});
    scenes.push_back({"desertion", Desertion(artist)});
    scenes.push_back({"clean", Clean(artist)});
    const Sprite eater = SnackEater(artist);
    for (std::size_t i = 0; i < std::size(kSnackScenes); ++i)
        scenes.push_back({FoodName(i), Food(eater, kSnackScenes[i])});
    return scenes;
}

std::vector<ScenePicture> PaintSnackCoatLayers(const HamsterArtist& artist)
{
    std::vector<ScenePicture> layers;
    const Sprite eater = SnackEater(artist);
    // Everything painted over the hamster (the snack in its paws) lets less
    // of it through: the scene with a white hamster less the scene with a
    // black one is how much of each pixel the hamster's colour makes.
    const Sprite white = InOneColour(eater, {255, 255, 255}), black = InOneColour(eater, {0, 0, 0});
    for (std::size_t i = 0; i < std::size(kSnackScenes); ++i) {
        const RgbPicture light = Food(white, kSnackScenes[i]), dark = Food(black, kSnackScenes[i]);
        RgbPicture mask(kSceneWidth, kSceneHeight);
        for (int y = 0; y < kSceneHeight; ++y)
            for (int x = 0; x < kSceneWidth; ++x) {
                const Rgb a = light.At(x, y), b = dark.At(x, y);
                // Where the background is the same in both pictures it cancels out, leaving 255
                // times the hamster's visible share. An edge pixel half covered over a channel of
                // 200 is about 228 in the light picture and 100 in the dark one, so the share is
                // about 128; under an opaque snack both are equal and it is 0. Taking the largest
                // channel evens out rounding, and the 0 stops a negative difference from wrapping
                // in the cast to a byte.
                const int share = std::max({a.r - b.r, a.g - b.g, a.b - b.b, 0});
                const auto grey = static_cast<uint8_t>(share);
                mask.At(x, y) = {grey, grey, grey};
            }
        layers.push_back({FoodName(i) + "_mask", std::move(mask)});
    }
    // The reference the other coats are compared with, so it has to come from the same artist as
    // the scenes.
    layers.push_back({"eater", PaintEaterInCoat(artist)});
    return layers;
}

RgbPicture PaintEaterInCoat(const HamsterArtist& artist)
{
    Sprite eater = SnackEater(artist);
    // Its colours where it covers anything at all, unblended: the game mixes
    // them in by the mask.
    for (double& a : eater.alpha)
        a = a > 0.0 ? 1.0 : 0.0;
    RgbPicture picture(kSceneWidth, kSceneHeight);
    // Stand's placement without its shadow, which would colour pixels outside the hamster. The
    // full alpha matters here: an edge pixel of 200 with a coverage of 0.25 would otherwise be
    // stored as 50 over black, and the mask would then reduce it a second time.
    Paste(picture, eater, static_cast<int>(std::lround(kEaterX - eater.width / 2.0)),
          static_cast<int>(std::lround(kEaterGround)) - eater.height);
    return picture;
}
