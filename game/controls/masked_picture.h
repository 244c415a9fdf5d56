#pragma once

// Shaped pictures come in two parts: an image, black outside the shape, and a
// mask, white where the shape lets what lies behind it show and black inside
// it. Drawn over a background the pair gives (background AND mask) OR image.

#include <QImage>
#include <QPoint>
#include <QSize>

// The image with the mask turned into its alpha, so drawing it over any
// background gives what the pair gives (grey mask pixels blend). The mask is
// stretched to the image's size, nearest pixel; with no mask the image is
// opaque.
QImage MaskedToAlpha(const QImage& image, const QImage& mask);

// Whether a point of a control falls inside the shape, with the mask
// stretched to the control's size (nearest pixel, as the control shows it):
// only white is outside. A point off the control is outside; with no mask the
// whole control is the shape.
bool MaskHit(const QImage& mask, QSize client, QPoint point);
