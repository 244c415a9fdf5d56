/*
 * Measures idle time on the given clock, from the moment that construction or the latest Input
 * stored.
 */
#include "platform/core/idle_source.h"

#include "platform/core/clock.h"

namespace platform {

ScriptedIdleSource::ScriptedIdleSource(const Clock& clock) : m_clock(clock), m_lastInput(clock.Milliseconds()) {}

std::optional<std::uint32_t> ScriptedIdleSource::IdleMilliseconds()
{
    if (!m_available) return std::nullopt;
    // The 32-bit result stays right when the millisecond count wraps.
    return m_clock.Milliseconds() - m_lastInput;
}

void ScriptedIdleSource::Input() { m_lastInput = m_clock.Milliseconds(); }

}  // namespace platform
