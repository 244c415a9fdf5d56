/*
 * Builds, wholly in memory, the model, texture and motion that the benchmarks pose and draw.
 * BuildBenchFigure is the way in: it lays out a chain of spheres with a bone for each, paints the
 * texture, then writes a motion file into a byte vector and has it parsed. Last it calls refresh
 * on the motion and the finished model, so the bones must exist by then. Model and motion agree
 * only through shared values: the segment count, and the bone names that both sides spell the same
 * way.
 */
#include "bench/bench_model.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/transform.h"

namespace {

constexpr int kSegments = 10;
constexpr int kSlices = 14;  // around each segment
constexpr int kStacks = 7;   // pole to pole
constexpr float kSpacing = 90.0f;
constexpr float kRadius = 70.0f;
constexpr int kTextureSize = 256;
constexpr int kFrames = 40;
constexpr float kPi = 3.14159265f;

// Appends one segment's sphere: vertices, polygons, and the bone's index list.
void AddSegment(int segment, std::vector<CVector3>& vertices, std::vector<ModelPolygon>& polygons,
                std::vector<std::int32_t>& carried) {
    const CVector3 centre{0.0f, kRadius, (static_cast<float>(segment) - kSegments / 2.0f) * kSpacing};
    const int first = static_cast<int>(vertices.size());
    // Rows of 14 vertices follow the top pole. The modulo closes each row: ring(2, 14) is first +
    // 15, the same vertex as ring(2, 0).
    auto ring = [&](int stack, int slice) { return first + 1 + (stack - 1) * kSlices + slice % kSlices; };
    vertices.push_back({centre.x, centre.y + kRadius, centre.z});  // top pole
    for (int stack = 1; stack < kStacks; ++stack) {
        const float theta = kPi * static_cast<float>(stack) / kStacks;
        for (int slice = 0; slice < kSlices; ++slice) {
            const float phi = 2.0f * kPi * static_cast<float>(slice) / kSlices;
            vertices.push_back({centre.x + kRadius * std::sin(theta) * std::cos(phi),
                                centre.y + kRadius * std::cos(theta),
                                centre.z + kRadius * std::sin(theta) * std::sin(phi)});
        }
    }
    vertices.push_back({centre.x, centre.y - kRadius, centre.z});  // bottom pole
    const int bottom = static_cast<int>(vertices.size()) - 1;
    for (int v = first; v <= bottom; ++v) {
        carried.push_back(v);
    }

    auto texel = [](int slice, int stack) {
        // Scaling by 255 rather than 256 keeps the far edge inside the texture: slice 14 gives u =
        // 255, slice 1 gives 18.
        return std::pair<std::int16_t, std::int16_t>(static_cast<std::int16_t>(slice * (kTextureSize - 1) / kSlices),
                                                     static_cast<std::int16_t>(stack * (kTextureSize - 1) / kStacks));
    };
    auto corner = [&](int vertex, int slice, int stack) {
        const auto [u, v] = texel(slice, stack);
        return PolygonCorner{vertex, u, v};
    };
    // Each slice is a strip from pole to pole: one triangle, five quads, one triangle. That makes
    // 98 polygons per segment and 980 in all.
    for (int slice = 0; slice < kSlices; ++slice) {
        ModelPolygon top;
        top.cornerCount = 3;
        top.corners[0] = corner(first, slice, 0);
        top.corners[1] = corner(ring(1, slice), slice, 1);
        // The vertex wraps at the seam but the texel does not: for slice 13 this is the row's
        // first vertex with u = 255, so the last slice does not run the texture backwards.
        top.corners[2] = corner(ring(1, slice + 1), slice + 1, 1);
        polygons.push_back(top);
        for (int stack = 1; stack + 1 < kStacks; ++stack) {
            // Cyclic corners a, b, c, d are stored a, b, d, c: drawn as (a, b, d) and (b, d, c).
            ModelPolygon quad;
            quad.cornerCount = 4;
            quad.corners[0] = corner(ring(stack, slice), slice, stack);
            quad.corners[1] = corner(ring(stack + 1, slice), slice, stack + 1);
            quad.corners[2] = corner(ring(stack, slice + 1), slice + 1, stack);
            quad.corners[3] = corner(ring(stack + 1, slice + 1), slice + 1, stack + 1);
            polygons.push_back(quad);
        }
        ModelPolygon cap;
        cap.cornerCount = 3;
        cap.corners[0] = corner(bottom, slice, kStacks);
        // The far slice comes first here, the reverse of the top triangle, so that both caps wind
        // the same way seen from outside.
        cap.corners[1] = corner(ring(kStacks - 1, slice + 1), slice + 1, kStacks - 1);
        cap.corners[2] = corner(ring(kStacks - 1, slice), slice, kStacks - 1);
        polygons.push_back(cap);
    }
}

void BuildModel(CModel& model) {
    std::vector<CVector3> vertices;
    std::vector<ModelPolygon> polygons;
    std::vector<std::vector<std::int32_t>> carried(kSegments);
    for (int s = 0; s < kSegments; ++s) {
        AddSegment(s, vertices, polygons, carried[static_cast<std::size_t>(s)]);
    }
    model.AllocVertices(static_cast<int>(vertices.size()));
    std::copy(vertices.begin(), vertices.end(), model.GetVertices());
    model.AllocPolygons(static_cast<int>(polygons.size()));
    for (int p = 0; p < model.GetPolygonCount(); ++p) {
        model.GetPolygon(p) = polygons[static_cast<std::size_t>(p)];
    }
    // A chain: each segment hangs under the one before, its axis along the body.
    model.AllocBones(kSegments);
    for (int s = 0; s < kSegments; ++s) {
        CBone& bone = model.GetBone(s);
        bone.m_name = "seg" + std::to_string(s);
        bone.SetParent(s == 0 ? &model.m_root : &model.GetBone(s - 1));
        // The joint sits half a spacing before the sphere's centre, midway to the previous one:
        // for s = 0 it is at z = -495 and the centre at -450.
        const CVector3 origin{0.0f, kRadius, (static_cast<float>(s) - kSegments / 2.0f - 0.5f) * kSpacing};
        bone.m_rest = RestTransformFromPoints(origin, origin + CVector3{0.0f, 0.0f, 1.0f},
                                              origin + CVector3{0.0f, 1.0f, 0.0f});
        bone.m_indices = carried[static_cast<std::size_t>(s)];
    }
    model.m_root.SetLocal({RotationY(0.6f), g_zeroVector});
}

// Stripes in two browns with transparent spots.
void BuildTexture(CTexture& texture) {
    texture.Create(kTextureSize, kTextureSize, CTexture::kFormat16);
    for (int v = 0; v < kTextureSize; ++v) {
        for (int u = 0; u < kTextureSize; ++u) {
            // One spot in the middle of each 32 x 32 tile, a little over four texels in radius:
            // offset (4, 1) gives 17 and is inside, (4, 2) gives 20 and is not.
            const bool spot = (u % 32 - 16) * (u % 32 - 16) + (v % 32 - 16) * (v % 32 - 16) < 20;
            const std::uint16_t colour = (v / 16) % 2 ? 0x5A08 : 0x4185;
            texture.Texels16()[v * kTextureSize + u] = spot ? 0xFFFF : colour;
        }
    }
}

// The bytes of a .tra file: per bone a track whose direction swings from side to
// side, a little later along the chain, and whose roll sways.
std::vector<std::uint8_t> MotionBytes() {
    std::vector<std::uint8_t> out;
    auto u16 = [&](unsigned v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto f32 = [&](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        u32(bits);
    };
    u32(TRA_MAGIC);
    u16(kFrames);
    u16(kSegments);
    for (int s = 0; s < kSegments; ++s) {
        const std::string name = "seg" + std::to_string(s);
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
        for (int i = 0; i < 12; ++i) {
            f32(0.0f);
        }
        // No channel number is written, so a track's place in this order is all that tells the
        // channels apart.
        for (int channel = 0; channel < MOTION_CHANNEL_COUNT; ++channel) {
            const bool swings = channel == CHANNEL_DIRECTION_X || channel == CHANNEL_ROLL;
            // Nine keys, at frames 0, 5 and so on to 40; a channel that holds still needs only
            // one, at frame 0.
            const int keys = swings ? kFrames / 5 + 1 : 1;
            u16(static_cast<unsigned>(keys));
            for (int k = 0; k < keys; ++k) {
                // Key 8 is a full turn after key 0, so the cycle joins without a jump. Each bone
                // is half a radian on from its parent, which makes the bend travel along the
                // chain.
                const float phase = 2.0f * kPi * static_cast<float>(5 * k) / kFrames + 0.5f * static_cast<float>(s);
                float value = 0.0f;
                if (channel >= CHANNEL_SCALE_X && channel <= CHANNEL_SCALE_Z) {
                    value = 100.0f;
                } else if (channel == CHANNEL_DIRECTION_Z) {
                    // With X at most 0.25 and Y left at 0, the direction stays within about 14
                    // degrees of the Z axis.
                    value = 1.0f;
                } else if (channel == CHANNEL_DIRECTION_X) {
                    value = 0.25f * std::sin(phase);
                } else if (channel == CHANNEL_ROLL) {
                    value = 10.0f * std::cos(phase);
                }
                u16(static_cast<unsigned>(5 * k));
                f32(value);
            }
        }
    }
    return out;
}

}  // namespace

bool BuildBenchFigure(BenchFigure& figure) {
    BuildModel(figure.model);
    BuildTexture(figure.texture);
    const std::vector<std::uint8_t> bytes = MotionBytes();
    // The tests run left to right and stop at the first failure, so refresh sees only a motion
    // that parsed; Parse and refresh both report success as 0.
    return figure.texture.m_pPixels != nullptr && figure.motion.Parse(bytes.data(), bytes.size()) == 0 &&
           refresh(figure.motion, &figure.model) == 0;
}
