#pragma once

// A game folder with its pictures and sounds for the window tests, the sound
// channels on a fake device that plays on the test clock, and the Qt
// application on the offscreen platform.

#include <memory>
#include <string>
#include <vector>

#include "game/controls/tests/picture_fixture.h"
#include "pet/sound_channel.h"
#include "pet/sound_shortcuts.h"
#include "pet/tests/game_folder_fixture.h"
#include "pet/tests/wave_fixture.h"
#include "platform/core/fake_sound_device.h"

class WindowTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    EnsureQtApplication();
  }

  void TearDown() override {
    DeleteSoundChannels();
    platform::SetSoundDeviceOpener(nullptr);
    GameFolderTest::TearDown();
  }

  void WritePicture(const std::string& name, const Bytes& bytes) const { ::WriteBytes(Path("2d/" + name + ".qd"), bytes); }

  void OpenChannels() {
    platform::SetSoundDeviceOpener(m_sink->Opener());
    CreateSoundChannels();
  }

  // The device's plays and stops since the last look, as "play 1 loop",
  // "stop 1", ... with the clock's milliseconds when asked.
  std::vector<std::string> NewSoundEvents() {
    std::vector<std::string> seen;
    const auto& events = m_sink->Events();
    for (; m_seen < events.size(); ++m_seen) {
      const platform::SoundEvent& event = events[m_seen];
      const std::string buffer = std::to_string(event.buffer);
      if (event.kind == platform::SoundEvent::Kind::Play) {
        seen.push_back("play " + buffer + (event.loop ? " loop" : " once"));
      } else if (event.kind == platform::SoundEvent::Kind::Stop) {
        seen.push_back("stop " + buffer);
      }
    }
    return seen;
  }

  std::shared_ptr<platform::FakeSoundSink> m_sink = std::make_shared<platform::FakeSoundSink>(m_clock);
  std::size_t m_seen = 0;
};
