/*
 * Chooses what the desktop character does by letting four behaviours bid. On each Tick the
 * selector asks every behaviour for a score, runs the highest one above zero and stores its name,
 * which the rest behaviour uses to tell calm from activity. Behaviours act by requesting motion
 * entries from the controller. Approach and tricks keep their scores between ticks, and entry
 * notices come back through the selector to end a trick or lift a negative approach score.
 */
#include "desktop/runtime/behavior_selector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/sensors.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurnOnTheSpot = kPi / 6;
constexpr double kMaxSteer = kPi / 180;
constexpr double kRunCone = 0.3490658503988659;  // 20 degrees
constexpr double kArrived = 50;
constexpr double kFar = 200;
constexpr int kBrisk = 90;
constexpr double kScoreFade = 0.005;
constexpr std::uint32_t kCalmMs = 20000;
constexpr double kCalmJitterMs = 2000;
constexpr double kTricksScore = 3.0;
constexpr char kReset[] = "Reset";

std::uint32_t Now() { return platform::ProgramClock().Milliseconds(); }

bool CurrentEntryIs(const CMotionController& controller, const char* name)
{
    return controller.CurrentEntry() && controller.CurrentEntry()->m_name == name;
}

}  // namespace

// Movement sets the score afresh; without it the score fades by 0.005 a tick, so 0.9 lasts about
// 180 ticks. Coming within 50 drops it to 0 at once, which lets other behaviours win.
double CApproachBehavior::Evaluate(CBehaviorSelector& selector)
{
    const CMouseSensor& m = *selector.Sensors().Mouse();
    const int moved = m.Moved();
    if (moved != 0)
        m_dScore = moved > kBrisk && m.m_geometry.distance > kFar ? 1.0 : 0.9;
    else if (m_dScore > 0)
        m_dScore -= kScoreFade;
    if (m.m_geometry.distance < kArrived) m_dScore = 0;
    return m_dScore;
}

void CApproachBehavior::Execute(CBehaviorSelector& selector)
{
    CMotionController& controller = selector.Controller();
    if (!controller.CurrentEntry()) return;
    const CMouseSensor& m = *selector.Sensors().Mouse();
    const double rel = m.m_geometry.relativeAngle;
    // Beyond 30 degrees the character turns in place, with the angle's sign choosing the entry.
    if (std::fabs(rel) > kTurnOnTheSpot) {
        controller.RequestMotion(rel > 0 ? "ac15" : "ac14", 0);
        return;
    }
    // Steers by a sixtieth of the angle a step: 30 degrees, the most that gets here, gives 0.5
    // degrees.
    const double d = std::clamp(rel / 60, -kMaxSteer, kMaxSteer);
    // Once "ac10" is playing it goes on without the stricter conditions for starting it, so a
    // fading score does not break it off.
    if (CurrentEntryIs(controller, "ac10")) {
        if (!(m.m_geometry.distance > kArrived))
            controller.RequestMotion("ac16", 0);
        else
            controller.RequestMotion("ac10", 2 * d);
    } else if (m_dScore == 1.0 && std::fabs(rel) < kRunCone) {
        controller.RequestMotion("ac10", 2 * d);
    } else {
        controller.RequestMotion("ac11", d);
    }
}

CRestBehavior::CRestBehavior() : CBehavior("rest"), m_calmStart(Now()) {}

double CRestBehavior::Evaluate(CBehaviorSelector& selector)
{
    const std::string& current = selector.GetCurrentName();
    if (current == "stand" || current == "tricks") {
        // The limit is drawn anew on each call: a random value of 0 gives 19000 ms, 32767 gives
        // 21000 ms.
        const double limit = (platform::Rand() / 32767.0 - 0.5) * kCalmJitterMs + kCalmMs;
        // The unsigned difference stays right when the millisecond counter wraps past its maximum.
        return Now() - m_calmStart > limit ? 0.002 : 0.0;
    }
    if (current == "rest") return 0.002;
    // Any other behaviour, or none yet, restarts the calm time. Tricks do not, so rest can follow
    // a trick at once if the time has already run out.
    m_calmStart = Now();
    return 0.0;
}

