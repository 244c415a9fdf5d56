#pragma once

#include <memory>

#include "platform/core/sound_device.h"

namespace platform {

// The sound device over OpenAL Soft: the default output, or the named one.
// Null when the machine has no output to open; nothing is printed then.
// Install it with SetSoundDeviceOpener([] { return OpenOpenAlSoundDevice(); }).
std::unique_ptr<SoundDevice> OpenOpenAlSoundDevice(const char* deviceName = nullptr);

}  // namespace platform
