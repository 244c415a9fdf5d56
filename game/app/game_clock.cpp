/*
 * Compares the current time with the last period and calendar day it counted, and reports only
 * what is new since then.
 */
#include "game/app/game_clock.h"

GameClockRule::GameClockRule(std::int64_t start, const platform::Clock& clock) : m_clock(clock), m_timeStart(start) {
  const platform::LocalTime day = clock.ToLocal(start);
  m_nCountedYear = day.year;
  m_nCountedYearDay = day.yearDay;
}

GameClockRule::Due GameClockRule::Advance(std::int64_t now) {
  Due due;
  // Whole minutes, then whole half-hours; a clock set back before the start
  // is period 0.
  const std::int64_t minutes = (now - m_timeStart) / 60;
  // 95 minutes after the start gives 95 / 30 = 3.
  const std::int64_t period = minutes > 0 ? minutes / 30 : 0;
  if (period <= m_nLastPeriod) return due;
  due.save = true;
  // Must read the old period before it is overwritten: 0 to 1 is a check, 1 to 2 is not, and a
  // jump from 0 to 4 is one check.
  due.runawayCheck = m_nLastPeriod % 2 == 0;
  m_nLastPeriod = period;
  const platform::LocalTime today = m_clock.ToLocal(now);
  if (today.year != m_nCountedYear || today.yearDay != m_nCountedYearDay) {
    due.dayEvents = true;
    m_nCountedYear = today.year;
    m_nCountedYearDay = today.yearDay;
  }
  return due;
}
