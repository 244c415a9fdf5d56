#include "pet/days_passed.h"

#include <cstdint>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/leading_number.h"
#include "platform/core/profile.h"

namespace {

constexpr std::size_t kLastExitChars = 100;

// The decimal seconds at the start of the text; 0 when there are none.
std::int64_t ParseSeconds(std::string text) {
  if (text.size() > kLastExitChars) text.resize(kLastExitChars);
  return platform::ParseLeadingInt64(text).value_or(0);
}

// Days since 1970-01-01 of a calendar date (the proleptic Gregorian count).
std::int64_t DayNumber(const platform::LocalTime& t) {
  const std::int64_t y = t.year - (t.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int DaysPassed() {
  const platform::Profile settings(platform::GamePath::Resolve(kSettingsFile));
  const std::int64_t lastExit = ParseSeconds(settings.GetString(kSettingsStatusSection, kLastExitKey, ""));
  if (lastExit == 0) return 0;

  // Calendar days, so a day counts once however late in it the game last
  // saved: 22:00 to 09:00 three days on is three days.
  const platform::Clock& clock = platform::ProgramClock();
  const std::int64_t days = DayNumber(clock.LocalNow()) - DayNumber(clock.ToLocal(lastExit));
  // A clock set back onto an earlier day: a new day, not a negative count.
  if (days < 0) return 1;
  return days > kMostDaysCounted ? kMostDaysCounted : static_cast<int>(days);
}
