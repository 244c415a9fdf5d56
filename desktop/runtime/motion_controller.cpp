/*
 * Drives the character from entry to entry. Load reads the entries and enters the first; each Step
 * then moves the character, advances the frame, fires the events reached and, at the last frame,
 * lets EndOfMotion choose what follows. EnterEntry begins an entry and resets speed, turn, events
 * and requests, so a blend must be prepared by SetUpBlend while the old values still stand. A
 * blend is itself an entry, m_interpolation, whose one next state is the real target. ApplyHeading
 * poses the body from the current heading and frame.
 */
#include "desktop/runtime/motion_controller.h"

#include <cmath>
#include <numbers>

#include "desktop/runtime/character_events.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/motor_file.h"
#include "desktop/runtime/motor_file_text.h"
#include "desktop/runtime/resource_library.h"
#include "engine/matrix3.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Step moves by (sin, -cos) of the heading, so 0 points up the screen and this points right.
constexpr double kStartHeading = kPi / 2;
constexpr double kTurnStep = 0.08726646259971647;  // 5 degrees
constexpr double kStartPosition = 100.0;
constexpr char kTricks[] = "tricks";

double DegreesToRadians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

CMotionController::CMotionController() : m_dHeading(kStartHeading)
{
    m_interpolation.m_pMotion = &m_interpolationMotion;
}

CMotionEntry* CMotionController::FindEntry(const std::string& name) const
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : found->second.get();
}

void CMotionController::Clear()
{
    m_entries.clear();
    // The choice left by the last blend points to an entry just deleted, so it must go too.
    m_interpolation.m_nextStates.clear();
    m_interpolationMotion.Free();
    m_dSpeedFactor = 1.0;
    m_dX = m_dY = 0;
    m_dHeading = kStartHeading;
    m_requestedAction.clear();
    m_dSteer = 0;
    m_pCurrent = nullptr;
    m_dFrame = m_dSpeed = m_dTurn = m_dSpeedRate = m_dTurnRate = 0;
    m_nNextEvent = 0;
    m_nTurnDirection = 0;
    m_nHeaderValue = 0;
    m_bAutoActionStarted = 0;
    m_nLoopGuard = 0;
    m_rolls.Reset();
    m_pBody = nullptr;
    m_pEvents = nullptr;
}

bool CMotionController::Load(const Definition& definition, const CResourceLibrary& library, CharacterEvents& events)
{
    Clear();
    m_pBody = library.Body();
    m_pEvents = &events;
    refresh(m_interpolationMotion, m_pBody);
    const auto lines = ReadMotorFileLines(definition.Asset(definition.motorFile));
    if (!lines || definition.motorFile.empty() || !m_pBody) {
        Clear();
        return false;
    }
    if (!MotorFileReader(*this, library, *lines).Read()) {
        Clear();
        return false;
    }
    m_dX = m_dY = kStartPosition * Desktop().scale;
    m_dHeading = kStartHeading;
    CMotionEntry* start = FindEntry("acST");
    if (!start) start = FindEntry("ac16");
    if (!start) {
        Clear();
        return false;
    }
    EnterEntry(start, 0);
    // The character wears its texture from the first frame on.
    for (const auto& event : start->m_events) {
        if (event->Kind() == "Texture") {
            EventContext context{events, m_rolls};
            // Fires without advancing m_nNextEvent, so Step fires this texture again when it
            // reaches its frame.
            event->Fire(context);
            break;
        }
    }
    return true;
}

