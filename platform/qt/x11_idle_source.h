#pragma once

// The user's idle time and the screen-saver time-out as the X server keeps
// them (its screen-saver extension), over the running Qt program's own
// connection.

#include <memory>

#include "platform/core/idle_source.h"

namespace platform {

// Null when the program does not run on an X server (another Qt platform) or
// the server lacks the screen-saver extension.
std::unique_ptr<IdleSource> MakeX11IdleSource();

}  // namespace platform
