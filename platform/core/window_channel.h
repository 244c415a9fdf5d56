#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// What one program may ask of another program's window.
enum class WindowCommand { Close, Raise };

// "Find the window with this title and tell it to close (or come forward)"
// between programs of this user: a local datagram socket named after the
// title in the user's private runtime folder. The listener takes only the
// commands its window expects, and only from processes of the same user (the
// kernel's own record of the sender, not anything the sender says); anything
// else is dropped unread.
//
// Listening (one per title and program):
//   WindowChannel channel(kDesktopWindowTitle, {WindowCommand::Close});
//   ... when channel.Descriptor() is readable: for (WindowCommand c : channel.TakeCommands()) ...
// (platform/qt's WindowChannelListener does that from the Qt event loop.)
// Sending:
//   bool found = WindowChannel::SendClose(kDesktopWindowTitle);
//
// A new listener takes the name over: a socket left by a program that
// crashed (or by an older copy on its way out) never blocks it, and the
// older listener's end leaves the newer one's socket alone.
class WindowChannel {
public:
    WindowChannel(std::string_view title, std::vector<WindowCommand> accepted);
    ~WindowChannel();
    WindowChannel(const WindowChannel&) = delete;
    WindowChannel& operator=(const WindowChannel&) = delete;

    bool Listening() const { return m_fd >= 0; }
    // Readable while commands wait; -1 when not listening.
    int Descriptor() const { return m_fd; }

    // Reads what waits, without blocking, and gives the accepted commands in
    // the order they came.
    std::vector<WindowCommand> TakeCommands();

    // True when a listener of that title was there to take the command
    // (whether it accepts that command is its own affair).
    static bool Send(std::string_view title, WindowCommand command);
    static bool SendClose(std::string_view title) { return Send(title, WindowCommand::Close); }
    static bool SendRaise(std::string_view title) { return Send(title, WindowCommand::Raise); }

    // Where the socket of a title lives; nothing without a private runtime folder.
    static std::optional<std::filesystem::path> SocketPath(std::string_view title);

private:
    int m_fd = -1;
    std::filesystem::path m_path;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::vector<WindowCommand> m_accepted;
};

}  // namespace platform
