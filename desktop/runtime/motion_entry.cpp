/*
 * Chooses what follows an entry by weight and keeps its events in the order that the controller's
 * single forward pass over them needs.
 */
#include "desktop/runtime/motion_entry.h"

#include <algorithm>

#include "engine/motion.h"

const CNextStateChoice* CMotionEntry::PickNextState(int r) const
{
    int sum = 0;
    for (const auto& [name, choice] : m_nextStates) {
        sum += choice.probability;
        // With weights 30 and 50 in name order, 0 to 29 takes the first, 30 to 79 the second, and
        // 80 to 99 gives null.
        if (r % 100 < sum) return &choice;
    }
    return nullptr;
}

const CAutoActionChoice* CMotionEntry::PickAutoAction(int r) const
{
    const int roll = r % 100;
    int sum = 0;
    for (const auto& [name, choice] : m_autoActions) {
        sum += choice.probability;
        if (sum > roll) return &choice;
    }
    return nullptr;
}

void CMotionEntry::AddEvent(std::unique_ptr<CFrameEvent> event)
{
    if (event->Kind() == "PlugIn") {
        // Frame 0 at the front keeps the list sorted for the search below; the plug-in added last
        // comes first.
        m_events.insert(m_events.begin(), std::move(event));
        return;
    }
    const int frame = event->Frame();
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), frame,
                                     [](int f, const std::unique_ptr<CFrameEvent>& e) { return f < e->Frame(); });
    m_events.insert(at, std::move(event));
}

// Without a motion this is 0, which EnterEntry takes as no length to spread changes over.
int CMotionEntry::LastFrame() const { return m_pMotion ? m_pMotion->m_nLastFrame : 0; }
