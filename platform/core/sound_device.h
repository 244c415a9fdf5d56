#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/core/wave_file.h"

namespace platform {

// One playable sound: a buffer of samples and the source that plays it.
// A new buffer is empty, at full volume, and plays once.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    // Replaces the samples (stopping the buffer first); false when the device
    // cannot take this format or these samples, which leaves the buffer empty.
    virtual bool Fill(const WaveFormat& format, std::span<const std::uint8_t> samples) = 0;
    // 0 is silent, 1 full volume; values outside are clamped.
    virtual void SetVolume(float volume) = 0;
    // Plays from the first sample, over and over when `loop`; false when the
    // buffer is empty or the device refuses.
    virtual bool Play(bool loop) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// The program's sound output. A buffer keeps what it needs of the device, so
// it may outlive the device object that made it.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // A new empty buffer, or null when the device has no room for one.
    virtual std::unique_ptr<SoundBuffer> CreateBuffer() = 0;
};

// Opens the program's device; null when there is none (no sound card).
using SoundDeviceOpener = std::function<std::unique_ptr<SoundDevice>()>;

// Chooses how the device is opened; until a program installs one there is no
// device. Installing an opener also forgets an earlier failed attempt.
void SetSoundDeviceOpener(SoundDeviceOpener opener);

// The shared device, opened on first use and closed when the last holder lets
// go. A failed open is not tried again (until a new opener is installed), and
// every later call returns null at once. The program's one thread calls this.
std::shared_ptr<SoundDevice> AcquireSoundDevice();

}  // namespace platform