void CMotionController::EnterEntry(CMotionEntry* entry, double startFrame)
{
    m_pCurrent = entry;
    if (!entry) return;
    // A tip belongs to the motion that showed it; the next one rolls afresh.
    if (m_pEvents) m_pEvents->HideEventTip();
    m_rolls.Reset();
    m_requestedAction.clear();
    m_dSteer = 0;
    // Speed and turn change by a fixed amount per step: last frame 30 at rate 0.5 makes 60 steps,
    // so speed 1 to 4 rises 0.05 a step.
    const double steps = entry->LastFrame() / entry->m_dFrameRate;
    // A motion of one frame has no length to spread the change over.
    m_dSpeedRate = steps > 0 ? (entry->m_dSpeedEnd - entry->m_dSpeedStart) / steps : 0;
    m_dTurnRate = steps > 0 ? (entry->m_dTurnEnd - entry->m_dTurnStart) / steps : 0;
    m_dFrame = startFrame;
    m_dSpeed = startFrame / entry->m_dFrameRate * m_dSpeedRate + entry->m_dSpeedStart;
    m_dTurn = startFrame / entry->m_dFrameRate * m_dTurnRate + entry->m_dTurnStart;
    // Even with a late start the list begins at the front, so events up to startFrame all fire on
    // the next step.
    m_nNextEvent = 0;
    double target = DegreesToRadians(entry->m_nAngle);
    if (!(target > m_dHeading)) target = DegreesToRadians(entry->m_nAngle + 360);
    // 1 turns the heading downwards. Heading 0 with angle 90 gives 1, since ApplyHeading aims at
    // 270 degrees, which is 90 down but 270 up.
    m_nTurnDirection = !(target - m_dHeading > kPi);
}

// Needs a current entry with a motion, and must run before EnterEntry replaces the frame, speed
// and turn it starts from.
void CMotionController::SetUpBlend(CMotionEntry& target, int frames, int plus)
{
    const int length = 3 * frames;
    const int targetLast = target.LastFrame();
    // With plus, frame 10, frames 4 and a target whose last frame is 15 land at (12 + 10) mod 15 =
    // 7; without plus at 0.
    const double landing = plus && targetLast > 0 ? std::fmod(length + m_dFrame, targetLast) : 0.0;
    m_interpolation.m_dLandingFrame = landing;
    m_interpolationMotion.MakeTransition(*m_pCurrent->m_pMotion, static_cast<float>(m_dFrame), *target.m_pMotion,
                                         static_cast<float>(landing), length);
    m_interpolation.m_dSpeedStart = m_dSpeed;
    m_interpolation.m_dTurnStart = m_dTurn;
    if (plus && targetLast > 0) {
        m_interpolation.m_dSpeedEnd = target.m_dSpeedStart + (target.m_dSpeedEnd - target.m_dSpeedStart) / targetLast;
        m_interpolation.m_dTurnEnd = target.m_dTurnStart + (target.m_dTurnEnd - target.m_dTurnStart) / targetLast;
    } else {
        m_interpolation.m_dSpeedEnd = target.m_dSpeedStart;
        m_interpolation.m_dTurnEnd = target.m_dTurnStart;
    }
    m_interpolation.m_dTurnLimit = 2 * kPi;
    m_interpolation.m_dFrameRate = 1.0;
    m_interpolation.m_nextStates.clear();
    // At 100 percent any draw picks the target, and blend length 0 makes StartNext enter it
    // directly, without another blend.
    m_interpolation.m_nextStates[target.m_name] = CNextStateChoice{&target, 100, 0, 0};
}

void CMotionController::StartNext(const CNextStateChoice* choice, double startFrame)
{
    if (!choice) {
        // Nothing follows this entry: it plays again from its start.
        EnterEntry(m_pCurrent, 0);
        return;
    }
    if (choice->frame <= 0) {
        EnterEntry(choice->entry, startFrame);
        return;
    }
    SetUpBlend(*choice->entry, choice->frame, choice->plus);
    EnterEntry(&m_interpolation, 0);
}

void CMotionController::FirePendingEvents()
{
    // Events may change the entry (a texture never does, but a plug-in's
    // request is only stored), so the list is the current entry's throughout.
    const auto& events = m_pCurrent->m_events;
    EventContext context{*m_pEvents, m_rolls};
    while (m_nNextEvent < events.size() && !(events[m_nNextEvent]->Frame() > m_dFrame)) {
        // The index moves past each event as it fires, so the next step resumes behind it; a step
        // across several frames fires all it passed.
        const CFrameEvent& event = *events[m_nNextEvent++];
        event.Fire(context);
    }
}

