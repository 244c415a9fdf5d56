/*
 * Plays effects and music through the global channels, subject to the two switches. A request
 * checks its switch and its channel, checks the file name, loads the file and then plays it. A
 * scene's sound uses a pair of calls: StopBgmAndPlaySe silences the music, and WaitSeThenResumeBgm
 * later starts it again without reloading it.
 */
#include "pet/sound_shortcuts.h"

#include <string>

#include "pet/sound_channel.h"
#include "platform/core/clock.h"
#include "platform/core/debug_trace.h"

bool g_bBgm = true;
bool g_bSe = true;

namespace {

// Sound names come from data tables: only a plain file name is looked up, so
// no table line can reach outside the sound folders.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool LoadSound(CSoundChannel& channel, std::string_view folder, std::string_view fileName) {
  if (!IsPlainFileName(fileName)) {
    platform::DebugTrace("sound: not a plain file name [" + std::string(fileName) + "]");
    return false;
  }
  return channel.Load(std::string(folder) + std::string(fileName)) == kAuPcmSuccess;
}

void LoadAndPlayOnce(CSoundChannel* channel, std::string_view folder, std::string_view fileName) {
  if (channel != nullptr && LoadSound(*channel, folder, fileName)) channel->PlayOnce();
}

void StopChannel(CSoundChannel* channel) {
  if (channel != nullptr) channel->Stop();
}

}  // namespace

// Slot 0 uses the first action channel and every other value the second.
void PlaySe(std::string_view fileName, int slot) {
  if (!g_bSe) return;
  CSoundChannel* channel = slot != 0 ? g_pActionSeChannel1 : g_pActionSeChannel0;
  // A name that is not a plain file name is turned down before the channel is touched, so the
  // release here is what ends the previous action sound in that case.
  if (channel != nullptr) channel->Release();
  LoadAndPlayOnce(channel, kSeFolder, fileName);
}

void PlaySe01() {
  if (g_bSe) LoadAndPlayOnce(g_pSe01Channel, kSeFolder, "se01.wav");
}

void PlaySe02() {
  if (g_bSe) LoadAndPlayOnce(g_pSeChannel, kSeFolder, "se02.wav");
}

void PlaySeNamed(std::string_view fileName) {
  if (g_bSe) LoadAndPlayOnce(g_pSeChannel, kSeFolder, fileName);
}

void StopBgmAndPlaySe(std::string_view fileName) {
  StopChannel(g_pBgmChannel);
  PlaySeNamed(fileName);
}

void WaitSeThenResumeBgm(const std::function<void()>& betweenPolls) {
  if (g_pSeChannel != nullptr) {
    // A device that never reports the end must not hold the game forever.
    const std::uint32_t bound = g_pSeChannel->GetLength() + kSeWaitMarginMs;
    platform::Clock& clock = platform::ProgramClock();
    // The count adds up the sleeps asked for. A sound of 1200 ms gives a bound of 1700, so at most
    // 170 polls of 10 ms; with nothing playing the loop ends at once.
    for (std::uint32_t waited = 0; waited < bound && g_pSeChannel->IsPlaying() == 1; waited += kSeWaitPollMs) {
      clock.Sleep(kSeWaitPollMs);
      if (betweenPolls) betweenPolls();
    }
  }
  if (g_bBgm && g_pBgmChannel != nullptr) g_pBgmChannel->PlayLoop();
}

void PlayBgm(std::string_view fileName, bool loop) {
  // Stopping comes before the switch is checked, so a call with music off still silences what was
  // playing.
  StopChannel(g_pBgmChannel);
  if (!g_bBgm || g_pBgmChannel == nullptr) return;
  if (!LoadSound(*g_pBgmChannel, kBgmFolder, fileName)) return;
  if (loop) {
    g_pBgmChannel->PlayLoop();
  } else {
    g_pBgmChannel->PlayOnce();
  }
}
