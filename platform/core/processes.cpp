/*
 * Starts programs in sessions of their own and collects them after they end, without blocking.
 * StartDetached reaps first, lets SpawnSetup prepare the child's surroundings, spawns, and puts
 * the process id on the Unreaped list, from which ReapEndedChildren removes it. That list has no
 * lock, so starting and reaping must not overlap between threads. FindProgramOnPath yields the
 * kind of absolute path StartDetached insists on.
 */
#include "platform/core/processes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/installed_backend.h"

extern char** environ;

namespace platform {
namespace {

// Owns the attributes and file actions of one spawn.
class SpawnSetup {
public:
    SpawnSetup()
    {
        m_ready = ::posix_spawnattr_init(&m_attributes) == 0;
        // The call stands before m_ready, so the actions are initialised even if the attributes
        // failed; the destructor destroys both in either case.
        m_ready = ::posix_spawn_file_actions_init(&m_actions) == 0 && m_ready;
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&m_actions);
        ::posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Its own session, default signal handling, no blocked signals, the
    // working folder, and no input from us.
    bool Prepare(const std::filesystem::path& workingFolder)
    {
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // Blocked and ignored signals would otherwise pass through exec into the new program. The
        // two signal sets are merely stored until the flags tell posix_spawn to apply them. An
        // empty working folder adds no change of folder, so the child keeps ours.
        return m_ready && ::posix_spawnattr_setsigmask(&m_attributes, &none) == 0 &&
               ::posix_spawnattr_setsigdefault(&m_attributes, &all) == 0 &&
               ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                             POSIX_SPAWN_SETSIGDEF) == 0 &&
               ::posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
               (workingFolder.empty() ||
                ::posix_spawn_file_actions_addchdir_np(&m_actions, workingFolder.c_str()) == 0);
    }

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    bool m_ready = false;
    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

// The programs started here that have not been reaped yet.
std::vector<pid_t>& Unreaped()
{
    static std::vector<pid_t> children;
    return children;
}

}  // namespace

std::size_t ReapEndedChildren()
{
    std::vector<pid_t>& children = Unreaped();
    // Waits for the listed ids one by one, not for any child, so children started by other code
    // keep their exit status for their own waiter.
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // Zero means still running. An interrupted call keeps the id for the next pass; any other
        // error, such as no such child, drops it.
        pid_t result = ::waitpid(pid, &status, WNOHANG);
        // Gone (reaped, or not ours any more) unless it still runs.
        return result != 0 && !(result < 0 && errno == EINTR);
    });
    return children.size();
}

std::optional<std::filesystem::path> FindProgramOnPath(std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        // For "/usr/bin::bin" the turns give "/usr/bin", an empty entry and "bin"; the last two
        // are not absolute and are skipped. Without a colon, substr takes the whole rest.
        std::filesystem::path folder(folders.substr(0, colon));
        folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
        if (!folder.is_absolute()) continue;
        std::filesystem::path candidate = folder / name;
        std::error_code error;
        // The file check is needed because folders usually pass the X_OK test as well.
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

bool SystemProcesses::StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    const std::filesystem::path& workingFolder)
{
    ReapEndedChildren();
    if (!program.is_absolute()) return false;
    SpawnSetup setup;
    if (!setup.Prepare(workingFolder)) return false;

    std::string programText = program.string();
    std::vector<char*> argv;
    argv.push_back(programText.data());
    // argv needs writable char pointers, hence the copies. The pointers are taken once the vector
    // is complete; adding to it later could move the strings and leave argv dangling.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno. The id is listed only
    // after success, since a failure leaves no child to reap.
    if (::posix_spawn(&pid, programText.c_str(), setup.Actions(), setup.Attributes(), argv.data(), environ) != 0)
        return false;
    Unreaped().push_back(pid);
    return true;
}

bool RecordingProcesses::StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                       const std::filesystem::path& workingFolder)
{
    // A start that is answered with false is logged as well.
    m_log.push_back({program, arguments, workingFolder});
    return m_result;
}

Processes& ProgramProcesses()
{
    static SystemProcesses system;
    return InstalledBackend<Processes>::Get(system);
}

void SetProgramProcesses(Processes* processes) { InstalledBackend<Processes>::Set(processes); }

}  // namespace platform