// Also cancels the exit action; the false it returns travels through EndOfMotion and Step to the
// caller.
bool CMotionController::Fatal(const std::string& message)
{
    platform::ProgramMessages().Show(message, platform::kButtonsOk);
    Desktop().exitActionFlag = 0;
    return false;
}

bool CMotionController::EndOfMotion()
{
    if (m_pObserver) m_pObserver->EntryEnded(m_pCurrent->m_name);
    // Read before a new blend overwrites it; after a blend it is the frame at which the target
    // takes over.
    const double landing = m_pCurrent->m_dLandingFrame;
    if (m_requestedAction.empty()) {
        m_nLoopGuard = 0;
        StartNext(m_pCurrent->PickNextState(platform::Rand()), landing);
    } else if (const auto found = m_pCurrent->m_transitions.find(m_requestedAction);
               found != m_pCurrent->m_transitions.end()) {
        // The count rises while one end after another is answered by a transition. With 40 entries
        // the 41st such end is taken for a circle.
        if (m_nLoopGuard >= EntryCount())
            return Fatal("要求されたアクション[" + m_requestedAction + "]が[TRA]内に見つからず、無限ループに入りました。\n");
        ++m_nLoopGuard;
        const CTransitionEntry& transition = found->second;
        if (transition.frames > 0) {
            // Built now, from where this motion ended.
            SetUpBlend(*transition.via, transition.frames, transition.plus);
            EnterEntry(&m_interpolation, 0);
        } else {
            EnterEntry(transition.via, 0);
        }
    } else {
        // No transition matches, so the weighted draw decides, but under the tricks behaviour
        // drawing this same entry again is fatal. An entry bearing the requested name is entered
        // only when the draw gives nothing.
        const CNextStateChoice* choice = m_pCurrent->PickNextState(platform::Rand());
        if (choice && choice->entry == m_pCurrent && m_pObserver && m_pObserver->CurrentBehaviorName() == kTricks)
            return Fatal("[" + m_pCurrent->m_name + "]が[" + m_requestedAction +
                         "]を要求していますが、[TRA]内に見つかりません。\n");
        m_nLoopGuard = 0;
        CMotionEntry* named = choice ? nullptr : FindEntry(m_requestedAction);
        if (named)
            EnterEntry(named, 0);
        else
            StartNext(choice, landing);
    }
    m_bAutoActionStarted = 0;
    return true;
}

bool CMotionController::Step()
{
    if (!m_pCurrent) return false;
    const DesktopState& desktop = Desktop();
    const double s = desktop.scale;
    for (int i = 0; i < desktop.frameStep; ++i) {
        const double v = m_dSpeedFactor * m_dSpeed * s;
        // Sideways movement is stretched against vertical: speed 1 at scale 2 and factor 1 moves 5
        // to the right or 3 up.
        m_dX += std::sin(m_dHeading) * v * 2.5;
        m_dY -= std::cos(m_dHeading) * v * 1.5;
        if (m_dX < 10 * s) m_dX = 10 * s;
        if (m_dY < 5 * s) m_dY = 5 * s;
        if (m_dX > desktop.areaWidth - 10 * s) m_dX = desktop.areaWidth - 10 * s;
        if (m_dY > desktop.areaHeight - 5 * s) m_dY = desktop.areaHeight - 5 * s;
        double u = m_dTurn;
        if (m_dSteer != 0) {
            u = m_dTurn + m_dSteer;
            if (std::fabs(u) > m_pCurrent->m_dTurnLimit) u = std::copysign(m_pCurrent->m_dTurnLimit, u);
        }
        m_dHeading += u;
        m_dSpeed += m_dSpeedRate;
        m_dTurn += m_dTurnRate;
        m_dFrame += m_pCurrent->m_dFrameRate;
        // Fires before the end test, so an event on the last frame still belongs to this entry.
        FirePendingEvents();
        if (!(m_pCurrent->LastFrame() > m_dFrame) && !EndOfMotion()) return false;
    }
    m_dSteer = 0;
    return true;
}

