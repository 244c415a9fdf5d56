#include "platform/qt/termination_requests.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end the signal handler wakes the event loop through; -1 while
// no TerminationRequests is installed.
volatile sig_atomic_t g_wakeFd = -1;
struct sigaction g_previous[kSignals.size()];

extern "C" void WakeEventLoop(int)
{
    const int saved = errno;   // a handler must leave errno as it found it
    if (g_wakeFd >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(g_wakeFd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

TerminationRequests::TerminationRequests(std::function<void()> handler) : m_handler(std::move(handler))
{
    if (g_wakeFd >= 0 || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { Drain(); });
    g_wakeFd = m_pipe[1];
    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationRequests::~TerminationRequests()
{
    if (!m_notifier) {
        for (int fd : m_pipe)
            if (fd >= 0) ::close(fd);
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_wakeFd = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void TerminationRequests::Drain()
{
    char bytes[64];
    bool asked = false;
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) asked = true;
    // Several signals before the loop came round are one request.
    if (asked && m_handler) m_handler();
}

}  // namespace platform
