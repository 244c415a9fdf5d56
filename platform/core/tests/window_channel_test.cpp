/*
 * Checks how commands travel to a window through a datagram socket that WindowChannel names after
 * the window's title in the runtime folder. A channel listens for as long as it lives and takes
 * only the commands it was given; SendClose and SendRaise find it by title, and SendRaw bypasses
 * them to send arbitrary bytes. Sender and listener share one process and no thread is needed,
 * because a datagram waits in the socket until TakeCommands reads it. A send that returns true
 * therefore means delivered, not accepted.
 */
#include "platform/core/window_channel.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "runtime_folder_fixture.h"

namespace platform {
namespace {

using WindowChannelTest = RuntimeFolderTest;
using Commands = std::vector<WindowCommand>;

sockaddr_un AddressOf(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the zeroed struct supplies the
    // terminator.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// Sends raw bytes the way a foreign program might; uid, when given, is the
// sender the datagram claims (only a privileged sender may claim another).
bool SendRaw(std::string_view title, std::string_view bytes, std::optional<uid_t> uid = std::nullopt)
{
    std::optional<std::filesystem::path> path = WindowChannel::SocketPath(title);
    if (!path) return false;
    sockaddr_un address = AddressOf(*path);
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // iovec has no const form; sendmsg only reads from the buffer.
    iovec part{const_cast<char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_name = &address;
    message.msg_namelen = sizeof address;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // The buffer needs the alignment of cmsghdr because a header is written straight into it.
    // CMSG_SPACE includes the trailing padding, while cmsg_len below takes CMSG_LEN, which leaves
    // it out.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    if (uid) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_CREDENTIALS;
        header->cmsg_len = CMSG_LEN(sizeof(ucred));
        ucred claimed{::getpid(), *uid, ::getgid()};
        std::memcpy(CMSG_DATA(header), &claimed, sizeof claimed);
    }
    // An empty datagram is sent with result 0, which equals its size and so counts as sent.
    // MSG_DONTWAIT makes a full queue fail at once instead of hanging the test.
    bool sent = ::sendmsg(fd, &message, MSG_DONTWAIT) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return sent;
}

TEST_F(WindowChannelTest, DeliversOnlyTheCommandsTheWindowExpects)
{
    WindowChannel desktop("ZRIdentificationWindow", {WindowCommand::Close});
    WindowChannel game("Pelliwink", {WindowCommand::Raise});
    ASSERT_TRUE(desktop.Listening());
    ASSERT_TRUE(game.Listening());
    EXPECT_TRUE(std::filesystem::exists(m_runtime / "ZRIdentificationWindow.window"));

    EXPECT_TRUE(WindowChannel::SendClose("ZRIdentificationWindow"));
    EXPECT_TRUE(WindowChannel::SendRaise("ZRIdentificationWindow"));   // found, but not what it takes
    EXPECT_TRUE(WindowChannel::SendRaise("Pelliwink"));
    EXPECT_TRUE(WindowChannel::SendClose("Pelliwink"));
    EXPECT_TRUE(WindowChannel::SendClose("ZRIdentificationWindow"));

    // Three datagrams reached this channel; the Raise between the two Close commands was read and
    // dropped, and the rest kept their order.
    EXPECT_EQ(desktop.TakeCommands(), (Commands{WindowCommand::Close, WindowCommand::Close}));
    EXPECT_EQ(game.TakeCommands(), Commands{WindowCommand::Raise});
    EXPECT_EQ(desktop.TakeCommands(), Commands{});   // read once
}

TEST_F(WindowChannelTest, IgnoresEverythingElse)
{
    WindowChannel desktop("ZRIdentificationWindow", {WindowCommand::Close, WindowCommand::Raise});
    ASSERT_TRUE(desktop.Listening());
    // Near misses of a valid word: wrong case, a trailing newline or space, the word twice, a
    // longer text that begins with it. The channel accepts both commands here, so its filter can't
    // be what drops them.
    const char* foreign[] = {"", "Close", "close\n", "close ", "closeclose", "quit", "rm -rf /",
                             "close and a very long tail that does not fit"};
    for (const char* bytes : foreign) EXPECT_TRUE(SendRaw("ZRIdentificationWindow", bytes)) << bytes;
    // The explicit length keeps the zero byte and the x after it. A comparison that stopped at the
    // zero would take this for "close".
    EXPECT_TRUE(SendRaw("ZRIdentificationWindow", std::string("close\0x", 7)));
    EXPECT_EQ(desktop.TakeCommands(), Commands{});

    EXPECT_TRUE(SendRaw("ZRIdentificationWindow", "raise", ::getuid()));   // claiming oneself is allowed
    EXPECT_EQ(desktop.TakeCommands(), Commands{WindowCommand::Raise});
}

TEST_F(WindowChannelTest, RefusesAnotherUsersCommands)
{
    // The kernel refuses a false uid from an unprivileged sender, so the datagram would never
    // reach the channel.
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged sender can claim to be another user";
    WindowChannel desktop("ZRIdentificationWindow", {WindowCommand::Close});
    // Asserted, because the empty result below proves a refusal only if the datagram was
    // delivered. The word itself is valid and expected; only the uid is wrong.
    ASSERT_TRUE(SendRaw("ZRIdentificationWindow", "close", ::getuid() + 4242));
    EXPECT_EQ(desktop.TakeCommands(), Commands{});
}

TEST_F(WindowChannelTest, NoListenerMeansNotFound)
{
    EXPECT_FALSE(WindowChannel::SendClose("ZRIdentificationWindow"));
    {
        // The channel ends with this scope, and its destructor has to remove the socket file.
        WindowChannel gone("ZRIdentificationWindow", {WindowCommand::Close});
    }
    EXPECT_FALSE(std::filesystem::exists(m_runtime / "ZRIdentificationWindow.window"));
    EXPECT_FALSE(WindowChannel::SendClose("ZRIdentificationWindow"));
}

TEST_F(WindowChannelTest, ASocketLeftByACrashDoesNotBlockANewListener)
{
    // A listener that ended without removing its socket file.
    const std::filesystem::path path = m_runtime / "Pelliwink.window";
    sockaddr_un address = AddressOf(path);
    int crashed = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    // Closing a bound Unix socket leaves its file behind, just as a crash does. The file alone
    // must not count as a listener, so the send below fails.
    ASSERT_EQ(::bind(crashed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(crashed);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(WindowChannel::SendRaise("Pelliwink"));

    // bind fails on a path that exists, so the new channel can listen only by clearing away the
    // dead socket first.
    WindowChannel game("Pelliwink", {WindowCommand::Raise});
    ASSERT_TRUE(game.Listening());
    EXPECT_TRUE(WindowChannel::SendRaise("Pelliwink"));
    EXPECT_EQ(game.TakeCommands(), Commands{WindowCommand::Raise});
}

TEST_F(WindowChannelTest, ANewerListenerTakesTheNameAndKeepsItWhenTheOlderEnds)
{
    // Held by pointer so that it can end first; two locals would be destroyed newest first.
    auto older = std::make_unique<WindowChannel>("ZRIdentificationWindow", Commands{WindowCommand::Close});
    WindowChannel newer("ZRIdentificationWindow", {WindowCommand::Close});
    ASSERT_TRUE(older->Listening());
    ASSERT_TRUE(newer.Listening());
    // By now the path belongs to the newer channel. If the older one removed it on its way out,
    // the next send would find nobody.
    older.reset();
    EXPECT_TRUE(WindowChannel::SendClose("ZRIdentificationWindow"));
    EXPECT_EQ(newer.TakeCommands(), Commands{WindowCommand::Close});
}

TEST_F(WindowChannelTest, NeverReplacesWhatIsNotASocket)
{
    WriteText(m_runtime / "Pelliwink.window", "a file");
    WindowChannel game("Pelliwink", {WindowCommand::Raise});
    EXPECT_FALSE(game.Listening());
    // The file must survive both the failed start and, with it, any attempt to clear the path for
    // a socket.
    EXPECT_EQ(ReadText(m_runtime / "Pelliwink.window"), "a file");
    EXPECT_FALSE(WindowChannel::SendRaise("Pelliwink"));
    EXPECT_EQ(game.TakeCommands(), Commands{});
}

TEST_F(WindowChannelTest, TitlesStayInsideTheRuntimeFolder)
{
    // The leading dot, the slashes and the space each become an underscore, while the second dot
    // stays. With no separator left, the title can't climb out of the folder.
    EXPECT_EQ(WindowChannel::SocketPath("../x/y z"), m_runtime / "_._x_y_z.window");
    EXPECT_FALSE(WindowChannel::SocketPath(""));
    // 200 characters are legal in a file name but don't fit a socket address, whose path field
    // holds 108 bytes on Linux. Listening and sending must both fail rather than use a shortened
    // name.
    WindowChannel tooLong(std::string(200, 'x'), {WindowCommand::Close});
    EXPECT_FALSE(tooLong.Listening());
    EXPECT_FALSE(WindowChannel::SendClose(std::string(200, 'x')));
}

}  // namespace
}  // namespace platform
