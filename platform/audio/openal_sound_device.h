#pragma once

#include <memory>

#include "platform/core/sound_device.h"

namespace platform {

// The sound device over OpenAL Soft: the default output, or the named one.
// Null when the machine has no output to open; nothing is printed then.
std::unique_ptr<SoundDevice> OpenOpenAlSoundDevice(const char* deviceName = nullptr);

// Makes the default OpenAL output the program's sound device, opened when the
// first sound needs it (a program calls this once at start).
void UseOpenAlSoundDevice();

}  // namespace platform
