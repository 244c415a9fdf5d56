// The game's wave files as the build writes them: every sound the code can ask
// for exists where it looks, parses with the game's own wave reader, and is a
// soft 16-bit file of a sensible length; and together they mix the same with
// and without OpenAL Soft's limiter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pet/line_scrambler.h"
#include "platform/audio/openal_loopback.h"
#include "platform/core/wave_file.h"

namespace {

const std::filesystem::path kSoundFolder = std::filesystem::path(COZUMO_GAME_DIR) / "sound";

// Sound effects the game plays by name: buttons, clicks and scenes.
const char* const kEffects[] = {"se01.wav", "se02.wav", "pipu.wav", "Gacha.wav", "cage.wav", "birth.wav",
                                "grow.wav", "death.wav", "desertion.wav", "clean.wav", "f_1.wav", "f_2.wav",
                                "f_3.wav", "f_4.wav", "f_5.wav"};
// Scene sounds hold the game until they end, so they stay short.
const char* const kSceneSounds[] = {"birth.wav", "grow.wav", "death.wav", "desertion.wav", "clean.wav",
                                    "f_1.wav", "f_2.wav", "f_3.wav", "f_4.wav", "f_5.wav"};
const char* const kMusic[] = {"main.wav", "data.wav", "option.wav", "layout.wav", "shop.wav"};

platform::WaveData ReadSound(const std::filesystem::path& path) {
  platform::WaveData wave;
  std::string error;
  EXPECT_TRUE(platform::ReadWaveFile(path, wave, error)) << path << ": " << error;
  return wave;
}

void ExpectSoftPcm(const std::filesystem::path& path, const platform::WaveData& wave) {
  EXPECT_EQ(wave.format.bitsPerSample, 16) << path;
  EXPECT_TRUE(wave.format.sampleRate == 22050 || wave.format.sampleRate == 44100) << path;
  EXPECT_EQ(wave.format.channels, 1) << path;
  int loudest = 0;
  for (std::size_t i = 0; i + 1 < wave.samples.size(); i += 2) {
    const auto s = static_cast<std::int16_t>(wave.samples[i] | (wave.samples[i + 1] << 8));
    loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(loudest, 1000) << path << " is nearly silent";
  EXPECT_LT(loudest, 32000) << path << " reaches full scale";
}

TEST(Sounds, EveryEffectTheGameNamesIsASoftWave) {
  for (const char* name : kEffects) {
    const std::filesystem::path path = kSoundFolder / "se" / name;
    const platform::WaveData wave = ReadSound(path);
    ExpectSoftPcm(path, wave);
    EXPECT_LE(wave.DurationMilliseconds(), 3000u) << path;
  }
  for (const char* name : kSceneSounds) {
    EXPECT_LE(ReadSound(kSoundFolder / "se" / name).DurationMilliseconds(), 2800u) << name;
  }
}

TEST(Sounds, EveryPieceOfMusicIsAGentleLoopOfTwentyToFortySeconds) {
  for (const char* name : kMusic) {
    const std::filesystem::path path = kSoundFolder / "bgm" / name;
    const platform::WaveData wave = ReadSound(path);
    ExpectSoftPcm(path, wave);
    EXPECT_GE(wave.DurationMilliseconds(), 20000u) << path;
    EXPECT_LE(wave.DurationMilliseconds(), 40000u) << path;
  }
}

// Every action sound the SOUND table names lies in the effect folder.
TEST(Sounds, EveryActionSoundOfTheSoundTableExists) {
  const std::filesystem::path table = std::filesystem::path(COZUMO_GAME_DIR) / "dat" / "SOUND.qd";
  ASSERT_TRUE(std::filesystem::exists(table)) << table;
  std::ifstream in(table, std::ios::binary);
  std::string line;
  int named = 0;
  while (std::getline(in, line)) {
    const std::string text = DecodeLine(line, kScrambledLineKind);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) continue;
    std::string file = text.substr(comma + 1);
    if (const std::size_t cr = file.find('\r'); cr != std::string::npos) file.resize(cr);
    const std::filesystem::path path = kSoundFolder / "se" / file;
    ExpectSoftPcm(path, ReadSound(path));
    ++named;
  }
  EXPECT_GT(named, 0) << "the SOUND table names no sound";
}

// The game mixes without the limiter, which changes nothing while its sounds
// together stay below full scale: a busy moment of the loudest sounds each
// channel plays (the music, both hamsters' action sounds, an effect and the
// click, all starting at once) is heard the same both ways.
TEST(Sounds, ABusyMomentMixesTheSameWithoutTheLimiter) {
  const std::filesystem::path busy[] = {kSoundFolder / "bgm" / "main.wav", kSoundFolder / "se" / "squeak1.wav",
                                        kSoundFolder / "se" / "nibble.wav", kSoundFolder / "se" / "clean.wav",
                                        kSoundFolder / "se" / "se01.wav"};
  constexpr int kRate = 44100;
  std::vector<std::vector<std::int16_t>> heard;
  for (platform::OpenAlMix mix : {platform::OpenAlMix::Limited, platform::OpenAlMix::Unlimited}) {
    std::unique_ptr<platform::OpenAlLoopback> loopback = platform::OpenAlLoopback::Open(kRate, mix);
    ASSERT_NE(loopback, nullptr) << "OpenAL Soft without ALC_SOFT_loopback";
    std::unique_ptr<platform::SoundDevice> device = loopback->Device();
    std::vector<std::unique_ptr<platform::SoundBuffer>> playing;
    for (const std::filesystem::path& path : busy) {
      const platform::WaveData wave = ReadSound(path);
      playing.push_back(device->CreateBuffer());
      ASSERT_NE(playing.back(), nullptr);
      ASSERT_TRUE(playing.back()->Fill(wave.format, wave.samples)) << path;
    }
    for (auto& buffer : playing) ASSERT_TRUE(buffer->Play(false));
    heard.push_back(loopback->Render(kRate * 3 / 2));
  }
  const std::optional<platform::MixDifference> difference = platform::CompareMixes(heard[1], heard[0]);
  ASSERT_TRUE(difference.has_value()) << "silent, or the limited mix starts sooner";
  EXPECT_LE(difference->largest, 4) << "beyond the dither's steps";
  const auto loudest = std::ranges::max(heard[1], {}, [](std::int16_t s) { return std::abs(static_cast<int>(s)); });
  EXPECT_LT(std::abs(static_cast<int>(loudest)), 32767) << "the mix reaches full scale";
}

}  // namespace
