/*
 * Reads keyframe tracks from a .tra image into a CMotion, leaving values in file units and bones
 * unbound. read_tra_file loads the bytes and Parse decodes them through a ByteCursor, checking
 * each count against the remaining data before allocating. A failure empties the motion, and the
 * result needs refresh or BindMotion before it can pose a model.
 */
#include "engine/motion.h"

#include <new>

#include "engine/byte_reader.h"

namespace {

constexpr std::size_t kMotionImageSize = 16384;
constexpr std::size_t kMotionImageGrowth = 8192;

// Smallest track record: an empty name, four vectors and ten empty channels.
constexpr std::size_t kMinTrackRecord = 1 + 48 + 2 * MOTION_CHANNEL_COUNT;
constexpr std::size_t kKeyRecord = 6;

} // namespace

void CMotion::Free()
{
    m_nLastFrame = 0;
    m_tracks.clear();
    m_boneMotions.clear();
    m_keys.clear();
    m_pModel = nullptr;
}

int CMotion::Parse(const std::uint8_t* image, std::size_t size)
{
    Free();
    // No image is a request to free, so it reports success, unlike an image that is too short.
    if (!image)
        return 0;
    ByteCursor cursor(image, size);
    try {
        if (cursor.ReadU32() != TRA_MAGIC || cursor.Failed())
            throw 1;
        const std::uint16_t frameCount = cursor.ReadU16();
        const std::uint16_t trackCount = cursor.ReadU16();
        if (!cursor.HasRoomFor(trackCount, kMinTrackRecord))
            throw 1;
        // Frame counts 0 and 1 both give last frame 0; 120 gives 119.
        m_nLastFrame = frameCount == 0 ? 0 : frameCount - 1;
        m_tracks.resize(trackCount);
        for (CMotionTrack& track : m_tracks) {
            track.m_name = cursor.ReadString();
            // These vectors are read to bring the cursor to the channels behind them.
            for (CVector3& unused : track.m_unused)
                unused = cursor.ReadVector();
            for (CTrackChannel& channel : track.m_channels) {
                const std::uint16_t keyCount = cursor.ReadU16();
                // Keys take 6 bytes each, a 2-byte frame and a 4-byte value.
                if (!cursor.HasRoomFor(keyCount, kKeyRecord))
                    throw 1;
                channel.m_keys.resize(keyCount);
                for (TrackKey& key : channel.m_keys) {
                    key.frame = cursor.ReadU16();
                    key.value = cursor.ReadFloat();
                }
            }
            if (cursor.Failed())
                throw 1;
        }
        return 0;
    } catch (int) {
    } catch (const std::bad_alloc&) {
    }
    // Tracks read before the failure are discarded, so a caller never sees half a motion.
    Free();
    return 1;
}

int read_tra_file(CMotion& motion, const char* path)
{
    if (!path)
        return motion.Parse(nullptr, 0);
    std::vector<std::uint8_t> image;
    if (!ReadFileImage(path, kMotionImageSize, kMotionImageGrowth, image)) {
        motion.Free();
        return 1;
    }
    // An empty file must still reach the parser as an image, not as "no image".
    static const std::uint8_t kNoBytes = 0;
    return motion.Parse(image.empty() ? &kNoBytes : image.data(), image.size());
}

int read_tra_file(CMotion& motion, const std::string& path) { return read_tra_file(motion, path.c_str()); }
