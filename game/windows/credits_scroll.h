#pragma once

// How the about box's credits strip scrolls, tick by tick of its 50 ms timer:
// up 2 rows a tick, with a 3 s pause before the first step and at every wrap
// to the strip's top. A pause is counted in ticks, so the box keeps answering
// the player meanwhile.

#include <QImage>
#include <optional>

inline constexpr int kCreditsTickMs = 50;
inline constexpr int kCreditsRowsPerTick = 2;
inline constexpr int kCreditsPauseMs = 3000;
inline constexpr int kCreditsPauseTicks = kCreditsPauseMs / kCreditsTickMs;

class CreditsScroll {
 public:
  CreditsScroll(int stripHeight, int clientHeight);

  // One timer tick: the strip row that now enters the bottom of the column
  // (it and the row after it), or nothing while a pause lasts. A strip of no
  // rows never moves.
  std::optional<int> Tick();
  int Position() const { return m_nPosition; }

 private:
  enum class Stage { First, Advance, WrapCheck, Move };

  int m_nWrapAt;
  int m_nClientHeight;
  int m_nPosition = 0;
  int m_nPauseTicks = 0;
  Stage m_stage = Stage::First;
};

// The column moves up by the rows of one tick and the strip's rows from row
// on fill its bottom (rows past the strip's end stay black). column and strip
// have one width.
void ScrollCreditsColumn(QImage& column, const QImage& strip, int row);

// The column as the box first shows it: the strip's top.
QImage FirstCreditsColumn(const QImage& strip, int clientHeight);
