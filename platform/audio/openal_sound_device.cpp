/*
 * Plays sounds through OpenAL, with one buffer and one source for each sound buffer object. An
 * opened device is wrapped with its context in a shared owner, which the sound device and each
 * buffer it creates hold, so the context is closed only after the last of them is gone. OpenAL
 * calls act on the current context, so the methods make their own current before using it. A
 * buffer must be filled successfully before it can play.
 */
#include "platform/audio/openal_sound_device.h"

#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "platform/audio/openal_context.h"

namespace platform {

namespace {

// One OpenAL buffer and the source that plays it.
class OpenAlSoundBuffer final : public SoundBuffer {
public:
    OpenAlSoundBuffer(std::shared_ptr<OpenAlContext> context, ALuint buffer, ALuint source)
        : m_context(std::move(context)), m_buffer(buffer), m_source(source) {}

    // The source goes first, since OpenAL refuses to delete a buffer still attached to a source.
    // The context member is released after this body, so it is still alive for these calls.
    ~OpenAlSoundBuffer() override {
        m_context->MakeCurrent();
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        alDeleteSources(1, &m_source);
        alDeleteBuffers(1, &m_buffer);
    }

    bool Fill(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        m_context->MakeCurrent();
        // New data cannot be put into a buffer that a source still uses, so it is detached first.
        // From here until the upload succeeds the object counts as empty, and a refused format
        // also loses the old sound.
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        m_filled = false;
        const ALenum alFormat = AlFormat(format);
        if (alFormat == AL_NONE || samples.empty() || samples.size() > kMaxWaveFileBytes) {
            return false;
        }
        // Clears any older error, so the check below reports only on this upload and attach.
        alGetError();
        alBufferData(m_buffer, alFormat, samples.data(), static_cast<ALsizei>(samples.size()),
                     static_cast<ALsizei>(format.sampleRate));
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
        m_filled = alGetError() == AL_NO_ERROR;
        return m_filled;
    }

    void SetVolume(float volume) override {
        m_context->MakeCurrent();
        alSourcef(m_source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }

    bool Play(bool loop) override {
        if (!m_filled) {
            return false;
        }
        m_context->MakeCurrent();
        alGetError();
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Rewinding makes a sound that is already playing start again from its beginning.
        alSourceRewind(m_source);
        alSourcePlay(m_source);
        return alGetError() == AL_NO_ERROR;
    }

    void Stop() override {
        m_context->MakeCurrent();
        alSourceStop(m_source);
    }

    bool IsPlaying() const override {
        m_context->MakeCurrent();
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    static ALenum AlFormat(const WaveFormat& format) {
        if (format.formatTag != kWaveFormatPcm) {
            return AL_NONE;
        }
        if (format.channels == 1) {
            return format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : format.bitsPerSample == 16 ? AL_FORMAT_MONO16 : AL_NONE;
        }
        if (format.channels == 2) {
            return format.bitsPerSample == 8    ? AL_FORMAT_STEREO8
                   : format.bitsPerSample == 16 ? AL_FORMAT_STEREO16
                                                : AL_NONE;
        }
        return AL_NONE;
    }

    std::shared_ptr<OpenAlContext> m_context;
    ALuint m_buffer;
    ALuint m_source;
    bool m_filled = false;
};

class OpenAlSoundDevice final : public SoundDevice {
public:
    explicit OpenAlSoundDevice(std::shared_ptr<OpenAlContext> context) : m_context(std::move(context)) {}

    std::unique_ptr<SoundBuffer> CreateBuffer() override {
        m_context->MakeCurrent();
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) {
            return nullptr;
        }
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // No object owns the buffer yet, so it must be deleted here.
            alDeleteBuffers(1, &buffer);
            return nullptr;
        }
        // Sounds are not placed in space: full volume wherever the listener is.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        return std::make_unique<OpenAlSoundBuffer>(m_context, buffer, source);
    }

private:
    std::shared_ptr<OpenAlContext> m_context;
};

}  // namespace

std::shared_ptr<OpenAlContext> OpenAlContext::Create(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    std::shared_ptr<OpenAlContext> result(new OpenAlContext(device, context));
    result->MakeCurrent();
    return result;
}

OpenAlContext::~OpenAlContext() {
    // A context should not be destroyed while it is current; if another context is current, it is
    // left alone.
    if (alcGetCurrentContext() == m_context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void OpenAlContext::MakeCurrent() const {
    if (alcGetCurrentContext() != m_context) {
        alcMakeContextCurrent(m_context);
    }
}

std::vector<ALCint> MixAttributes(ALCdevice* device, OpenAlMix mix, std::vector<ALCint> base) {
    if (mix == OpenAlMix::Unlimited && device != nullptr &&
        alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE) {
        base.insert(base.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    // The list must end in 0: a base of {ALC_FREQUENCY, 22050} becomes {ALC_FREQUENCY, 22050,
    // ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0} for an unlimited mix where the extension exists, and
    // {ALC_FREQUENCY, 22050, 0} otherwise.
    base.push_back(0);
    return base;
}

std::unique_ptr<SoundDevice> MakeOpenAlSoundDevice(std::shared_ptr<OpenAlContext> context) {
    if (!context) {
        return nullptr;
    }
    return std::make_unique<OpenAlSoundDevice>(std::move(context));
}

std::unique_ptr<SoundDevice> OpenOpenAlSoundDevice(const char* deviceName, OpenAlMix mix) {
    ALCdevice* device = alcOpenDevice(deviceName);
    // The temporary attribute list lives until the whole expression ends, so its pointer is valid
    // during Create. A device that failed to open passes as null through all three calls.
    return MakeOpenAlSoundDevice(OpenAlContext::Create(device, MixAttributes(device, mix).data()));
}

void UseOpenAlSoundDevice(OpenAlMix mix) {
    // `mix` is captured by value because the opener can run after this function has returned.
    SetSoundDeviceOpener([mix] { return OpenOpenAlSoundDevice(nullptr, mix); });
}

}  // namespace platform
