#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include <QSocketNotifier>

#include "platform/core/window_channel.h"

namespace platform {

// A WindowChannel answered from the Qt event loop: each accepted command
// that arrives posts a call of its handler (run from the event loop, nested
// loops included, as a posted window message would be). Only the commands
// given handlers are accepted.
//   WindowChannelListener raise(kGameWindowTitle, {{WindowCommand::Raise, [&] { BringToFront(frame); }}});
//   WindowChannelListener close(kDesktopWindowTitle, {{WindowCommand::Close, [&] { frame.close(); }}});
class WindowChannelListener {
public:
    using Handlers = std::map<WindowCommand, std::function<void()>>;

    WindowChannelListener(std::string_view title, Handlers handlers);
    WindowChannelListener(const WindowChannelListener&) = delete;
    WindowChannelListener& operator=(const WindowChannelListener&) = delete;

    bool Listening() const { return m_channel->Listening(); }

    // Posts the handlers of what waits now (the notifier calls this).
    void TakeCommands();

private:
    Handlers m_handlers;
    std::unique_ptr<WindowChannel> m_channel;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace platform
