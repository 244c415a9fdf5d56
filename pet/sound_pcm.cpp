/*
 * Loads a wave file into a sound buffer and plays it from there. Load reads and decodes the file,
 * FillBuffer moves the samples into a new buffer of the shared device, and Play and Stop act on
 * that buffer. Without a buffer, Play reports failure and Stop does nothing.
 */
#include "pet/sound_pcm.h"

#include <string>

#include "platform/core/debug_trace.h"
#include "platform/core/game_path.h"

AuPCM::AuPCM() : m_pDevice(platform::AcquireSoundDevice()) {}

// The buffer goes before the device reference, so the last AuPCM closes the
// device only after its own buffer is gone.
AuPCM::~AuPCM() { Release(); }

void AuPCM::Release() {
  if (m_pBuffer) {
    m_pBuffer->Stop();
    m_pBuffer.reset();
  }
  m_nLengthMs = 0;
}

int AuPCM::Load(std::string_view path) {
  if (!m_pDevice) return kAuPcmFailure;
  // The old sound goes before the file is read, so a failed load cannot leave it playing.
  Release();
  platform::WaveData wave;
  std::string error;
  if (platform::ReadWaveFile(platform::GamePath::Resolve(path), wave, error)) {
    if (FillBuffer(wave) == kAuPcmSuccess) return kAuPcmSuccess;
    error = "the sound device cannot play it";
  }
  platform::DebugTrace("AuPCM::Load: Cannot open pcm file [" + std::string(path) + "]");
  platform::DebugTrace("  " + error);
  return kAuPcmFailure;
}

int AuPCM::FillBuffer(const platform::WaveData& wave) {
  if (!m_pDevice) return kAuPcmFailure;
  Release();
  m_pBuffer = m_pDevice->CreateBuffer();
  // A buffer that could not be filled is dropped again, so an existing buffer after this call is
  // one that can be played.
  if (!m_pBuffer || !m_pBuffer->Fill(wave.format, wave.samples)) {
    Release();
    return kAuPcmFailure;
  }
  m_nLengthMs = wave.DurationMilliseconds();
  return kAuPcmSuccess;
}

int AuPCM::Play(int loop, [[maybe_unused]] int refill) {
  if (!m_pBuffer) return kAuPcmFailure;
  return m_pBuffer->Play(loop == kAuPcmLoop) ? kAuPcmSuccess : kAuPcmFailure;
}

void AuPCM::Stop() {
  if (m_pBuffer) m_pBuffer->Stop();
}

int AuPCM::GetStatus() const { return m_pBuffer && m_pBuffer->IsPlaying() ? 1 : 0; }
