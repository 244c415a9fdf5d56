#include "desktop/runtime/screen_saver_watcher.h"

#include "platform/core/clock.h"
#include "platform/core/idle_source.h"
#include "platform/core/processes.h"

CScreenSaverWatcher::CScreenSaverWatcher(platform::IdleSource& idle, platform::Clock& clock, platform::Processes& processes)
    : m_idle(idle), m_clock(clock), m_processes(processes)
{
}

bool CScreenSaverWatcher::Start(const std::optional<std::filesystem::path>& tool)
{
    Stop();
    if (!tool || !m_idle.IdleMilliseconds()) return false;
    m_tool = *tool;
    m_since = m_clock.Milliseconds();
    m_bStarted = true;
    m_bRunning = true;
    return true;
}

void CScreenSaverWatcher::Poll()
{
    if (!m_bStarted) return;
    const std::optional<std::uint32_t> idle = m_idle.IdleMilliseconds();
    if (!idle) return;
    const std::uint32_t now = m_clock.Milliseconds();
    // Input since the stamp: the idle time is shorter than the time since it.
    // Elapsed times, not stamps, are compared, so the counter's wrap does not
    // matter; moving the stamp up to each input keeps them short.
    if (*idle < now - m_since) {
        m_since = now - *idle;
        m_bRunning = true;
    }
    if (!m_bRunning) return;
    // Read at every look, so a changed setting counts without waiting for input.
    const int timeout = m_idle.TimeoutSeconds();
    if (timeout <= 0) return;
    if (now - m_since < static_cast<std::uint64_t>(timeout) * 1000u) return;
    m_bRunning = false;
    m_since = now;
    m_processes.StartDetached(m_tool, {kScreenSaverActivate}, "/");
}
