#include "platform/audio/openal_sound_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/openal_loopback.h"

namespace platform {
namespace {

constexpr int kRate = 22050;

// OpenAL Soft's null output plays to nowhere, so the program's own device opens
// on any machine. Set before the library first reads its settings; a driver
// chosen in the environment stands.
[[maybe_unused]] const bool kNullOutput = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

// A steady 441 Hz tone, by default at 30% of full scale, mono 16-bit.
std::vector<std::uint8_t> Tone(int frames, double level = 0.3) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(level * 32767 * std::sin(2 * M_PI * 441.0 * i / kRate)));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

const WaveFormat kMono16{kWaveFormatPcm, 1, kRate, kRate * 2, 2, 16};

// OpenAL Soft dithers its 16-bit output, so silence is a faint hiss below one
// step of the sample scale.
constexpr double kSilence = 2.0;

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(OpenAlSoundDevice, ANamedOutputThatDoesNotExistGivesNoDevice) {
    EXPECT_EQ(OpenOpenAlSoundDevice("no such output"), nullptr);
}

TEST(OpenAlSoundDevice, TheProgramsDeviceOpensOnTheNullOutputAndIsShared) {
    UseOpenAlSoundDevice();
    std::shared_ptr<SoundDevice> device = AcquireSoundDevice();
    ASSERT_NE(device, nullptr) << "OpenAL Soft without its null output";
    EXPECT_EQ(AcquireSoundDevice(), device);
    std::unique_ptr<SoundBuffer> buffer = device->CreateBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->Fill(kMono16, Tone(kRate / 10)));
    EXPECT_TRUE(buffer->Play(true));
    EXPECT_TRUE(buffer->IsPlaying());
    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
    SetSoundDeviceOpener(nullptr);
}

TEST(OpenAlSoundDevice, PlaysIntoTheLoopbackAtTheVolumeSetAndStopsToSilence) {
    std::unique_ptr<OpenAlLoopback> loopback = OpenAlLoopback::Open(kRate);
    ASSERT_NE(loopback, nullptr) << "OpenAL Soft without ALC_SOFT_loopback";
    std::unique_ptr<SoundDevice> device = loopback->Device();
    std::unique_ptr<SoundBuffer> buffer = device->CreateBuffer();
    ASSERT_NE(buffer, nullptr);

    EXPECT_FALSE(buffer->Play(false)) << "an empty buffer cannot play";
    EXPECT_LT(Rms(loopback->Render(2048)), kSilence);

    ASSERT_TRUE(buffer->Fill(kMono16, Tone(kRate)));
    ASSERT_TRUE(buffer->Play(true));
    EXPECT_TRUE(buffer->IsPlaying());
    loopback->Render(1024);  // past the gain's ramp-in
    const double full = Rms(loopback->Render(4096));
    EXPECT_GT(full, 1000.0);

    buffer->SetVolume(0.25f);
    loopback->Render(1024);
    const double quarter = Rms(loopback->Render(4096));
    EXPECT_NEAR(quarter / full, 0.25, 0.03);

    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
    loopback->Render(1024);
    EXPECT_LT(Rms(loopback->Render(4096)), kSilence);
}

TEST(OpenAlSoundDevice, ASoundPlayedOnceEndsAndTheBufferOutlivesItsDevice) {
    std::unique_ptr<OpenAlLoopback> loopback = OpenAlLoopback::Open(kRate);
    ASSERT_NE(loopback, nullptr);
    std::unique_ptr<SoundBuffer> buffer = loopback->Device()->CreateBuffer();  // device object gone at once
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->Fill(kMono16, Tone(kRate / 10)));
    ASSERT_TRUE(buffer->Play(false));
    EXPECT_GT(Rms(loopback->Render(kRate / 20)), 1000.0);
    loopback->Render(kRate / 10);
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_LT(Rms(loopback->Render(1024)), kSilence);
}

TEST(OpenAlSoundDevice, AnUnlimitedMixLeavesOutTheLimiterAndSoundsTheSame) {
    std::unique_ptr<OpenAlLoopback> limited = OpenAlLoopback::Open(kRate, OpenAlMix::Limited);
    std::unique_ptr<OpenAlLoopback> unlimited = OpenAlLoopback::Open(kRate, OpenAlMix::Unlimited);
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_TRUE(limited->Limited());
    EXPECT_FALSE(unlimited->Limited());
    // A voice at the top of the scale, where a limiter would act first.
    std::vector<std::vector<std::int16_t>> heard;
    for (OpenAlLoopback* loopback : {limited.get(), unlimited.get()}) {
        std::unique_ptr<SoundBuffer> buffer = loopback->Device()->CreateBuffer();
        ASSERT_NE(buffer, nullptr);
        ASSERT_TRUE(buffer->Fill(kMono16, Tone(kRate / 2, 1.0)));
        ASSERT_TRUE(buffer->Play(false));
        heard.push_back(loopback->Render(kRate / 4));
    }
    EXPECT_GT(Rms(heard[1]), 10000.0);
    // The limiter looks a little ahead, so its mix starts later; past that
    // delay the two are the same but for the dither.
    const std::optional<MixDifference> difference = CompareMixes(heard[1], heard[0]);
    ASSERT_TRUE(difference.has_value()) << "the limited mix starts sooner";
    EXPECT_LT(difference->delayFrames, static_cast<std::size_t>(kRate / 500)) << "more than 2 ms";
    EXPECT_LE(difference->largest, 4) << "beyond the dither's steps";
}

TEST(OpenAlSoundDevice, RefusesFormatsItCannotPlay) {
    std::unique_ptr<OpenAlLoopback> loopback = OpenAlLoopback::Open(kRate);
    ASSERT_NE(loopback, nullptr);
    std::unique_ptr<SoundBuffer> buffer = loopback->Device()->CreateBuffer();
    const WaveFormat sixChannels{kWaveFormatPcm, 6, kRate, kRate * 12, 12, 16};
    EXPECT_FALSE(buffer->Fill(sixChannels, std::vector<std::uint8_t>(120, 0)));
    EXPECT_FALSE(buffer->Play(false));
}

}  // namespace
}  // namespace platform
