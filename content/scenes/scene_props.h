#pragma once

// Painted props of the scene pictures. Positions and sizes in pixels.

#include "content/kit/paint.h"

// The scene's card edge: a soft cream border with rounded inner corners.
void PaintCardEdge(Painter& paint);
// A soft shadow on the ground under something `width` wide.
void PaintGroundShadow(Painter& paint, double cx, double cy, double width);

// A round nest of bedding shavings, `width` across, seen from above at a slant.
void PaintNest(Painter& paint, double cx, double cy, double width);
// A newborn: a tiny pink curled body with closed eyes, facing left or right.
void PaintBaby(Painter& paint, double cx, double cy, double size, bool facingLeft);
// A wooden height chart from `top` to `bottom`, with notches, a pale mark of
// the height before at `earlierY` and a ribbon at today's height `markY`.
void PaintGrowthChart(Painter& paint, double cx, double top, double bottom, double earlierY, double markY);
// A soap bubble with a bright rim and a catch-light.
void PaintBubble(Painter& paint, double cx, double cy, double radius);
// A broom leaning from its handle's top to the bristles' foot.
void PaintBroom(Painter& paint, Point2 top, Point2 foot);
// A heap of fresh wood shavings `width` wide resting on y = base.
void PaintBeddingHeap(Painter& paint, double cx, double base, double width, unsigned seed);
// A little window of the desktop, standing where a path ends.
void PaintDesktopWindow(Painter& paint, double x0, double y0, double x1, double y1);
// A winding footpath from the foreground (near, wide) to the far point.
void PaintPath(Painter& paint, Point2 near, double nearWidth, Point2 far, double farWidth);

// The five snacks, in the order of the shop: sunflower seed, cucumber, peanut,
// carrot, strawberry; `size` is about their height.
enum class Snack { SunflowerSeed, Cucumber, Peanut, Carrot, Strawberry };
void PaintSnack(Painter& paint, Snack snack, double cx, double cy, double size, double tilt = 0.0);
