/*
 * Owns the five global channels and passes their calls on to one AuPCM each. The channels exist
 * between CreateSoundChannels and DeleteSoundChannels, and their pointers are null otherwise.
 */
#include "pet/sound_channel.h"

CSoundChannel* g_pBgmChannel = nullptr;
CSoundChannel* g_pActionSeChannel0 = nullptr;
CSoundChannel* g_pActionSeChannel1 = nullptr;
CSoundChannel* g_pSe01Channel = nullptr;
CSoundChannel* g_pSeChannel = nullptr;

CSoundChannel::CSoundChannel() : m_pPcm(std::make_unique<AuPCM>()) {}

void CSoundChannel::Release() { m_pPcm->Release(); }

void CSoundChannel::Stop() { m_pPcm->Stop(); }

int CSoundChannel::Load(std::string_view path) { return m_pPcm->Load(path); }

// The first argument decides whether the sound repeats; AuPCM::Play ignores the second.
int CSoundChannel::PlayOnce() { return m_pPcm->Play(0, kAuPcmLoop); }

int CSoundChannel::PlayLoop() { return m_pPcm->Play(kAuPcmLoop, kAuPcmLoop); }

int CSoundChannel::IsPlaying() const { return m_pPcm->GetStatus(); }

std::uint32_t CSoundChannel::GetLength() const { return m_pPcm->GetLength(); }

namespace {

// Holds the addresses of the globals, so the loops below can set the pointers themselves.
CSoundChannel** const kChannelsInOrder[] = {&g_pBgmChannel, &g_pActionSeChannel0, &g_pActionSeChannel1,
                                            &g_pSe01Channel, &g_pSeChannel};

}  // namespace

void CreateSoundChannels() {
  // A channel that already exists is kept, so a repeated call creates no second one.
  for (CSoundChannel** channel : kChannelsInOrder) {
    if (*channel == nullptr) *channel = new CSoundChannel;
  }
}

void DeleteSoundChannels() {
  for (CSoundChannel** channel : kChannelsInOrder) {
    delete *channel;
    *channel = nullptr;
  }
}
