#pragma once
// The window's copy of a 16-bit picture, kept in the screen's own 32-bit
// format: Qt then paints it without converting every frame, and only the
// part that changed since the last copy needs converting and painting.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/picture16.h"

class ScreenCopy {
 public:
  // Brings the copy up to date with `picture` (RGB555 widened as Qt widens
  // it) and answers where it changed: each changed row from its first to its
  // last changed pixel (what the screen must be sent again, often half of
  // the rows' bounds), the whole picture when the copy had another size,
  // nothing when nothing changed. An empty picture empties the copy.
  // The rows' spans, top to bottom, stay until the next update.
  const std::vector<QRect>& Update(const platform::Picture16& picture);
  // The same, where the caller knows that nothing outside `area` (in the
  // picture's pixels) changed since the last copy.
  const std::vector<QRect>& Update(const platform::Picture16& picture, const QRect& area);
  const QImage& Image() const { return m_image; }
  // How the copy's image is made at a new size (a plain one by default); the
  // next update copies the whole picture again.
  void SetImageMaker(std::function<QImage(QSize)> maker);

 private:
  QImage m_image;
  std::function<QImage(QSize)> m_maker;
  // The 16-bit pixels last copied: rows compare at memory speed.
  std::vector<std::uint16_t> m_last;
  std::vector<QRect> m_spans;
};
