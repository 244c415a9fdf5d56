#pragma once

// One entry of the motion file: a motion with its movement, the weighted
// choice of what follows it, the actions it can switch to, its facing and its
// frame events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/runtime/frame_event.h"

class CMotion;
class CMotionEntry;

struct CNextStateChoice {
    CMotionEntry* entry = nullptr;
    int probability = 0;  // percent
    int frame = 0;        // blend length in thirds of frames; 0 = no blend
    int plus = 0;         // land in the target where the blend's frames lead
};

struct CAutoActionChoice {
    std::string entryName;
    int probability = 0;
    int frame = 0;
    CMotionEntry* via = nullptr;
    int plus = 0;
};

struct CTransitionEntry {
    std::string actionName;
    int frames = 0;
    CMotionEntry* via = nullptr;
    int plus = 0;
};

class CMotionEntry {
public:
    explicit CMotionEntry(std::string name) : m_name(std::move(name)) {}

    // r is a draw of the program's generator; null when there are no choices.
    const CNextStateChoice* PickNextState(int r) const;
    const CAutoActionChoice* PickAutoAction(int r) const;

    // Keeps events in ascending frame order, equal frames in the order added;
    // plug-in events go first.
    void AddEvent(std::unique_ptr<CFrameEvent> event);

    int LastFrame() const;

    std::string m_name;
    CMotion* m_pMotion = nullptr;
    double m_dSpeedStart = 0, m_dSpeedEnd = 0;
    double m_dTurnStart = 0, m_dTurnEnd = 0, m_dTurnLimit = 0;
    double m_dFrameRate = 0;
    double m_dLandingFrame = 0;
    std::map<std::string, CNextStateChoice> m_nextStates;
    std::map<std::string, CAutoActionChoice> m_autoActions;
    std::vector<std::unique_ptr<CFrameEvent>> m_events;
    std::map<std::string, CTransitionEntry> m_transitions;
    int m_nAngle = -1;
    int m_bDirectTurn = 0;
    int m_bInterchangeable = 0;
    bool m_bHasParameter = false;
};
