#include "pet/days_passed.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/profile.h"

namespace {

constexpr std::size_t kLastExitChars = 100;

// The decimal seconds at the start of the text (blanks skipped, optional
// sign); 0 when there are none.
std::int64_t ParseSeconds(std::string text) {
  if (text.size() > kLastExitChars) text.resize(kLastExitChars);
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  if (text[start] == '+') ++start;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

}  // namespace

int DaysPassed() {
  const platform::Profile settings(platform::GamePath::Resolve(kSettingsFile));
  const std::int64_t lastExit = ParseSeconds(settings.GetString(kSettingsStatusSection, kLastExitKey, ""));
  if (lastExit == 0) return 0;

  const platform::Clock& clock = platform::ProgramClock();
  const std::int64_t now = clock.Now();
  const std::int64_t hours = (now - lastExit) / 3600;
  std::int64_t days = hours / 24;
  if (days < 0) days = 0;
  if (days == 0) return clock.ToLocal(lastExit).day == clock.ToLocal(now).day ? 0 : 1;
  return days > INT32_MAX ? INT32_MAX : static_cast<int>(days);
}
