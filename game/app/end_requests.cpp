/*
 * Turns termination signals and the session manager's commit request into one callback. A signal
 * handler gets no object pointer, so it writes to a process-wide pipe, which serves one instance
 * at a time; a notifier on the read end then calls OnSignal from the event loop. The commit
 * request calls m_onEnd directly.
 */
#include "game/app/end_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_endPipe[2] = {-1, -1};

void WriteEndByte(int) {
  const char byte = 1;
  // Nothing more can be done in a signal handler when the pipe is full: a
  // request is already waiting then.
  [[maybe_unused]] const ssize_t written = ::write(g_endPipe[1], &byte, 1);
}

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

EndRequests::EndRequests(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {
  if (::pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    m_pNotifier = std::make_unique<QSocketNotifier>(g_endPipe[0], QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, this, [this] { OnSignal(); });
    struct sigaction action = {};
    action.sa_handler = WriteEndByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { m_onEnd(); });
  }
}

EndRequests::~EndRequests() {
  if (g_endPipe[0] < 0) return;
  // Default handling returns before the pipe closes, or a late signal would write to a closed or
  // reused descriptor.
  for (int signal : kEndSignals) std::signal(signal, SIG_DFL);
  m_pNotifier.reset();
  ::close(g_endPipe[0]);
  ::close(g_endPipe[1]);
  g_endPipe[0] = g_endPipe[1] = -1;
}

void EndRequests::OnSignal() {
  char bytes[16];
  // Empties the pipe, or the notifier would fire again; signals waiting together become one call.
  // The read end is non-blocking, so an empty pipe ends the loop.
  while (::read(g_endPipe[0], bytes, sizeof bytes) > 0) {
  }
  m_onEnd();
}
