#pragma once

// The character's behaviours and the selector that runs, each tick, the one
// with the highest score: approach (walk to the target point), rest (an idle
// action after a long calm), stand, and tricks (an action a plug-in, a motion
// event or the keyboard asked for). A behaviour only asks the state machine
// for an action and a steer value.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/runtime/motion_controller.h"

class CBehaviorSelector;
class CSensorSet;

class CBehavior {
public:
    explicit CBehavior(std::string name) : m_name(std::move(name)) {}
    virtual ~CBehavior() = default;
    virtual double Evaluate(CBehaviorSelector& selector) = 0;
    virtual void Execute(CBehaviorSelector& selector) = 0;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

class CApproachBehavior final : public CBehavior {
public:
    CApproachBehavior() : CBehavior("approach") {}
    double Evaluate(CBehaviorSelector& selector) override;
    void Execute(CBehaviorSelector& selector) override;

    double m_dScore = 0;
};

class CRestBehavior final : public CBehavior {
public:
    CRestBehavior();
    double Evaluate(CBehaviorSelector& selector) override;
    void Execute(CBehaviorSelector& selector) override;

    std::uint32_t m_calmStart;
};

class CStandBehavior final : public CBehavior {
public:
    CStandBehavior() : CBehavior("stand") {}
    double Evaluate(CBehaviorSelector&) override { return 0.001; }
    void Execute(CBehaviorSelector& selector) override;
};

class CTricksBehavior final : public CBehavior {
public:
    CTricksBehavior() : CBehavior("tricks") {}
    double Evaluate(CBehaviorSelector& selector) override;
    void Execute(CBehaviorSelector& selector) override;
    bool OnEntryStarted(const std::string& name);

    double m_dScore = 0;
};

class CBehaviorSelector final : public MotionObserver {
public:
    CBehaviorSelector(CMotionController& controller, CSensorSet& sensors) : m_controller(controller), m_sensors(sensors) {}

    // Empties the list and adds approach, rest, stand and tricks, in the
    // order that breaks ties.
    bool Load();
    void Clear();
    void Tick();

    // The tricks behaviour hears of every motion that ended (and of "Reset"
    // at the end of a drag); true when that ended the pending request.
    bool NotifyEntryStarted(const std::string& name);
    // A waning approach score that fell below 0 starts again from 0.
    void ResetApproachScore();
    const std::string& GetCurrentName() const { return m_current; }

    // MotionObserver
    void EntryEnded(const std::string& entryName) override;
    std::string CurrentBehaviorName() const override { return m_current; }

    CMotionController& Controller() const { return m_controller; }
    CSensorSet& Sensors() const { return m_sensors; }
    CApproachBehavior* Approach() const { return m_pApproach; }
    CTricksBehavior* Tricks() const { return m_pTricks; }
    const std::vector<std::unique_ptr<CBehavior>>& Behaviors() const { return m_behaviors; }

private:
    CMotionController& m_controller;
    CSensorSet& m_sensors;
    std::vector<std::unique_ptr<CBehavior>> m_behaviors;
    CApproachBehavior* m_pApproach = nullptr;
    CTricksBehavior* m_pTricks = nullptr;
    std::string m_current;
};
