#pragma once

#include <chrono>
#include <functional>

#include <QTimer>

namespace platform {

// Runs the program's idle step from the Qt event loop, paced by a precise
// timer so the process sleeps in between; never inside a nested loop (a
// ModalScope, or any other loop run inside the main one), never inside
// itself. Each pass also reaps started programs that have ended.
//
// The game: one step at a steady period.
//   IdlePump pump(kTickPeriod, [] { theApp.OnIdle(); });
//   pump.Start();
// The desktop program: the step says how long to wait before the next one.
//   IdlePump pump([] { app.OnIdle(); return NextDelay(); });
//
// Tests of a program call its step directly; Pulse is what the timer calls.
class IdlePump {
public:
    using Step = std::function<void()>;
    using PacedStep = std::function<std::chrono::milliseconds()>;

    IdlePump(std::chrono::milliseconds period, Step step);
    explicit IdlePump(PacedStep step);
    IdlePump(const IdlePump&) = delete;
    IdlePump& operator=(const IdlePump&) = delete;

    // The steady pump's first step comes after one period, the paced pump's
    // at the next pass of the event loop.
    void Start();
    void Stop();
    // True while the timer is set to pulse again.
    bool Armed() const { return m_timer.isActive(); }

    // One expiry of the timer: the step when the program is at its top level
    // (and, for the paced pump, the timer set to the delay the step gives).
    void Pulse();

    // The time to the next pulse the timer was last set to.
    std::chrono::milliseconds Interval() const { return m_timer.intervalAsDuration(); }

    // True outside every ModalScope and every nested event loop.
    static bool AtTopLevel();

private:
    QTimer m_timer;
    Step m_step;
    PacedStep m_pacedStep;
    bool m_running = false;
    bool m_stepping = false;
};

}  // namespace platform
