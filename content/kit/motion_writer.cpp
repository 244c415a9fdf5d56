/*
 * Turns a motion into bytes in one pass, checking each count and each key's order just before it
 * is written, so a motion that fails a check throws before WriteBinaryFile is called and no file
 * is touched.
 */
#include "content/kit/motion_writer.h"

#include <stdexcept>

#include "content/kit/binary_output.h"

namespace {

constexpr uint32_t kMotionMagic = 0x1234567B;

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument("motion: " + what);
}

}  // namespace

std::vector<uint8_t> EncodeMotion(const MotionData& motion)
{
    Require(motion.tracks.size() <= 0xFFFF, "too many tracks");
    ByteWriter out;
    out.U32(kMotionMagic);
    out.U16(motion.frameCount);
    out.U16(static_cast<uint16_t>(motion.tracks.size()));
    for (const MotionTrack& track : motion.tracks) {
        out.CString(track.name);
        // Four vectors no reader uses.
        for (int i = 0; i < 12; ++i)
            out.F32(0.0f);
        for (const std::vector<MotionKey>& keys : track.channels) {
            // The count is stored in 16 bits: 65535 keys still fit, while 65536 would be written
            // as 0.
            Require(keys.size() <= 0xFFFF, "too many keys in track " + track.name);
            out.U16(static_cast<uint16_t>(keys.size()));
            for (size_t k = 0; k < keys.size(); ++k) {
                // Equal frames are refused too: 0, 5, 5 throws at the third key.
                Require(k == 0 || keys[k].frame > keys[k - 1].frame, "keys out of order in track " + track.name);
                out.U16(keys[k].frame);
                out.F32(keys[k].value);
            }
        }
    }
    return out.Bytes();
}

void WriteMotionFile(const std::string& path, const MotionData& motion) { WriteBinaryFile(path, EncodeMotion(motion)); }
