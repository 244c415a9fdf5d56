/*
 * Keeps a 32-bit image of a 16-bit picture and reports which pixels had to be rewritten. Update
 * compares each row with the 16-bit pixels it copied last, widens only the differing stretch into
 * the image and stores the same stretch for the next comparison. The image and the stored pixels
 * must change together, or later changes would go unseen.
 */
#include "game/windows/screen_copy.h"

#include <algorithm>
#include <cstring>
#include <utility>

void ScreenCopy::SetImageMaker(std::function<QImage(QSize)> maker) {
  m_maker = std::move(maker);
  // A null image has no size in common with a created picture, so the next Update takes the
  // whole-copy path.
  m_image = QImage();
  m_last.clear();
}

const std::vector<QRect>& ScreenCopy::Update(const platform::Picture16& picture) {
  return Update(picture, QRect(0, 0, picture.Width(), picture.Height()));
}

const std::vector<QRect>& ScreenCopy::Update(const platform::Picture16& picture, const QRect& area) {
  m_spans.clear();
  if (!picture.IsCreated()) {
    m_image = QImage();
    m_last.clear();
    return m_spans;
  }
  const int width = picture.Width();
  const int height = picture.Height();
  const auto rowPixels = static_cast<std::size_t>(width);
  // The first copy at a size ignores the area: there is nothing yet to compare with.
  if (m_image.size() != QSize(width, height)) {
    m_image = m_maker ? m_maker(QSize(width, height)) : QImage(width, height, QImage::Format_RGB32);
    m_last.assign(rowPixels * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
      const std::uint16_t* in = picture.Row(y);
      auto* out = reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
      std::transform(in, in + width, out, platform::WidenRgb555);
      std::copy(in, in + width, m_last.begin() + static_cast<std::ptrdiff_t>(rowPixels * static_cast<std::size_t>(y)));
    }
    m_spans.emplace_back(0, 0, width, height);
    return m_spans;
  }
  const QRect within = area.intersected(QRect(0, 0, width, height));
  if (within.isEmpty()) return m_spans;
  const int areaLeft = within.left();
  // QRect::right() is the last column inside: an area of 5 columns from 10 gives 14, so the end is
  // 15.
  const int areaRight = within.right() + 1;
  const auto areaPixels = static_cast<std::size_t>(areaRight - areaLeft);
  for (int y = within.top(); y <= within.bottom(); ++y) {
    const std::uint16_t* in = picture.Row(y);
    std::uint16_t* last = m_last.data() + rowPixels * static_cast<std::size_t>(y);
    if (std::memcmp(in + areaLeft, last + areaLeft, areaPixels * sizeof(std::uint16_t)) == 0) continue;
    // Neither search needs a bound, since memcmp has just found a difference in this row.
    int first = areaLeft;
    while (in[first] == last[first]) ++first;
    int end = areaRight;
    while (in[end - 1] == last[end - 1]) --end;
    auto* out = reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
    std::transform(in + first, in + end, out + first, platform::WidenRgb555);
    std::copy(in + first, in + end, last + first);
    m_spans.emplace_back(first, y, end - first, 1);
  }
  return m_spans;
}
