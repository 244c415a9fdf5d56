/*
 * Computes which strip row comes next and moves the column's pixels accordingly.
 * FirstCreditsColumn makes the starting image, Tick steps a small state machine that yields a row
 * or nothing, and ScrollCreditsColumn applies that row to the image.
 */
#include "game/windows/credits_scroll.h"

#include <QPainter>
#include <algorithm>

// The wrap point is the strip's height rounded up to even: 301 rows wrap at 302, so row 300 can
// still enter, with a black row after it.
CreditsScroll::CreditsScroll(int stripHeight, int clientHeight)
    : m_nWrapAt(stripHeight <= 0 ? 0 : (stripHeight + 1) / 2 * 2), m_nClientHeight(clientHeight) {}

std::optional<int> CreditsScroll::Tick() {
  // With nothing to scroll every tick would wrap and pause again, for ever.
  if (m_nWrapAt == 0) return std::nullopt;
  // A pause of 60 covers the tick that sets it and the next 59; the 60th after it brings the count
  // to 0 and goes on.
  if (m_nPauseTicks > 0 && --m_nPauseTicks > 0) return std::nullopt;
  // A tick goes on from where a pause stopped it.
  for (;;) {
    switch (m_stage) {
      case Stage::First:
        m_nPosition = m_nClientHeight + kCreditsRowsPerTick;
        m_stage = Stage::WrapCheck;
        m_nPauseTicks = kCreditsPauseTicks;
        return std::nullopt;
      case Stage::Advance:
        m_nPosition += kCreditsRowsPerTick;
        m_stage = Stage::WrapCheck;
        break;
      case Stage::WrapCheck:
        // Set before the wrap test, so that the tick ending a pause goes to Move and returns row 0
        // instead of advancing to 2 first.
        m_stage = Stage::Move;
        if (m_nPosition >= m_nWrapAt) {
          m_nPosition = 0;
          m_nPauseTicks = kCreditsPauseTicks;
          return std::nullopt;
        }
        break;
      case Stage::Move:
        m_stage = Stage::Advance;
        return m_nPosition;
    }
  }
}

void ScrollCreditsColumn(QImage& column, const QImage& strip, int row) {
  const int height = column.height();
  const int moved = std::min(kCreditsRowsPerTick, height);
  const qsizetype rowBytes = column.bytesPerLine();
  // Copying from the top down reads each row before it is overwritten.
  for (int y = 0; y + moved < height; ++y) std::copy_n(column.constScanLine(y + moved), rowBytes, column.scanLine(y));
  for (int i = 0; i < moved; ++i) {
    uchar* out = column.scanLine(height - moved + i);
    const int from = row + i;
    // Rows are copied as raw bytes, which needs equal pixel formats; otherwise the new row is
    // filled with zeros, black in RGB32.
    if (from >= 0 && from < strip.height() && strip.format() == column.format()) {
      std::copy_n(strip.constScanLine(from), std::min(rowBytes, strip.bytesPerLine()), out);
    } else {
      std::fill_n(out, rowBytes, uchar{0});
    }
  }
}

QImage FirstCreditsColumn(const QImage& strip, int clientHeight) {
  if (strip.isNull() || clientHeight <= 0) return {};
  QImage column(strip.width(), clientHeight, QImage::Format_RGB32);
  column.fill(Qt::black);
  // The temporary painter ends with this statement, before the image is returned.
  QPainter(&column).drawImage(QPoint(0, 0), strip);
  return column;
}