void CMotionController::RequestMotion(const std::string& action, double steer)
{
    if (m_pCurrent) {
        // Switches at once only if the entry is interchangeable and has a transition for the
        // action; otherwise the request waits for EndOfMotion.
        if (const auto found = m_pCurrent->m_transitions.find(action); found != m_pCurrent->m_transitions.end() &&
                                                                        m_pCurrent->m_bInterchangeable) {
            const CTransitionEntry& transition = found->second;
            if (transition.frames > 0) {
                SetUpBlend(*transition.via, transition.frames, transition.plus);
                EnterEntry(&m_interpolation, 0);
            } else {
                EnterEntry(transition.via, 0);
            }
        }
    }
    // Stored last, because EnterEntry clears both.
    m_requestedAction = action;
    m_dSteer = steer;
}

void CMotionController::RequestAutoAction(const std::string& name, double steer)
{
    // Stored first, unlike in RequestMotion, so entering the action below clears both again.
    m_requestedAction = name;
    m_dSteer = steer;
    if (m_bAutoActionStarted || !m_pCurrent) return;
    // Set even if the name is not found, so there is one try until a motion ends.
    m_bAutoActionStarted = 1;
    const auto found = m_pCurrent->m_autoActions.find(name);
    if (found == m_pCurrent->m_autoActions.end()) return;
    const CAutoActionChoice& choice = found->second;
    if (choice.frame != 0) {
        SetUpBlend(*choice.via, choice.frame, choice.plus);
        EnterEntry(&m_interpolation, 0);
    } else {
        EnterEntry(choice.via, 0);
    }
}

// Skips transitions, blends and the observer; an unknown name changes nothing.
void CMotionController::ForceMotion(const std::string& name, double startFrame)
{
    if (CMotionEntry* entry = FindEntry(name)) EnterEntry(entry, startFrame);
}

TargetGeometryResult CMotionController::TargetGeometry(double targetX, double targetY)
{
    TargetGeometryResult result;
    result.dx = targetX - m_dX;
    // Undoes the 2.5 to 1.5 ratio of Step, so distance and angle are measured as the character
    // walks.
    result.dy = (targetY - m_dY) * 1.6666666666666665;
    // Removes one turn at most; the single correction of rel below relies on a heading within 0 to
    // 2 pi.
    if (m_dHeading > 2 * kPi)
        m_dHeading -= 2 * kPi;
    else if (m_dHeading < 0)
        m_dHeading += 2 * kPi;
    const double d = std::sqrt(result.dx * result.dx + result.dy * result.dy);
    if (d > 0) {
        // A target straight to the right has atan2 = pi/2; at heading 0 that leaves rel = pi/2.
        double rel = kPi - std::atan2(result.dx / d, result.dy / d) - m_dHeading;
        if (rel >= kPi)
            rel -= 2 * kPi;
        else if (rel <= -kPi)
            rel += 2 * kPi;
        result.relativeAngle = rel;
    }
    result.distance = d / (Desktop().scale * m_dSpeedFactor);
    return result;
}

void CMotionController::ApplyHeading()
{
    if (!m_pCurrent || !m_pBody) return;
    if (m_pCurrent->m_nAngle >= 0) {
        const double target = DegreesToRadians((m_pCurrent->m_nAngle + 180) % 360);
        // A gradual turn takes 5 degrees a call and stops once less than that remains.
        if (m_pCurrent->m_bDirectTurn)
            m_dHeading = target;
        else if (m_nTurnDirection == 1 && std::fabs(m_dHeading - target) >= kTurnStep)
            m_dHeading -= kTurnStep;
        else if (std::fabs(m_dHeading - target) >= kTurnStep)
            m_dHeading += kTurnStep;
    }
    m_pBody->m_root.SetLocal(CTransform{RotationY(static_cast<float>(kPi - m_dHeading)), g_zeroVector});
    m_pCurrent->m_pMotion->Apply(static_cast<float>(m_dFrame));
}
