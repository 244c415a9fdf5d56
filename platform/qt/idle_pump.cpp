#include "platform/qt/idle_pump.h"

#include <algorithm>

#include <QThread>

#include "platform/core/processes.h"
#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

// How often a paced pump looks again while a nested loop runs.
constexpr std::chrono::milliseconds kNestedLoopRetry{50};

}  // namespace

IdlePump::IdlePump(std::chrono::milliseconds period, Step step) : m_step(std::move(step))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(period);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Pulse(); });
}

IdlePump::IdlePump(PacedStep step) : m_pacedStep(std::move(step))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Pulse(); });
}

void IdlePump::Start()
{
    m_running = true;
    if (m_pacedStep) m_timer.setInterval(0);
    m_timer.start();
}

void IdlePump::Stop()
{
    m_running = false;
    m_timer.stop();
}

bool IdlePump::AtTopLevel()
{
    // Level 1 is the main loop; 0 when no loop runs (a test pulsing by hand).
    return ModalScope::Depth() == 0 && QThread::currentThread()->loopLevel() <= 1;
}

void IdlePump::Pulse()
{
    if (m_stepping || !AtTopLevel()) {
        // A paced pump looks again later, so it goes on once the nested loop
        // has ended.
        if (m_pacedStep && m_running) m_timer.start(std::max(Interval(), kNestedLoopRetry));
        return;
    }
    m_stepping = true;
    ReapEndedChildren();
    if (m_pacedStep) {
        std::chrono::milliseconds delay = std::max(m_pacedStep(), std::chrono::milliseconds(0));
        if (m_running) m_timer.start(delay);
    } else {
        m_step();
    }
    m_stepping = false;
}

}  // namespace platform
