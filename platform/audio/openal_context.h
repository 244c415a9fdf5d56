#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <vector>

#include "platform/audio/openal_sound_device.h"
#include "platform/core/sound_device.h"

namespace platform {

// An OpenAL device with its one context, closed when the last device object
// or buffer that holds it lets go.
class OpenAlContext {
public:
    // Takes ownership of an open device; null when no context can be made on it
    // (the device is then closed).
    static std::shared_ptr<OpenAlContext> Create(ALCdevice* device, const ALCint* attributes);
    ~OpenAlContext();
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    ALCdevice* Device() const { return m_device; }
    // Makes this the current context for the calls that follow.
    void MakeCurrent() const;

private:
    OpenAlContext(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {}

    ALCdevice* m_device;
    ALCcontext* m_context;
};

// The context attributes for a mix on a device: `base` (pairs of name and
// value), the limiter's setting where the device knows it, and the closing 0.
std::vector<ALCint> MixAttributes(ALCdevice* device, OpenAlMix mix, std::vector<ALCint> base = {});

// A SoundDevice whose buffers play on the given context.
std::unique_ptr<SoundDevice> MakeOpenAlSoundDevice(std::shared_ptr<OpenAlContext> context);

}  // namespace platform
