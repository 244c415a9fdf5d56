/*
 * Applies a mask to a picture for drawing and to a point for hit tests; both go through Stretched,
 * so they pick mask pixels by the same rule.
 */
#include "game/controls/masked_picture.h"

#include <QColor>
#include <algorithm>

namespace {

// Nearest source pixel of a picture of size from stretched to size to.
int Stretched(int coordinate, int to, int from) {
  // Rounding down keeps the result below from: 9 of 10 on a mask 4 wide gives 36 / 10 = 3. The
  // wider type keeps the product from overflowing.
  return static_cast<int>(static_cast<long long>(coordinate) * from / to);
}

}  // namespace

QImage MaskedToAlpha(const QImage& image, const QImage& mask) {
  if (image.isNull()) return {};
  QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = image.pixel(x, y);
      int alpha = 255;
      if (!mask.isNull()) {
        const QRgb cover = mask.pixel(Stretched(x, image.width(), mask.width()), Stretched(y, image.height(), mask.height()));
        // White gives 0 and black 255; a grey of 100 gives 155, and a channel of 200 is then cut
        // to 155.
        alpha = 255 - qGray(cover);
      }
      // Premultiplied: no channel may exceed the alpha.
      row[x] = qRgba(std::min(qRed(colour), alpha), std::min(qGreen(colour), alpha), std::min(qBlue(colour), alpha), alpha);
    }
  }
  return out;
}

bool MaskHit(const QImage& mask, QSize client, QPoint point) {
  // This also turns away an empty control before Stretched would divide by its size.
  if (point.x() < 0 || point.y() < 0 || point.x() >= client.width() || point.y() >= client.height()) return false;
  if (mask.isNull()) return true;
  const QRgb cover =
      mask.pixel(Stretched(point.x(), client.width(), mask.width()), Stretched(point.y(), client.height(), mask.height()));
  return (cover & 0xFFFFFFu) != 0xFFFFFFu;
}
