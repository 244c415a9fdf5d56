/*
 * Plays the game's sound shortcuts against a fake device that logs each create, fill, play and
 * close, with time driven by a test clock. The fixture writes small wave files, installs the fake
 * through the device opener and then creates the channels; the opener has to be in place first,
 * because creating the channels opens the device. The tests read results from the event log, from
 * the channels' own state and from the milliseconds the clock was asked to sleep. The on/off
 * switches and the channels are globals, so teardown puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_folder_fixture.h"
#include "wave_fixture.h"
#include "pet/sound_channel.h"
#include "pet/sound_pcm.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/fake_sound_device.h"

namespace {

using platform::SoundEvent;
using Kind = SoundEvent::Kind;

class SoundTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    g_bBgm = true;
    g_bSe = true;
    // At 1000 frames a second one frame lasts one millisecond, so 200 is both the frame count and
    // the playing time: Advance(200) ends such a sound.
    for (const char* name : {"se01.wav", "se02.wav", "pipu.wav", "squeak.wav", "nibble.wav"}) {
      WriteBytes(std::string("sound/se/") + name, WaveBytes(200));
    }
    // Longer than the 2000 ms the scene test lets pass, so that a remainder is left to wait for.
    WriteBytes("sound/se/birth.wav", WaveBytes(2500));
    WriteBytes("sound/bgm/main.wav", WaveBytes(3000));
    WriteBytes("sound/bgm/shop.wav", WaveBytes(3000));
  }

  void TearDown() override {
    DeleteSoundChannels();
    platform::SetSoundDeviceOpener(nullptr);
    g_bBgm = true;
    g_bSe = true;
    GameFolderTest::TearDown();
  }

  void OpenChannels(bool deviceAvailable = true) {
    platform::SetSoundDeviceOpener(m_sink->Opener(deviceAvailable));
    CreateSoundChannels();
  }

  // The plays since the last look, as "buffer:loop" pairs.
  std::vector<std::string> NewPlays() {
    std::vector<std::string> plays;
    const auto& events = m_sink->Events();
    for (; m_seen < events.size(); ++m_seen) {
      if (events[m_seen].kind == Kind::Play) {
        plays.push_back(std::to_string(events[m_seen].buffer) + (events[m_seen].loop ? ":loop" : ":once"));
      }
    }
    return plays;
  }

  std::shared_ptr<platform::FakeSoundSink> m_sink = std::make_shared<platform::FakeSoundSink>(m_clock);
  std::size_t m_seen = 0;
};

TEST_F(SoundTest, TheChannelsShareOneDeviceThatClosesWithTheLast) {
  OpenChannels();
  EXPECT_EQ(m_sink->OpenDevices(), 1);
  ASSERT_NE(g_pSeChannel, nullptr);
  // The single event is the opening itself; buffers come with the first load.
  EXPECT_EQ(m_sink->Events().size(), 1u) << "opening makes no buffer yet";

  PlayBgm("main.wav", true);
  PlaySe02();
  EXPECT_EQ(m_sink->Playing(), 2);
  DeleteSoundChannels();
  EXPECT_EQ(g_pBgmChannel, nullptr);
  EXPECT_EQ(m_sink->OpenDevices(), 0);
  // Every buffer is gone before the device closes.
  EXPECT_EQ(m_sink->Events().back().kind, Kind::Close);
  EXPECT_EQ(m_sink->Playing(), 0);
}

TEST_F(SoundTest, EachShortcutPlaysOnItsChannel) {
  OpenChannels();
  PlayBgm("main.wav", true);
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 1);
  PlaySe("squeak.wav", 1);
  EXPECT_EQ(g_pActionSeChannel1->IsPlaying(), 1);
  EXPECT_EQ(g_pActionSeChannel0->IsPlaying(), 0);
  PlaySe("nibble.wav", 0);
  EXPECT_EQ(g_pActionSeChannel0->IsPlaying(), 1);
  PlaySe01();
  EXPECT_EQ(g_pSe01Channel->IsPlaying(), 1);
  PlaySeNamed("pipu.wav");
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 1);
  // Five channels each made one buffer, numbered in the order of the calls above. Only the music
  // loops.
  EXPECT_EQ(NewPlays(), (std::vector<std::string>{"1:loop", "2:once", "3:once", "4:once", "5:once"}));

  // A sound played once ends with its length; the music goes on.
  m_clock.Advance(200);
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 0);
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 1);

  PlayBgm("shop.wav", false);
  // The music channel's second file gets a new buffer, 6, rather than buffer 1 again.
  EXPECT_EQ(NewPlays(), (std::vector<std::string>{"6:once"}));
}

TEST_F(SoundTest, LoadingAnotherFileReleasesTheFirstBufferBeforeMakingTheNext) {
  OpenChannels();
  PlaySe02();
  // The second call loads again although the file is the same, so buffer 1 must be destroyed
  // before buffer 2 is created.
  PlaySe02();
  std::vector<std::string> lifecycle;
  for (const SoundEvent& e : m_sink->Events()) {
    if (e.kind == Kind::Create) lifecycle.push_back("create " + std::to_string(e.buffer));
    if (e.kind == Kind::Destroy) lifecycle.push_back("destroy " + std::to_string(e.buffer));
  }
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"create 1", "destroy 1", "create 2"}));
}

TEST_F(SoundTest, ALoadHandsTheDeviceTheFilesSamplesAndRate) {
  OpenChannels();
  ASSERT_EQ(g_pSeChannel->Load(".\\sound\\se\\birth.wav"), kAuPcmSuccess);
  // The fill has to be the last thing a load does to the device; loading alone starts no play.
  const SoundEvent& fill = m_sink->Events().back();
  ASSERT_EQ(fill.kind, Kind::Fill);
  EXPECT_EQ(fill.bytes, 5000u);  // 2.5 s of 16-bit mono at 1000 frames a second
  EXPECT_EQ(fill.sampleRate, 1000u);
  EXPECT_EQ(g_pSeChannel->GetLength(), 2500u);
}

TEST_F(SoundTest, WithEffectsOffNoEffectPlaysButTheSceneStillStopsTheMusic) {
  OpenChannels();
  PlayBgm("main.wav", true);
  // Drops the music's own start, so that the later checks see only what happens with effects off.
  NewPlays();
  g_bSe = false;
  PlaySe("squeak.wav", 0);
  PlaySe01();
  PlaySe02();
  PlaySeNamed("pipu.wav");
  StopBgmAndPlaySe("birth.wav");
  EXPECT_TRUE(NewPlays().empty());
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 0);
  // The scene's end brings the music back: only the effects are off.
  WaitSeThenResumeBgm();
  // Buffer 1 again: the music resumes from the buffer it already has, without a reload.
  EXPECT_EQ(NewPlays(), (std::vector<std::string>{"1:loop"}));
}

TEST_F(SoundTest, WithMusicOffPlayBgmStopsTheMusicAndLoadsNothing) {
  OpenChannels();
  PlayBgm("main.wav", true);
  g_bBgm = false;
  // Marks the log here so that only events after the switch are checked; no Fill among them means
  // shop.wav's samples never reached the device.
  const std::size_t before = m_sink->Events().size();
  PlayBgm("shop.wav", true);
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 0);
  for (std::size_t i = before; i < m_sink->Events().size(); ++i) {
    EXPECT_NE(m_sink->Events()[i].kind, Kind::Fill);
  }

  // A scene waits for its sound and leaves the music off.
  StopBgmAndPlaySe("birth.wav");
  // Effects are still on, so the scene's sound did play; its entry is dropped to leave only what
  // the wait itself starts.
  NewPlays();
  WaitSeThenResumeBgm();
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 0);
  EXPECT_TRUE(NewPlays().empty());
}

TEST_F(SoundTest, ASceneWaitsForItsSoundThenTheMusicStartsAgainFromItsStart) {
  OpenChannels();
  PlayBgm("main.wav", true);
  StopBgmAndPlaySe("birth.wav");
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 0);
  NewPlays();
  m_clock.Advance(2000);  // the scene's picture showed for 2 s
  WaitSeThenResumeBgm();
  // 2500 ms of sound less the 2000 ms already shown leaves 500 to sleep. The wait polls, so it may
  // overshoot by up to one poll step.
  EXPECT_GE(m_clock.SleptMilliseconds(), 500u);
  EXPECT_LE(m_clock.SleptMilliseconds(), 500u + kSeWaitPollMs);
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 0);
  EXPECT_EQ(NewPlays(), (std::vector<std::string>{"1:loop"}));
}

TEST_F(SoundTest, TheWaitEndsWhenADeviceNeverReportsTheEnd) {
  OpenChannels();
  PlayBgm("main.wav", true);
  // The fake now reports a started sound as playing forever, so only the time limit can end the
  // wait: the sound's length of 2500 ms plus the margin, overshot by one poll step at most. The
  // effect still counts as playing afterwards, and the music starts regardless.
  m_sink->SetEndless(true);
  StopBgmAndPlaySe("birth.wav");
  WaitSeThenResumeBgm();
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 1);
  EXPECT_GE(m_clock.SleptMilliseconds(), 2500u + kSeWaitMarginMs);
  EXPECT_LE(m_clock.SleptMilliseconds(), 2500u + kSeWaitMarginMs + kSeWaitPollMs);
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 1);
}

TEST_F(SoundTest, WithoutADeviceEverythingIsSilentAndSaysNothing) {
  OpenChannels(false);
  ::testing::internal::CaptureStderr();
  PlayBgm("main.wav", true);
  PlaySe("squeak.wav", 1);
  PlaySe01();
  PlaySe02();
  StopBgmAndPlaySe("birth.wav");
  WaitSeThenResumeBgm();
  // A bare AuPCM, outside the shared channels, has to fail just as quietly.
  AuPCM pcm;
  EXPECT_EQ(pcm.Load(".\\sound\\se\\se01.wav"), kAuPcmFailure);
  EXPECT_EQ(pcm.Play(kAuPcmLoop, kAuPcmLoop), kAuPcmFailure);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (CSoundChannel* channel : {g_pBgmChannel, g_pActionSeChannel0, g_pActionSeChannel1, g_pSe01Channel, g_pSeChannel}) {
    EXPECT_EQ(channel->IsPlaying(), 0);
  }
  // With nothing playing the wait must return at once, or a machine without sound would stall at
  // every scene.
  EXPECT_EQ(m_clock.SleptMilliseconds(), 0u);
  EXPECT_TRUE(m_sink->Events().empty());
}

TEST_F(SoundTest, ShortcutsBeforeTheChannelsExistDoNothing) {
  // A working device is on offer but CreateSoundChannels is not called, so an empty log shows that
  // the shortcuts do not open it themselves.
  platform::SetSoundDeviceOpener(m_sink->Opener());
  PlayBgm("main.wav", true);
  PlaySe("squeak.wav", 0);
  PlaySe02();
  StopBgmAndPlaySe("birth.wav");
  WaitSeThenResumeBgm();
  EXPECT_TRUE(m_sink->Events().empty());
}

TEST_F(SoundTest, BadWaveFilesLeaveTheChannelEmptyWithATrace) {
  WriteBytes("sound/se/text.wav", "not a wave at all");
  std::string truncated = WaveBytes(200);
  // Half the bytes go, which leaves fewer samples than the header announces.
  truncated.resize(truncated.size() / 2);
  WriteBytes("sound/se/truncated.wav", truncated);
  OpenChannels();
  for (const char* name : {"missing.wav", "text.wav", "truncated.wav"}) {
    ::testing::internal::CaptureStderr();
    // The trace must quote the path as the caller gave it, backslashes included. After the failure
    // the channel has nothing to play and a length of 0.
    EXPECT_EQ(g_pSeChannel->Load(std::string(".\\sound\\se\\") + name), kAuPcmFailure) << name;
    const std::string trace = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(trace.find(std::string("AuPCM::Load: Cannot open pcm file [.\\sound\\se\\") + name + "]"),
              std::string::npos)
        << trace;
    EXPECT_EQ(g_pSeChannel->PlayOnce(), kAuPcmFailure);
    EXPECT_EQ(g_pSeChannel->GetLength(), 0u);
  }
  EXPECT_TRUE(NewPlays().empty());
}

TEST_F(SoundTest, AFillTheDeviceRefusesIsAFailedLoad) {
  OpenChannels();
  // The file itself is good, so the failure can come only from the device. A buffer that was never
  // filled must not be playable afterwards.
  m_sink->SetFillFails(true);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(g_pSeChannel->Load(".\\sound\\se\\se02.wav"), kAuPcmFailure);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_pSeChannel->PlayOnce(), kAuPcmFailure);
}

TEST_F(SoundTest, LongPathsAreNotCutShort) {
  const std::string folder(140, 'd');
  WriteBytes("sound/" + folder + "/long.wav", WaveBytes(100));
  OpenChannels();
  const std::string path = ".\\sound\\" + folder + "\\long.wav";
  // The path is 8 + 140 + 9 = 157 characters long. The check keeps the test meaningful if the
  // folder name is ever shortened.
  ASSERT_GT(path.size(), 127u);
  EXPECT_EQ(g_pSeChannel->Load(path), kAuPcmSuccess);
  EXPECT_EQ(g_pSeChannel->GetLength(), 100u);
  EXPECT_EQ(g_pSeChannel->PlayOnce(), kAuPcmSuccess);
}

TEST_F(SoundTest, SoundNamesThatAreNotPlainFileNamesAreRefused) {
  // A playable wave in the game folder itself, two levels above sound/se and sound/bgm. If the
  // names below were simply joined to those folders, the first two would reach it and a play would
  // show in the log.
  WriteBytes("secret.wav", WaveBytes(100));
  OpenChannels();
  ::testing::internal::CaptureStderr();
  for (const char* name : {"..\\..\\secret.wav", "../../secret.wav", "..", ""}) {
    PlaySeNamed(name);
    PlaySe(name, 0);
    PlayBgm(name, true);
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(NewPlays().empty());
}

}  // namespace
