/*
 * Passes one-word commands between programs as datagrams on a local socket, whose path both sides
 * derive from the window title through SocketPath. The constructor binds that path and remembers
 * which file it made. TakeCommands drains the queue, filtering each datagram by length, sender,
 * word and accepted list, and the destructor unlinks the file only if it is still the same one.
 * Send needs no channel object: it opens a socket for a single datagram and closes it again.
 */
#include "platform/core/window_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/runtime_folder.h"

namespace platform {
namespace {

constexpr std::string_view kCloseWord = "close";
constexpr std::string_view kRaiseWord = "raise";
// Longer than any command: a longer datagram arrives truncated and is dropped.
constexpr std::size_t kLongestDatagram = 16;
// Read at most this many per call, so a flood cannot hold up the event loop;
// the rest waits for the next call.
constexpr int kDatagramsPerCall = 32;

std::string_view WordOf(WindowCommand command) { return command == WindowCommand::Close ? kCloseWord : kRaiseWord; }

std::optional<WindowCommand> CommandOf(std::string_view word)
{
    if (word == kCloseWord) return WindowCommand::Close;
    if (word == kRaiseWord) return WindowCommand::Raise;
    return std::nullopt;
}

std::optional<sockaddr_un> AddressOf(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The terminating zero must fit too: with a 108-byte sun_path, 107 characters pass and 108 are
    // refused rather than cut to another name.
    if (text.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

bool Bind(int fd, const sockaddr_un& address)
{
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Only a socket is ever replaced; anything else of that name stays.
bool IsSocket(const std::filesystem::path& path)
{
    // lstat looks at the name itself, so a symbolic link to a socket does not count as one.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The user the kernel names as the datagram's sender, when it names one.
std::optional<uid_t> SenderOf(msghdr& message)
{
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_CREDENTIALS) continue;
        if (part->cmsg_len < CMSG_LEN(sizeof(ucred))) continue;
        ucred credentials{};
        std::memcpy(&credentials, CMSG_DATA(part), sizeof credentials);
        return credentials.uid;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> WindowChannel::SocketPath(std::string_view title)
{
    std::optional<std::filesystem::path> folder = RuntimeFolder();
    if (!folder || title.empty()) return std::nullopt;
    return *folder / (SafeFileName(title) + ".window");
}

WindowChannel::WindowChannel(std::string_view title, std::vector<WindowCommand> accepted)
    : m_accepted(std::move(accepted))
{
    std::optional<std::filesystem::path> path = SocketPath(title);
    if (!path) return;
    std::optional<sockaddr_un> address = AddressOf(*path);
    if (!address) return;
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    int on = 1;
    // Credentials are switched on before the name exists, so the option already holds when the
    // first datagram can arrive.
    bool bound = ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0 && Bind(fd, *address);
    // errno is tested first, while it is still that of the failed bind; the calls after it may
    // overwrite it. There is one retry: if another program takes the name in between, the channel
    // stays closed.
    if (!bound && errno == EADDRINUSE && IsSocket(*path) && ::unlink(path->c_str()) == 0) bound = Bind(fd, *address);
    struct stat info {};
    if (!bound || ::lstat(path->c_str(), &info) != 0) {
        ::close(fd);
        return;
    }
    // Set only once everything has succeeded, so m_fd >= 0 implies a path and a file identity for
    // the destructor to compare.
    m_fd = fd;
    m_path = *path;
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

WindowChannel::~WindowChannel()
{
    if (m_fd < 0) return;
    ::close(m_fd);
    // A newer listener may have taken the name over: its socket stays.
    struct stat info {};
    if (::lstat(m_path.c_str(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode)
        ::unlink(m_path.c_str());
}

std::vector<WindowCommand> WindowChannel::TakeCommands()
{
    std::vector<WindowCommand> commands;
    if (m_fd < 0) return commands;
    // Interrupted reads and dropped datagrams use up a turn as well, so the work stays bounded
    // even when nothing is accepted.
    for (int i = 0; i < kDatagramsPerCall; ++i) {
        char text[kLongestDatagram];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        iovec part{text, sizeof text};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t got = ::recvmsg(m_fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EINTR) continue;
            break;   // nothing more waits
        }
        if (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) continue;
        // An absent sender compares unequal to any uid, so a datagram without credentials is
        // dropped here too.
        if (SenderOf(message) != ::getuid()) continue;
        // The text has no terminating zero; its length comes from recvmsg. The match is exact:
        // "close" with a trailing newline gives no command, nor does an empty datagram.
        std::optional<WindowCommand> command = CommandOf(std::string_view(text, static_cast<std::size_t>(got)));
        if (command && std::find(m_accepted.begin(), m_accepted.end(), *command) != m_accepted.end())
            commands.push_back(*command);
    }
    return commands;
}

bool WindowChannel::Send(std::string_view title, WindowCommand command)
{
    std::optional<std::filesystem::path> path = SocketPath(title);
    if (!path) return false;
    std::optional<sockaddr_un> address = AddressOf(*path);
    if (!address) return false;
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const std::string_view word = WordOf(command);
    // Does not wait: a listener whose queue is full gives false, as does a socket file nobody
    // listens on.
    ssize_t sent = ::sendto(fd, word.data(), word.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                            reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::close(fd);
    return sent == static_cast<ssize_t>(word.size());
}

}  // namespace platform
