#pragma once

// The motion state machine: plays the current entry's motion a number of
// steps per tick, moves and turns the character in the plane of the desktop,
// fires the frame events the motion passes, and when the motion ends goes on
// to the next entry, by its weighted next states or by a requested action,
// through a generated blend (the interpolation entry) where the file asks.

#include <map>
#include <memory>
#include <string>

#include "desktop/runtime/frame_event.h"
#include "desktop/runtime/motion_entry.h"
#include "engine/motion.h"

class CharacterEvents;
class CResourceLibrary;
struct Definition;

// What the behaviours (the selector of the sensors and behaviours) learn from
// the state machine and tell it.
class MotionObserver {
public:
    virtual ~MotionObserver() = default;
    virtual void EntryEnded(const std::string& entryName) = 0;
    virtual std::string CurrentBehaviorName() const = 0;
};

struct TargetGeometryResult {
    double dx = 0, dy = 0, distance = 0, relativeAngle = 0;
};

inline constexpr char kInterpolationEntry[] = "Interpolation";

class CMotionController {
public:
    CMotionController();

    // Reads the definition's motion file against the loaded library and
    // enters the start entry; false (and empty) on any failure, with the
    // reader's message where it has one.
    bool Load(const Definition& definition, const CResourceLibrary& library, CharacterEvents& events);
    void Clear();

    void SetObserver(MotionObserver* observer) { m_pObserver = observer; }

    // One animation tick of FrameStep steps; false is fatal (no entry, or a
    // request that cannot be served).
    bool Step();
    void ApplyHeading();
    void RequestMotion(const std::string& action, double steer);
    void RequestAutoAction(const std::string& name, double steer);
    void ForceMotion(const std::string& name, double startFrame);
    TargetGeometryResult TargetGeometry(double targetX, double targetY);

    CMotionEntry* FindEntry(const std::string& name) const;
    const CMotionEntry* CurrentEntry() const { return m_pCurrent; }
    const CMotionEntry& Interpolation() const { return m_interpolation; }
    CModel* Body() const { return m_pBody; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    double X() const { return m_dX; }
    double Y() const { return m_dY; }
    void SetPosition(double x, double y) { m_dX = x; m_dY = y; }
    double Heading() const { return m_dHeading; }
    void SetHeading(double heading) { m_dHeading = heading; }
    double Frame() const { return m_dFrame; }
    double Speed() const { return m_dSpeed; }
    double Turn() const { return m_dTurn; }
    double Steer() const { return m_dSteer; }
    double SpeedFactor() const { return m_dSpeedFactor; }
    int HeaderValue() const { return m_nHeaderValue; }
    const std::string& RequestedAction() const { return m_requestedAction; }
    const EventRolls& Rolls() const { return m_rolls; }

private:
    friend class MotorFileReader;

    void EnterEntry(CMotionEntry* entry, double startFrame);
    void StartNext(const CNextStateChoice* choice, double startFrame);
    void SetUpBlend(CMotionEntry& target, int frames, int plus);
    void FirePendingEvents();
    bool EndOfMotion();
    bool Fatal(const std::string& message);

    std::map<std::string, std::unique_ptr<CMotionEntry>> m_entries;
    double m_dSpeedFactor = 1.0;
    double m_dX = 0, m_dY = 0;
    double m_dHeading;
    std::string m_requestedAction;
    double m_dSteer = 0;
    CMotionEntry* m_pCurrent = nullptr;
    double m_dFrame = 0;
    double m_dSpeed = 0, m_dTurn = 0;
    double m_dSpeedRate = 0, m_dTurnRate = 0;
    std::size_t m_nNextEvent = 0;
    int m_nTurnDirection = 0;
    CMotionEntry m_interpolation{kInterpolationEntry};
    CMotion m_interpolationMotion;
    int m_nHeaderValue = 0;
    int m_bAutoActionStarted = 0;
    int m_nLoopGuard = 0;
    EventRolls m_rolls;
    CModel* m_pBody = nullptr;
    CharacterEvents* m_pEvents = nullptr;
    MotionObserver* m_pObserver = nullptr;
};
