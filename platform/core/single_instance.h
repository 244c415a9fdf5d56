#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// One running copy per name: an exclusive lock on a file named after it in
// the user's runtime folder. The lock goes with this object (or with the
// process, however it ends).
class SingleInstance {
public:
    // Tries to take the lock, and keeps trying for up to waitMilliseconds,
    // sleeping on the program clock in between.
    explicit SingleInstance(std::string_view name, std::uint32_t waitMilliseconds = 0);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this object holds the lock: no other copy runs.
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace platform