void CRestBehavior::Execute(CBehaviorSelector& selector)
{
    CMotionController& controller = selector.Controller();
    if (!controller.CurrentEntry()) return;
    if (const CAutoActionChoice* choice = controller.CurrentEntry()->PickAutoAction(platform::Rand()))
        controller.RequestAutoAction(choice->entryName, 0);
}

void CStandBehavior::Execute(CBehaviorSelector& selector) { selector.Controller().RequestMotion("ac16", 0); }

double CTricksBehavior::Evaluate(CBehaviorSelector& selector)
{
    std::string& request = Desktop().requestedAction;
    // Only a request the motion file can serve is worth a trick: a typed
    // character with nothing asked for, or an action with no entry of its
    // name (whose end would never come), would hold every other behaviour off.
    if (!request.empty() && !selector.Controller().FindEntry(request)) request.clear();
    if (request.empty()) {
        m_dScore = 0;
        return 0;
    }
    // A request alone scores nothing until a key arrives. The 3.0 then holds on later ticks until
    // the request is cleared, and it outbids the approach, whose top score is 1.0.
    if (selector.Sensors().Key()->Newest() != 0) m_dScore = kTricksScore;
    return m_dScore;
}

void CTricksBehavior::Execute(CBehaviorSelector& selector)
{
    selector.Controller().RequestMotion(Desktop().requestedAction, 0);
}

bool CTricksBehavior::OnEntryStarted(const std::string& name)
{
    std::string& request = Desktop().requestedAction;
    // Other entries leave the request standing; "Reset" ends it whatever was asked for.
    if (name != request && name != kReset) return false;
    request.clear();
    m_dScore = 0;
    return true;
}

bool CBehaviorSelector::Load()
{
    // Clearing first keeps a second Load from doubling the behaviours.
    Clear();
    auto approach = std::make_unique<CApproachBehavior>();
    auto tricks = std::make_unique<CTricksBehavior>();
    // The list owns the behaviours; these plain pointers stay valid only until Clear empties it.
    m_pApproach = approach.get();
    m_pTricks = tricks.get();
    m_behaviors.push_back(std::move(approach));
    m_behaviors.push_back(std::make_unique<CRestBehavior>());
    m_behaviors.push_back(std::make_unique<CStandBehavior>());
    m_behaviors.push_back(std::move(tricks));
    return true;
}

void CBehaviorSelector::Clear()
{
    m_behaviors.clear();
    m_pApproach = nullptr;
    m_pTricks = nullptr;
    m_current.clear();
}

void CBehaviorSelector::Tick()
{
    CBehavior* best = nullptr;
    double top = 0.0;
    for (const auto& behavior : m_behaviors) {
        const double score = behavior->Evaluate(*this);
        // The strict comparison shuts out scores of zero and below, and on a tie keeps the
        // behaviour loaded earlier.
        if (score > top) {
            best = behavior.get();
            top = score;
        }
    }
    // With no winner nothing is requested and the last name stays.
    if (!best) return;
    best->Execute(*this);
    m_current = best->Name();
}

bool CBehaviorSelector::NotifyEntryStarted(const std::string& name) { return m_pTricks && m_pTricks->OnEntryStarted(name); }

void CBehaviorSelector::ResetApproachScore()
{
    // Fading in steps of 0.005 can end slightly below zero through rounding; positive scores are
    // left alone.
    if (m_pApproach && m_pApproach->m_dScore < 0) m_pApproach->m_dScore = 0;
}

void CBehaviorSelector::EntryEnded(const std::string& entryName)
{
    // An ending entry goes the same way as a starting one, so either notice with the requested
    // name clears the request.
    NotifyEntryStarted(entryName);
    ResetApproachScore();
}
