#pragma once

// The game clock's rule: half-hour periods counted from the start. At each
// new period the game saves; at the end of every even period (30 minutes
// after the start, then hourly) it runs the runaway check; and at the first
// period of a calendar day it has not yet counted (local midnight, or
// whenever it wakes after the machine slept through one) the day events.
// Periods missed while the game stood still (a modal dialog, a suspended
// machine) count as one.

#include <cstdint>

#include "platform/core/clock.h"

class GameClockRule {
 public:
  struct Due {
    bool save = false;
    bool runawayCheck = false;
    bool dayEvents = false;
  };

  // The start time; its day is counted (start-up runs its day events).
  GameClockRule(std::int64_t start, const platform::Clock& clock);

  // What is due at `now`. The new period and day are stored before the
  // answer is given, so events run from it cannot make it due again.
  Due Advance(std::int64_t now);

  std::int64_t LastPeriod() const { return m_nLastPeriod; }

 private:

  const platform::Clock& m_clock;
  std::int64_t m_timeStart;
  std::int64_t m_nLastPeriod = 0;
  int m_nCountedYear;
  int m_nCountedYearDay;
};
