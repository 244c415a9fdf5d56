/*
 * Checks that AcquireSoundDevice shares one device among its holders, and that the fake buffer
 * keeps correct time. Devices come from the sink's opener, and playback follows the test clock, so
 * no test really waits. The opener is a program-wide setting, which TearDown removes after each
 * test.
 */
#include "platform/core/sound_device.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/fake_sound_device.h"

namespace platform {
namespace {

class SoundDeviceTest : public ::testing::Test {
protected:
    void TearDown() override { SetSoundDeviceOpener(nullptr); }

    // Has to stand before m_sink, which is built from it: members are initialised in the order of
    // their declaration.
    TestClock m_clock;
    std::shared_ptr<FakeSoundSink> m_sink = std::make_shared<FakeSoundSink>(m_clock);
};

TEST_F(SoundDeviceTest, OpensOnFirstUseAndClosesWithItsLastHolder) {
    SetSoundDeviceOpener(m_sink->Opener());
    EXPECT_EQ(m_sink->OpenDevices(), 0);
    std::shared_ptr<SoundDevice> first = AcquireSoundDevice();
    std::shared_ptr<SoundDevice> second = AcquireSoundDevice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_sink->OpenDevices(), 1);
    first.reset();
    EXPECT_EQ(m_sink->OpenDevices(), 1);
    second.reset();
    EXPECT_EQ(m_sink->OpenDevices(), 0);
    // A later user opens it again.
    EXPECT_NE(AcquireSoundDevice(), nullptr);
}

TEST_F(SoundDeviceTest, AFailedOpenIsNotTriedAgainUntilANewOpenerComes) {
    int attempts = 0;
    // A null result is remembered, so the second request doesn't call this again; installing
    // another opener forgets the failure.
    SetSoundDeviceOpener([&attempts]() -> std::unique_ptr<SoundDevice> {
        ++attempts;
        return nullptr;
    });
    EXPECT_EQ(AcquireSoundDevice(), nullptr);
    EXPECT_EQ(AcquireSoundDevice(), nullptr);
    EXPECT_EQ(attempts, 1);
    SetSoundDeviceOpener(m_sink->Opener());
    EXPECT_NE(AcquireSoundDevice(), nullptr);
}

TEST_F(SoundDeviceTest, WithoutAnOpenerThereIsNoDevice) {
    EXPECT_EQ(AcquireSoundDevice(), nullptr);
}

TEST_F(SoundDeviceTest, FakeBufferPlaysOnceForItsLengthOrLoopsUntilStopped) {
    SetSoundDeviceOpener(m_sink->Opener());
    // The device pointer is a temporary that ends with this statement, so the buffer has to work
    // with no holder left in the test.
    std::unique_ptr<SoundBuffer> buffer = AcquireSoundDevice()->CreateBuffer();
    // At 2000 bytes a second, 1000 bytes last 500 milliseconds: still playing after 499, ended one
    // later.
    WaveFormat format{kWaveFormatPcm, 1, 1000, 2000, 2, 16};
    const std::vector<std::uint8_t> halfSecond(1000, 0);
    EXPECT_FALSE(buffer->Play(false));  // nothing loaded yet
    ASSERT_TRUE(buffer->Fill(format, halfSecond));
    ASSERT_TRUE(buffer->Play(false));
    m_clock.Advance(499);
    EXPECT_TRUE(buffer->IsPlaying());
    m_clock.Advance(1);
    EXPECT_FALSE(buffer->IsPlaying());

    ASSERT_TRUE(buffer->Play(true));
    // Twenty times the length of the sound, so only looping can keep it playing.
    m_clock.Advance(10000);
    EXPECT_TRUE(buffer->IsPlaying());
    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
}

}  // namespace
}  // namespace platform
