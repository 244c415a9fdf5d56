#pragma once

// Picture-book motifs painted with a Painter: hearts, stars, twinkles, clouds,
// flowers. Sizes are in pixels; every shape is soft-edged like the Painter's.
//
//   Painter paint(picture);
//   PaintHeart(paint, 60, 40, 12, {240, 120, 150});
//   PaintStar(paint, 280, 30, 9, {255, 230, 140});

#include "content/kit/paint.h"

// A heart `size` pixels wide, point down.
void PaintHeart(Painter& paint, double cx, double cy, double size, Rgb colour, double alpha = 1.0);
// A five-pointed star of outer radius `radius`, one point up, with a soft glow.
void PaintStar(Painter& paint, double cx, double cy, double radius, Rgb colour, double alpha = 1.0);
// A four-pointed twinkle of half-length `size`.
void PaintTwinkle(Painter& paint, double cx, double cy, double size, Rgb colour, double alpha = 1.0);
// A fluffy cloud about `width` pixels wide with a flat bottom at cy.
void PaintCloud(Painter& paint, double cx, double cy, double width, Rgb colour, double alpha = 1.0);
// A small flower of `petals` round petals on a circle of radius `size`.
void PaintFlower(Painter& paint, double cx, double cy, double size, Rgb petal, Rgb heart, int petals = 5);
