#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/sound_device.h"

namespace platform {

// What a fake sound device was asked to do, in order.
struct SoundEvent {
    enum class Kind { Open, Close, Create, Destroy, Fill, Volume, Play, Stop };
    Kind kind;
    int buffer = 0;              // 1, 2, ... in creation order; 0 for the device
    std::size_t bytes = 0;       // Fill: sample bytes
    std::uint32_t sampleRate = 0;  // Fill
    float volume = 0;            // Volume
    bool loop = false;           // Play
};

// The test backend: remembers every call and plays in silence on the given
// clock, so a sound played once stops when the clock has passed its length and
// a looped one plays until stopped. Shared by the fake devices it opens and
// their buffers, so it can be read after they are gone.
class FakeSoundSink : public std::enable_shared_from_this<FakeSoundSink> {
public:
    explicit FakeSoundSink(const Clock& clock) : m_clock(clock) {}

    // An opener for SetSoundDeviceOpener; with `available` false it finds no
    // device, like a machine without a sound card.
    SoundDeviceOpener Opener(bool available = true);

    // A device that never reports the end of a sound played once.
    void SetEndless(bool endless) { m_endless = endless; }
    // A device that refuses every fill.
    void SetFillFails(bool fails) { m_fillFails = fails; }

    const std::vector<SoundEvent>& Events() const { return m_events; }
    int OpenDevices() const { return m_openDevices; }
    // The number of buffers playing now.
    int Playing() const;

private:
    friend class FakeSoundDevice;
    friend class FakeSoundBuffer;
    struct BufferState {
        std::uint32_t durationMs = 0;
        bool filled = false;
        bool playing = false;
        bool loop = false;
        std::uint32_t startedAt = 0;
    };
    bool IsPlaying(const BufferState& state) const;

    const Clock& m_clock;
    std::vector<SoundEvent> m_events;
    std::vector<BufferState> m_buffers;  // index = buffer number - 1
    int m_openDevices = 0;
    bool m_endless = false;
    bool m_fillFails = false;
};

}  // namespace platform
