/*
 * Flattens plain records into little-endian images, in file order, through one ByteWriter. The
 * records' defaults describe a small consistent model, so a test changes just the fields it cares
 * about and passes the result to ModelBytes or MotionBytes. Values are written unchecked, which
 * lets a test build damaged files as easily as sound ones.
 */
#pragma once

// Builds body model and .tra motion images byte by byte for test fixtures.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion.h"
#include "engine/vector3.h"

// Appends to one growing buffer; the writers return the object, so a chain of calls lands in the
// order it is read. Wider integers come down to U8, low byte first whatever the host:
// U32(0x12345678) gives 78 56 34 12.
class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t v)
    {
        m_bytes.push_back(v);
        return *this;
    }
    ByteWriter& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    ByteWriter& U32(std::uint32_t v)
    {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
    ByteWriter& F32(float v)
    {
        // Copying the bits avoids reading a float through an integer pointer, and U32 then fixes
        // their byte order.
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    ByteWriter& Vec(const CVector3& v) { return F32(v.x).F32(v.y).F32(v.z); }
    ByteWriter& Str(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return U8(0);
    }
    ByteWriter& Zeros(std::size_t n)
    {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// The two flags spell out the tree: a child's record follows its parent's directly, and a
// sibling's comes after the whole subtree before it. The default points a, b and c already lie on
// the rest axes, so they ask for no rotation.
struct BoneRecord {
    bool hasChild = false;
    bool hasSibling = false;
    std::string name = "bone";
    CVector3 a{0, 0, 0};
    CVector3 b{0, 0, 10};
    CVector3 c{0, 5, 0};
    std::vector<std::uint16_t> indices;
};

struct PolygonRecord {
    // Repeating the third corner as the fourth makes a triangle; four different ones make a quad.
    std::array<std::uint16_t, 4> vertex{0, 1, 2, 2};
    std::uint16_t storedAttribute = 0xFFFF;  // version 4 only; stored complemented
    std::array<std::uint16_t, 4> u{0, 1, 2, 3};
    std::array<std::uint16_t, 4> v{4, 5, 6, 7};
};

struct ModelRecord {
    std::uint32_t version = 3;
    std::vector<CVector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Held apart from the list so that a test can announce more or fewer bones than follow.
    std::uint16_t boneCount = 1;  // as stored; usually bones.size()
    std::vector<BoneRecord> bones{BoneRecord{false, false, "bone", {0, 0, 0}, {0, 0, 10}, {0, 5, 0}, {0, 1, 2, 3}}};
    std::vector<PolygonRecord> polygons{PolygonRecord{}};
};

// The vertex count takes 32 bits and the other counts 16, so a longer list of bones, indices or
// polygons would have its count cut. Version 4 puts an extra word before each vertex and an
// attribute before each polygon.
inline std::vector<std::uint8_t> ModelBytes(const ModelRecord& m)
{
    ByteWriter w;
    w.U32(m.version).Zeros(12).U32(static_cast<std::uint32_t>(m.vertices.size()));
    for (const CVector3& v : m.vertices) {
        if (m.version == 4)
            w.U32(0xDEADBEEF);
        w.Vec(v);
    }
    w.U16(m.boneCount);
    for (const BoneRecord& b : m.bones) {
        w.U8(b.hasChild).U8(b.hasSibling).Str(b.name).Vec(b.a).Vec(b.b).Vec(b.c);
        w.U16(static_cast<std::uint16_t>(b.indices.size()));
        for (std::uint16_t i : b.indices)
            w.U16(i);
    }
    w.U16(static_cast<std::uint16_t>(m.polygons.size()));
    for (const PolygonRecord& p : m.polygons) {
        if (m.version == 4)
            w.U16(p.storedAttribute);
        // The file interleaves vertex, u and v corner by corner, though the record keeps them as
        // three arrays.
        for (int c = 0; c < 4; ++c)
            w.U16(p.vertex[c]).U16(p.u[c]).U16(p.v[c]);
    }
    return w.Bytes();
}

using ChannelKeys = std::vector<std::pair<std::uint16_t, float>>;

struct TrackRecord {
    std::string name = "bone";
    std::array<ChannelKeys, MOTION_CHANNEL_COUNT> channels;
};

// A track holding one constant key per channel at the rest pose, with the given
// channels overridden.
inline TrackRecord RestTrack(const std::string& name)
{
    TrackRecord t;
    t.name = name;
    for (int c = 0; c < MOTION_CHANNEL_COUNT; ++c) {
        float rest = ChannelRestValue(c);
        // The range test relies on the three scale channels being consecutive; they are stored as
        // 100 whatever ChannelRestValue gives.
        if (c >= CHANNEL_SCALE_X && c <= CHANNEL_SCALE_Z)
            rest = 100.0f;
        // A single key at frame 0.
        t.channels[c] = {{0, rest}};
    }
    return t;
}

// The magic is a parameter so that a test can write a file with a foreign one.
inline std::vector<std::uint8_t> MotionBytes(std::uint16_t frames, const std::vector<TrackRecord>& tracks,
                                             std::uint32_t magic = TRA_MAGIC)
{
    ByteWriter w;
    w.U32(magic).U16(frames).U16(static_cast<std::uint16_t>(tracks.size()));
    for (const TrackRecord& t : tracks) {
        w.Str(t.name);
        // Twelve floats, 48 bytes, stand between the name and the keys; the values 0 to 11 differ,
        // so a misplaced read can be recognised.
        for (int i = 0; i < 12; ++i)
            w.F32(static_cast<float>(i));
        // Channels go out in index order with no tag, so a channel's place in the array is its
        // identity. An empty one still writes its zero count.
        for (const ChannelKeys& keys : t.channels) {
            w.U16(static_cast<std::uint16_t>(keys.size()));
            for (const auto& [frame, value] : keys)
                w.U16(frame).F32(value);
        }
    }
    return w.Bytes();
}
