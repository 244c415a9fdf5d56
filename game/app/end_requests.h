#pragma once

// Requests to end the game that come from outside it: SIGTERM, SIGHUP, SIGINT
// and the end of the desktop session. Each ends the game as a confirmed close
// does, without a prompt, so everything is saved. A signal only writes a byte
// to a pipe; the handler runs from the event loop.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

class EndRequests final : public QObject {
 public:
  explicit EndRequests(std::function<void()> onEnd);
  ~EndRequests() override;
  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

 private:
  void OnSignal();

  std::function<void()> m_onEnd;
  std::unique_ptr<QSocketNotifier> m_pNotifier;
};
