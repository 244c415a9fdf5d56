/*
 * Compares the figures drawn in two successive ticks and yields the areas of the picture to draw
 * again. A tick's figures are collected through Add, then one call of TakeChangedAreas compares
 * them with the last tick's and swaps the lists. A second call in the same tick would find no new
 * figures and report all of them as gone.
 */
#include "pet/drawn_figures.h"

#include <algorithm>
#include <utility>

namespace {

bool DrawnAlike(const DrawnFigure& a, const DrawnFigure& b) {
  return !a.alwaysAgain && a.pass == b.pass && a.digest == b.digest && a.area == b.area;
}

bool Touch(const PictureArea& a, const PictureArea& b) {
  // The bounds are compared inclusively, so areas that merely share an edge count as touching.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void CDrawnFigures::TakeChangedAreas(std::vector<PictureArea>& areas) {
  m_lastMatched.assign(m_last.size(), false);
  for (std::size_t i = 0; i < m_now.size(); ++i) {
    const DrawnFigure& now = m_now[i];
    // The same figure drawn a second time in a tick is matched with its
    // second drawing of the last tick.
    std::size_t before = 0;
    for (std::size_t j = 0; j < i; ++j) before += m_now[j].figure == now.figure;
    const DrawnFigure* last = nullptr;
    for (std::size_t j = 0; j < m_last.size() && last == nullptr; ++j) {
      // For a second drawing before is 1: the figure's first entry is passed over, which lowers it
      // to 0, and the next entry is taken.
      if (m_last[j].figure != now.figure || before-- > 0) continue;
      last = &m_last[j];
      m_lastMatched[j] = true;
    }
    if (last != nullptr && DrawnAlike(now, *last)) continue;
    areas.push_back(now.area);
    if (last != nullptr) areas.push_back(last->area);
  }
  for (std::size_t j = 0; j < m_last.size(); ++j) {
    if (!m_lastMatched[j]) areas.push_back(m_last[j].area);
  }
  MergeOverlapping(areas);
  std::swap(m_now, m_last);
  m_now.clear();
}

void CDrawnFigures::Forget() {
  m_now.clear();
  m_last.clear();
}

void MergeOverlapping(std::vector<PictureArea>& areas) {
  std::erase_if(areas, [](const PictureArea& area) { return area.IsEmpty(); });
  // The search starts over after each merge, because the grown area may now reach one that was
  // already passed. Each merge removes an area, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
        if (!Touch(areas[i], areas[j])) continue;
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}
