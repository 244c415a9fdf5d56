/*
 * Supplies the program's time from the system or from a clock moved by hand. The system clock
 * takes the date and the millisecond counter from different sources, so setting the date does not
 * disturb measured intervals. The test clock moves both together in Advance, which Sleep also
 * uses.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/core/installed_backend.h"

namespace platform {
namespace {

LocalTime FromTm(const std::tm& tm)
{
    // A tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,        tm.tm_sec,     tm.tm_wday, tm.tm_yday};
}

}  // namespace

std::int64_t SystemClock::Now() const
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::ToLocal(std::int64_t seconds) const
{
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!::localtime_r(&time, &tm)) return {};
    return FromTm(tm);
}

std::uint32_t SystemClock::Milliseconds() const
{
    using namespace std::chrono;
    auto elapsed = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(elapsed);
}

void SystemClock::Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

TestClock::TestClock(std::int64_t now, int utcOffsetSeconds) : m_now(now), m_utcOffset(utcOffsetSeconds) {}

LocalTime TestClock::ToLocal(std::int64_t seconds) const
{
    // Shifting the moment and reading it as UTC keeps the machine's time zone out of the result.
    std::time_t time = static_cast<std::time_t>(seconds + m_utcOffset);
    std::tm tm{};
    if (!::gmtime_r(&time, &tm)) return {};
    return FromTm(tm);
}

void TestClock::Sleep(std::uint32_t milliseconds)
{
    m_slept += milliseconds;
    Advance(milliseconds);
}

void TestClock::Advance(std::uint32_t milliseconds)
{
    m_milliseconds += milliseconds;
    // Carries what is below a second: at 900, advancing by 250 gives 1150, so m_now gains 1 and
    // 150 stay.
    std::uint64_t subSecond = static_cast<std::uint64_t>(m_subSecond) + milliseconds;
    m_now += static_cast<std::int64_t>(subSecond / 1000);
    m_subSecond = static_cast<std::uint32_t>(subSecond % 1000);
}

Clock& ProgramClock()
{
    static SystemClock system;
    return InstalledBackend<Clock>::Get(system);
}

void SetProgramClock(Clock* clock) { InstalledBackend<Clock>::Set(clock); }

}  // namespace platform
