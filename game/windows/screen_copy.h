#pragma once
// The window's copy of a 16-bit picture, kept in the screen's own 32-bit
// format: Qt then paints it without converting every frame, and only the
// part that changed since the last copy needs converting and painting.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/core/picture16.h"

class ScreenCopy {
 public:
  // Brings the copy up to date with `picture` (RGB555 widened as Qt widens
  // it) and answers the bounds of the pixels that changed: the whole picture
  // when the copy had another size, an empty rect when nothing changed. An
  // empty picture empties the copy.
  QRect Update(const platform::Picture16& picture);
  // The same, where the caller knows that nothing outside `area` (in the
  // picture's pixels) changed since the last copy.
  QRect Update(const platform::Picture16& picture, const QRect& area);
  const QImage& Image() const { return m_image; }

 private:
  QImage m_image;
  // The 16-bit pixels last copied: rows compare at memory speed.
  std::vector<std::uint16_t> m_last;
};
