#pragma once

// A wave file held in memory, played through one voice that every clip
// shares: starting a clip cuts off whatever clip still plays.

#include <cstdint>
#include <filesystem>

#include "platform/core/wave_file.h"

class CSoundClip {
public:
    CSoundClip() = default;
    ~CSoundClip();
    CSoundClip(const CSoundClip&) = delete;
    CSoundClip& operator=(const CSoundClip&) = delete;

    // False (and empty) when the file cannot be read or is not a wave file.
    bool Load(const std::filesystem::path& path);
    bool IsEmpty() const { return m_wave.samples.empty(); }
    void Empty();

    // Starts the clip and returns at once; silent without a sound device.
    void Play() const;
    // Plays the clip and waits, on the program clock, until it has ended, for
    // at most maxWaitMs.
    void PlayToEnd(std::uint32_t maxWaitMs) const;

private:
    platform::WaveData m_wave;
};

// Stops the shared voice (what a clip does before it goes).
void StopClipVoice();
// Stops it and lets the sound device go (at the program's end).
void ReleaseClipVoice();
// Lets the device go once nothing has played for a while: an open device
// mixes silence all the time, which costs a steady share of a processor.
void ReleaseClipVoiceWhenQuiet();
