#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starting other programs: the program's own path and an argument list,
// never a command line for a shell.
class Processes {
public:
    virtual ~Processes() = default;

    // Starts the program (an absolute path) with the arguments in the working
    // folder; it runs on its own from then on. False when it could not start.
    virtual bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingFolder) = 0;
};

// Starts programs with posix_spawn. A started program that has ended stays
// a zombie until ReapEndedChildren collects it: the program's idle pump
// calls that on every pass (and every start does too), so nothing waits on a
// thread of its own.
class SystemProcesses final : public Processes {
public:
    bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder) override;
};

// The absolute path of an executable file of that name in one of the
// folders of PATH (absolute ones only, in order); nothing when there is none.
// For the desktop's own tools (update-mime-database, xdg-screensaver).
std::optional<std::filesystem::path> FindProgramOnPath(std::string_view name);

// Collects the exit status of every program started here that has ended,
// without waiting; returns how many started programs still run.
std::size_t ReapEndedChildren();

// A backend for tests: logs each start and answers with a set result.
class RecordingProcesses final : public Processes {
public:
    struct Started {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        std::filesystem::path workingFolder;
    };

    bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder) override;

    void SetResult(bool result) { m_result = result; }
    const std::vector<Started>& Log() const { return m_log; }

private:
    bool m_result = true;
    std::vector<Started> m_log;
};

// The backend the program starts programs through.
Processes& ProgramProcesses();
void SetProgramProcesses(Processes* processes);

}  // namespace platform
