/*
 * Plays sound in silence by keeping records: devices and buffers write events and playing state
 * into one shared sink. A buffer object holds its number and a pointer to the sink, and its state
 * lives in the sink's vector. Nothing runs in the background; whether a sound is still playing is
 * worked out from the clock when someone asks. A buffer has to be filled before it can play.
 */
#include "platform/core/fake_sound_device.h"

#include <algorithm>
#include <utility>

namespace platform {

class FakeSoundBuffer final : public SoundBuffer {
public:
    FakeSoundBuffer(std::shared_ptr<FakeSoundSink> sink, int number) : m_sink(std::move(sink)), m_number(number) {
        Log(SoundEvent::Kind::Create);
    }
    // The state entry stays in the sink, so numbers are not reused; clearing the flag keeps a
    // destroyed buffer out of the count of playing ones.
    ~FakeSoundBuffer() override {
        State().playing = false;
        Log(SoundEvent::Kind::Destroy);
    }

    bool Fill(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        FakeSoundSink::BufferState& state = State();
        // The old sound is given up first, so after a failed fill Play returns false. The event is
        // logged even when the fill fails.
        state.playing = false;
        state.filled = false;
        SoundEvent event{SoundEvent::Kind::Fill, m_number};
        event.bytes = samples.size();
        event.sampleRate = format.sampleRate;
        m_sink->m_events.push_back(event);
        if (m_sink->m_fillFails || samples.empty() || format.byteRate == 0) {
            return false;
        }
        // Multiplied in 64 bits, as 32 would overflow beyond about 4.29 million bytes. 88200 bytes
        // at 44100 per second give 2000 ms.
        state.durationMs = static_cast<std::uint32_t>(static_cast<std::uint64_t>(samples.size()) * 1000u / format.byteRate);
        state.filled = true;
        return true;
    }

    void SetVolume(float volume) override {
        SoundEvent event{SoundEvent::Kind::Volume, m_number};
        event.volume = std::clamp(volume, 0.0f, 1.0f);
        m_sink->m_events.push_back(event);
    }

    bool Play(bool loop) override {
        FakeSoundSink::BufferState& state = State();
        if (!state.filled) {
            return false;
        }
        SoundEvent event{SoundEvent::Kind::Play, m_number};
        event.loop = loop;
        m_sink->m_events.push_back(event);
        state.playing = true;
        state.loop = loop;
        state.startedAt = m_sink->m_clock.Milliseconds();
        return true;
    }

    void Stop() override {
        State().playing = false;
        Log(SoundEvent::Kind::Stop);
    }

    bool IsPlaying() const override { return m_sink->IsPlaying(m_sink->m_buffers[m_number - 1]); }

private:
    // Looks the state up on each call: a new buffer can make the vector move its entries, so a
    // reference must not be kept across CreateBuffer.
    FakeSoundSink::BufferState& State() { return m_sink->m_buffers[m_number - 1]; }
    void Log(SoundEvent::Kind kind) { m_sink->m_events.push_back(SoundEvent{kind, m_number}); }

    std::shared_ptr<FakeSoundSink> m_sink;
    int m_number;
};

class FakeSoundDevice final : public SoundDevice {
public:
    explicit FakeSoundDevice(std::shared_ptr<FakeSoundSink> sink) : m_sink(std::move(sink)) {
        ++m_sink->m_openDevices;
        m_sink->m_events.push_back(SoundEvent{SoundEvent::Kind::Open});
    }
    ~FakeSoundDevice() override {
        --m_sink->m_openDevices;
        m_sink->m_events.push_back(SoundEvent{SoundEvent::Kind::Close});
    }

    std::unique_ptr<SoundBuffer> CreateBuffer() override {
        // Added first, so that the new size is the buffer's number: the first buffer is 1 and uses
        // index 0.
        m_sink->m_buffers.emplace_back();
        return std::make_unique<FakeSoundBuffer>(m_sink, static_cast<int>(m_sink->m_buffers.size()));
    }

private:
    std::shared_ptr<FakeSoundSink> m_sink;
};

SoundDeviceOpener FakeSoundSink::Opener(bool available) {
    // The opener shares ownership of the sink, which must therefore already be held by a
    // shared_ptr.
    std::shared_ptr<FakeSoundSink> self = shared_from_this();
    return [self, available]() -> std::unique_ptr<SoundDevice> {
        if (!available) {
            return nullptr;
        }
        return std::make_unique<FakeSoundDevice>(self);
    };
}

bool FakeSoundSink::IsPlaying(const BufferState& state) const {
    if (!state.playing) {
        return false;
    }
    if (state.loop || m_endless) {
        return true;
    }
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    return m_clock.Milliseconds() - state.startedAt < state.durationMs;
}

int FakeSoundSink::Playing() const {
    return static_cast<int>(std::count_if(m_buffers.begin(), m_buffers.end(),
                                          [this](const BufferState& state) { return IsPlaying(state); }));
}

}  // namespace platform
