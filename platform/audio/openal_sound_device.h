#pragma once

#include <memory>

#include "platform/core/sound_device.h"

namespace platform {

// How the mix reaches the output. OpenAL Soft limits its mix to full scale
// with a gain it computes for every sample, most of its mixing thread's work.
// A program whose sounds together stay below full scale can do without: its
// mix goes out the same, a little sooner (the limiter looks ahead).
enum class OpenAlMix { Limited, Unlimited };

// The sound device over OpenAL Soft: the default output, or the named one.
// Null when the machine has no output to open; nothing is printed then.
std::unique_ptr<SoundDevice> OpenOpenAlSoundDevice(const char* deviceName = nullptr, OpenAlMix mix = OpenAlMix::Limited);

// Makes the default OpenAL output the program's sound device, opened when the
// first sound needs it (a program calls this once at start).
void UseOpenAlSoundDevice(OpenAlMix mix = OpenAlMix::Limited);

}  // namespace platform
