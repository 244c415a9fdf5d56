#include "platform/qt/window_channel_listener.h"

namespace platform {
namespace {

// The commands that have a handler.
std::vector<WindowCommand> Accepted(const WindowChannelListener::Handlers& handlers)
{
    std::vector<WindowCommand> accepted;
    for (const auto& [command, handler] : handlers)
        if (handler) accepted.push_back(command);
    return accepted;
}

}  // namespace

WindowChannelListener::WindowChannelListener(std::string_view title, Handlers handlers)
    : m_handlers(std::move(handlers)), m_channel(std::make_unique<WindowChannel>(title, Accepted(m_handlers)))
{
    if (!m_channel->Listening()) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_channel->Descriptor(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { TakeCommands(); });
}

void WindowChannelListener::TakeCommands()
{
    // Posted, like a window message: the handler runs from the event loop,
    // and not at all once this listener is gone.
    for (WindowCommand command : m_channel->TakeCommands())
        QMetaObject::invokeMethod(m_notifier.get(), m_handlers.at(command), Qt::QueuedConnection);
}

}  // namespace platform
