#pragma once

#include <cstdint>

namespace platform {

// A moment as the local calendar shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;
    int second = 0;
    int weekday = 4;    // 0 Sunday .. 6 Saturday
    int yearDay = 0;    // 0..365
};

// Time of day, elapsed milliseconds and sleeping, behind one seam so that
// tests move time by hand and never wait.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t Now() const = 0;
    // The local calendar time of a moment (the system's time zone, or the
    // one a test fixes).
    virtual LocalTime ToLocal(std::int64_t seconds) const = 0;
    // A millisecond counter that wraps around at 2^32.
    virtual std::uint32_t Milliseconds() const = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;

    LocalTime LocalNow() const { return ToLocal(Now()); }
};

// Files keep times as 32-bit values: the low 32 bits of the seconds.
inline std::uint32_t LowBits32(std::int64_t seconds) { return static_cast<std::uint32_t>(seconds); }

class SystemClock final : public Clock {
public:
    std::int64_t Now() const override;
    LocalTime ToLocal(std::int64_t seconds) const override;
    std::uint32_t Milliseconds() const override;
    void Sleep(std::uint32_t milliseconds) override;
};

// A clock that moves only when told. Its local time is UTC plus a fixed
// offset. Sleep advances it and counts the milliseconds slept.
class TestClock final : public Clock {
public:
    explicit TestClock(std::int64_t now = 0, int utcOffsetSeconds = 0);

    std::int64_t Now() const override { return m_now; }
    LocalTime ToLocal(std::int64_t seconds) const override;
    std::uint32_t Milliseconds() const override { return m_milliseconds; }
    void Sleep(std::uint32_t milliseconds) override;

    void SetNow(std::int64_t seconds) { m_now = seconds; }
    void SetUtcOffset(int seconds) { m_utcOffset = seconds; }
    void SetMilliseconds(std::uint32_t value) { m_milliseconds = value; }
    // Moves both the millisecond counter and the time of day forward.
    void Advance(std::uint32_t milliseconds);
    std::uint64_t SleptMilliseconds() const { return m_slept; }

private:
    std::int64_t m_now;
    int m_utcOffset;
    std::uint32_t m_milliseconds = 0;
    std::uint32_t m_subSecond = 0;
    std::uint64_t m_slept = 0;
};

// The clock the program runs on: the system clock unless a test installs its
// own (nullptr puts the system clock back).
Clock& ProgramClock();
void SetProgramClock(Clock* clock);

}  // namespace platform
