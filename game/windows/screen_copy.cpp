#include "game/windows/screen_copy.h"

#include <algorithm>
#include <cstring>

QRect ScreenCopy::Update(const platform::Picture16& picture) {
  return Update(picture, QRect(0, 0, picture.Width(), picture.Height()));
}

QRect ScreenCopy::Update(const platform::Picture16& picture, const QRect& area) {
  if (!picture.IsCreated()) {
    m_image = QImage();
    m_last.clear();
    return {};
  }
  const int width = picture.Width();
  const int height = picture.Height();
  const auto rowPixels = static_cast<std::size_t>(width);
  if (m_image.size() != QSize(width, height)) {
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_last.assign(rowPixels * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
      const std::uint16_t* in = picture.Row(y);
      auto* out = reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
      std::transform(in, in + width, out, platform::WidenRgb555);
      std::copy(in, in + width, m_last.begin() + static_cast<std::ptrdiff_t>(rowPixels * static_cast<std::size_t>(y)));
    }
    return {0, 0, width, height};
  }
  const QRect within = area.intersected(QRect(0, 0, width, height));
  if (within.isEmpty()) return {};
  const int areaLeft = within.left();
  const int areaRight = within.right() + 1;
  const auto areaPixels = static_cast<std::size_t>(areaRight - areaLeft);
  int left = width;
  int right = -1;
  int top = height;
  int bottom = -1;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    const std::uint16_t* in = picture.Row(y);
    std::uint16_t* last = m_last.data() + rowPixels * static_cast<std::size_t>(y);
    if (std::memcmp(in + areaLeft, last + areaLeft, areaPixels * sizeof(std::uint16_t)) == 0) continue;
    int first = areaLeft;
    while (in[first] == last[first]) ++first;
    int end = areaRight;
    while (in[end - 1] == last[end - 1]) --end;
    auto* out = reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
    std::transform(in + first, in + end, out + first, platform::WidenRgb555);
    std::copy(in + first, in + end, last + first);
    left = std::min(left, first);
    right = std::max(right, end - 1);
    top = std::min(top, y);
    bottom = y;
  }
  if (bottom < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}
