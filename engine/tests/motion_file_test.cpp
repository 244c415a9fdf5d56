/*
 * Checks the reading of motion files from memory and from disk, before any model is involved.
 * Images are built with MotionBytes or byte by byte, then passed to Parse or read_tra_file. Both
 * return 0 on success and 1 on failure, and both free what the motion held before. A failed read
 * must leave the motion empty rather than half filled, so the tests load something good first and
 * then check with ExpectEmpty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine_file_bytes.h"
#include "scratch_file.h"

namespace {

int ParseInto(CMotion& motion, const std::vector<std::uint8_t>& bytes)
{
    return motion.Parse(bytes.data(), bytes.size());
}

void ExpectEmpty(const CMotion& motion)
{
    EXPECT_EQ(motion.m_nLastFrame, 0);
    EXPECT_EQ(motion.GetTrackCount(), 0);
    EXPECT_EQ(motion.GetBoneCount(), 0);
    EXPECT_EQ(motion.GetKeyCount(), 0);
    EXPECT_EQ(motion.GetModel(), nullptr);
}

// The arm has one channel with two keys and one with none, while the leg keeps its rest keys. A
// parser that mishandled an empty channel would misread everything after it.
std::vector<TrackRecord> TwoTracks()
{
    TrackRecord arm = RestTrack("arm");
    arm.channels[CHANNEL_TRANSLATE_X] = {{0, 1.5f}, {10, -2.0f}};
    arm.channels[CHANNEL_ROLL] = {};
    return {arm, RestTrack("leg")};
}

TEST(MotionFile, ParsesTracksChannelsAndKeys)
{
    CMotion motion;
    ASSERT_EQ(ParseInto(motion, MotionBytes(30, TwoTracks())), 0);
    EXPECT_EQ(motion.m_nLastFrame, 29);
    EXPECT_EQ(motion.GetFrameCount(), 30);
    ASSERT_EQ(motion.GetTrackCount(), 2);
    const CMotionTrack& arm = motion.GetTrack(0);
    EXPECT_EQ(arm.m_name, "arm");
    EXPECT_EQ(arm.m_unused[3], (CVector3{9, 10, 11}));
    const std::vector<TrackKey>& keys = arm.m_channels[CHANNEL_TRANSLATE_X].m_keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].frame, 10);
    EXPECT_EQ(keys[1].value, -2.0f);
    EXPECT_TRUE(arm.m_channels[CHANNEL_ROLL].m_keys.empty());
    // Values stay as stored until binding: the rest scale is still 100 percent here, not the
    // factor 1.
    EXPECT_EQ(motion.GetTrack(1).m_channels[CHANNEL_SCALE_Y].m_keys[0].value, 100.0f);
}

TEST(MotionFile, FrameCountGivesTheLastFrame)
{
    struct Case {
        std::uint16_t frames;
        int last;
    };
    // The last frame is the count minus one, except that a count of 0 gives 0 and not -1. 65535 is
    // the largest count a 16-bit field can hold.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{30, 29}, Case{65535, 65534}}) {
        CMotion motion;
        ASSERT_EQ(ParseInto(motion, MotionBytes(c.frames, {})), 0);
        EXPECT_EQ(motion.m_nLastFrame, c.last) << c.frames;
        EXPECT_EQ(motion.GetTrackCount(), 0);
    }
}

TEST(MotionFile, MagicIsLittleEndian)
{
    CMotion motion;
    // The smallest valid file is eight bytes: the magic, a frame count of 1 and a track count of
    // 0.
    const std::vector<std::uint8_t> good{0x7B, 0x56, 0x34, 0x12, 1, 0, 0, 0};
    EXPECT_EQ(ParseInto(motion, good), 0);
    const std::vector<std::uint8_t> swapped{0x12, 0x34, 0x56, 0x7B, 1, 0, 0, 0};
    EXPECT_EQ(ParseInto(motion, swapped), 1);
    ExpectEmpty(motion);
}

TEST(MotionFile, EveryTruncationFailsAndLeavesTheMotionEmpty)
{
    const std::vector<std::uint8_t> bytes = MotionBytes(12, TwoTracks());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CMotion motion;
        // Fills the motion again for every length, so that finding it empty afterwards proves the
        // failed parse cleared it.
        ASSERT_EQ(ParseInto(motion, bytes), 0);
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        // An empty vector's data() may be null, which means "no image"; give a real pointer.
        const std::uint8_t none = 0;
        ASSERT_EQ(motion.Parse(cut.empty() ? &none : cut.data(), cut.size()), 1) << "length " << length;
        ExpectEmpty(motion);
    }
}

TEST(MotionFile, HugeCountsInATinyFileFail)
{
    ByteWriter tracks;
    // Claims 65535 tracks with 100 bytes to follow. The second image passes the name and 48 bytes
    // of vectors, then claims 65535 keys in the first channel. At 6 bytes a key that needs 393210
    // bytes, and 60 are there.
    tracks.U32(TRA_MAGIC).U16(10).U16(0xFFFF).Zeros(100);
    ByteWriter keys;
    keys.U32(TRA_MAGIC).U16(10).U16(1).Str("b").Zeros(48).U16(0xFFFF).Zeros(60);
    for (const auto& bytes : {tracks.Bytes(), keys.Bytes()}) {
        CMotion motion;
        EXPECT_EQ(ParseInto(motion, bytes), 1);
        ExpectEmpty(motion);
    }
}

TEST(MotionFile, NullImageOnlyFrees)
{
    CMotion motion;
    ASSERT_EQ(ParseInto(motion, MotionBytes(5, TwoTracks())), 0);
    // Null means there is nothing to load, so this counts as success, unlike a zero length with a
    // real pointer.
    EXPECT_EQ(motion.Parse(nullptr, 0), 0);
    ExpectEmpty(motion);
}

class TraFile : public ScratchFileTest {
protected:
    TraFile() : ScratchFileTest(".tra") {}
};

TEST_F(TraFile, ReadTraFile)
{
    CMotion motion;
    Write(MotionBytes(8, TwoTracks()));
    ASSERT_EQ(read_tra_file(motion, m_path), 0);
    EXPECT_EQ(motion.GetTrackCount(), 2);
    EXPECT_EQ(motion.m_nLastFrame, 7);

    // A null path behaves like a null image: it frees and returns 0. A missing file and an
    // existing empty one are errors, and both must still clear the old contents.
    EXPECT_EQ(read_tra_file(motion, nullptr), 0);
    ExpectEmpty(motion);

    ASSERT_EQ(read_tra_file(motion, m_path), 0);
    EXPECT_EQ(read_tra_file(motion, m_path + ".missing"), 1);
    ExpectEmpty(motion);

    Write({});
    EXPECT_EQ(read_tra_file(motion, m_path), 1);
    ExpectEmpty(motion);
}

TEST_F(TraFile, LargerThanTheFirstReadBlock)
{
    TrackRecord track = RestTrack("spine");
    // Removes the rest key first, so the track holds exactly the 6000 keys added below. Each takes
    // 6 bytes, and the last is 5999 * 0.5 = 2999.5.
    track.channels[CHANNEL_TRANSLATE_Y].clear();
    for (std::uint16_t f = 0; f < 6000; ++f)  // 36 kB of keys
        track.channels[CHANNEL_TRANSLATE_Y].push_back({f, static_cast<float>(f) * 0.5f});
    Write(MotionBytes(6000, {track}));
    CMotion motion;
    ASSERT_EQ(read_tra_file(motion, m_path), 0);
    const auto& keys = motion.GetTrack(0).m_channels[CHANNEL_TRANSLATE_Y].m_keys;
    ASSERT_EQ(keys.size(), 6000u);
    EXPECT_EQ(keys.back().frame, 5999);
    EXPECT_EQ(keys.back().value, 2999.5f);
}

} // namespace
