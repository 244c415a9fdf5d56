/*
 * Plays wave data through one lazily opened device and buffer kept in a function-local voice. Play
 * cuts off the current sound, refills the buffer and records itself as the clip playing; a clip
 * that is emptied or destroyed stops the voice only if that record names it.
 * ReleaseClipVoiceWhenQuiet has to be called repeatedly, since it both notes that sound is still
 * heard and closes the device later.
 */
#include "desktop/runtime/sound_clip.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/debug_trace.h"
#include "platform/core/sound_device.h"

namespace {

// How long the device stays open after the last clip has ended.
constexpr std::uint32_t kQuietMs = 4000;

struct ClipVoice {
    std::shared_ptr<platform::SoundDevice> device;
    std::unique_ptr<platform::SoundBuffer> buffer;
    const CSoundClip* playing = nullptr;
    std::uint32_t lastHeard = 0;  // when the voice was last found playing
};

ClipVoice& Voice()
{
    static ClipVoice voice;
    return voice;
}

}  // namespace

void StopClipVoice()
{
    ClipVoice& voice = Voice();
    if (voice.buffer) voice.buffer->Stop();
    voice.playing = nullptr;
}

void ReleaseClipVoice()
{
    StopClipVoice();
    // The buffer came from the device, so it goes first.
    Voice().buffer.reset();
    Voice().device.reset();
}

void ReleaseClipVoiceWhenQuiet()
{
    ClipVoice& voice = Voice();
    if (!voice.device) return;
    const std::uint32_t now = platform::ProgramClock().Milliseconds();
    if (voice.buffer && voice.buffer->IsPlaying()) {
        voice.lastHeard = now;
        return;
    }
    // Unsigned subtraction gives the right elapsed time even when the millisecond counter wraps.
    if (now - voice.lastHeard >= kQuietMs) ReleaseClipVoice();
}

CSoundClip::~CSoundClip() { Empty(); }

void CSoundClip::Empty()
{
    if (Voice().playing == this) StopClipVoice();
    m_wave = {};
}

bool CSoundClip::Load(const std::filesystem::path& path)
{
    Empty();
    std::string error;
    // Reading into a local keeps a partly read wave out of the clip.
    platform::WaveData wave;
    if (!platform::ReadWaveFile(path, wave, error)) {
        platform::DebugTrace("sound " + path.string() + ": " + error);
        return false;
    }
    m_wave = std::move(wave);
    return true;
}

void CSoundClip::Play() const
{
    if (IsEmpty()) return;
    ClipVoice& voice = Voice();
    if (!voice.device) voice.device = platform::AcquireSoundDevice();
    if (!voice.device) return;
    if (!voice.buffer) voice.buffer = voice.device->CreateBuffer();
    if (!voice.buffer) return;
    voice.buffer->Stop();
    voice.playing = nullptr;
    if (voice.buffer->Fill(m_wave.format, m_wave.samples) && voice.buffer->Play(false)) voice.playing = this;
    voice.lastHeard = platform::ProgramClock().Milliseconds();
}

void CSoundClip::PlayToEnd(std::uint32_t maxWaitMs) const
{
    Play();
    // If Play could not start this clip there is nothing to wait for, and the buffer may be null.
    if (Voice().playing != this) return;
    platform::Clock& clock = platform::ProgramClock();
    const std::uint32_t start = clock.Milliseconds();
    const std::uint32_t wait = std::min(maxWaitMs, m_wave.DurationMilliseconds());
    constexpr std::uint32_t kPollMs = 10;
    while (Voice().buffer->IsPlaying() && clock.Milliseconds() - start < wait) clock.Sleep(kPollMs);
}
