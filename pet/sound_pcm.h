#pragma once

// One wave file held in one buffer of the program's shared sound device.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/sound_device.h"
#include "platform/core/wave_file.h"

// Results of the AuPCM operations.
inline constexpr int kAuPcmSuccess = -1;
inline constexpr int kAuPcmFailure = 0;
// AuPCM::Play's loop argument that plays over and over.
inline constexpr int kAuPcmLoop = -1;

class AuPCM {
 public:
  // The first AuPCM opens the sound device; every AuPCM keeps it open, and the
  // last one to go closes it. Without a device every operation is silent and
  // reports failure.
  AuPCM();
  ~AuPCM();
  AuPCM(const AuPCM&) = delete;
  AuPCM& operator=(const AuPCM&) = delete;

  // Stops and frees the loaded sound, if any.
  void Release();
  // Loads the wave file at a game path (".\sound\se\x.wav") in place of the
  // loaded one. A file that is missing or not a sound the device can play
  // leaves nothing loaded, with a developer trace.
  int Load(std::string_view path);
  // Plays the loaded sound from its start, looped when `loop` is kAuPcmLoop.
  // `refill` is kept for callers; the buffer never needs filling again.
  int Play(int loop, int refill);
  void Stop();
  // 1 while playing, else 0.
  int GetStatus() const;
  // Puts the samples of a wave into a fresh buffer.
  int FillBuffer(const platform::WaveData& wave);

  // Playing time of the loaded sound in milliseconds; 0 when none.
  std::uint32_t GetLength() const { return m_pBuffer ? m_nLengthMs : 0; }

 private:
  std::shared_ptr<platform::SoundDevice> m_pDevice;
  std::unique_ptr<platform::SoundBuffer> m_pBuffer;
  std::uint32_t m_nLengthMs = 0;
};
