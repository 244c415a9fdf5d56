#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns the signals that ask a program to end (SIGTERM, SIGHUP at the end of
// the session, SIGINT from a terminal) into one call from the Qt event loop,
// where the program can save and exit as after a confirmed close. One at a
// time; the signals' earlier handling comes back when it goes.
//   TerminationRequests ending([&] { SaveAndQuit(); });
class TerminationRequests {
public:
    explicit TerminationRequests(std::function<void()> handler);
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

    bool Installed() const { return m_notifier != nullptr; }

private:
    void Drain();

    std::function<void()> m_handler;
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace platform
