/*
 * Takes an exclusive flock on a file in the runtime folder and keeps the descriptor open for as
 * long as the object lives. Each early return leaves m_fd at -1, so Held is also false when the
 * folder or file cannot be had.
 */
#include "platform/core/single_instance.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/runtime_folder.h"

namespace platform {
namespace {

constexpr std::uint32_t kRetryStepMilliseconds = 10;

}  // namespace

SingleInstance::SingleInstance(std::string_view name, std::uint32_t waitMilliseconds)
{
    std::optional<std::filesystem::path> folder = RuntimeFolder();
    if (!folder || name.empty()) return;
    const std::filesystem::path lockFile = *folder / (SafeFileName(name) + ".lock");
    // Without O_CLOEXEC a program started by this one would inherit the descriptor and could keep
    // the lock after this object is gone.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::uint32_t waited = 0;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (waited >= waitMilliseconds) {
            ::close(fd);
            return;
        }
        // The last step is cut to fit: a wait of 25 sleeps 10, 10 and 5, and a wait of 0 tries
        // once.
        std::uint32_t step = std::min(kRetryStepMilliseconds, waitMilliseconds - waited);
        ProgramClock().Sleep(step);
        waited += step;
    }
    m_fd = fd;
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) ::close(m_fd);   // closing releases the lock
}

}  // namespace platform
