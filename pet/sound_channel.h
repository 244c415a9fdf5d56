#pragma once

// The game's sound channels: each plays one sound at a time.

#include <cstdint>
#include <memory>
#include <string_view>

#include "pet/sound_pcm.h"

class CSoundChannel {
 public:
  CSoundChannel();

  void Release();
  void Stop();
  int Load(std::string_view path);
  int PlayOnce();
  int PlayLoop();
  // 1 while playing, else 0.
  int IsPlaying() const;
  // Playing time of the loaded sound in milliseconds; 0 when none.
  std::uint32_t GetLength() const;

 private:
  std::unique_ptr<AuPCM> m_pPcm;
};

// The five channels, from the main frame's creation to its destruction; none
// (null) outside that time, when every sound shortcut does nothing.
extern CSoundChannel* g_pBgmChannel;         // the background music
extern CSoundChannel* g_pActionSeChannel0;   // action sounds of the hamster in slot 0
extern CSoundChannel* g_pActionSeChannel1;   // action sounds of the hamster in slot 1
extern CSoundChannel* g_pSe01Channel;        // "se01.wav" only
extern CSoundChannel* g_pSeChannel;          // "se02.wav", named effects and scene sounds

// Creates the five channels in the order above (the first opens the sound
// device) and deletes them in the same order.
void CreateSoundChannels();
void DeleteSoundChannels();
