/*
 * Collects screen-space polygons as packed records in depth buckets and hands them to the
 * rasterizer from far to near. Buckets are set up first; then a frame clears the list, adds models
 * or single polygons and draws. Model polygons are projected, or replayed from a memo, and go
 * through the same adding step as single ones, where range checks, screen offset, bounds and
 * digest are applied. Records hold a slot into the texture list, so records and textures are
 * emptied together. Bounds and digest have their own resets and outlive a clear.
 */
#include "engine/primitive_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <utility>

#include "engine/model.h"
#include "engine/rasterizer.h"
#include "engine/texture.h"
#include "engine/wrapping_int.h"

namespace {

constexpr int kInitialVertices = 256;
constexpr int kInitialBufferBytes = 65536;
constexpr int kGrowthHeadroomBytes = 16384;
// 5 header words, 8 for corners and 8 for texture coordinates make 21 words of 4 bytes.
constexpr int kLargestRecordBytes = 84;  // a textured quad

// Record words: type, next record of the bucket, corner count, then per type
// texture slot and pitch, or the colour; then the corners (and u, v pairs).
enum RecordWord { kType, kNext, kCount, kTextureSlot, kColour = kTextureSlot, kPitch };
constexpr int kTexturedHeaderWords = 5;
constexpr int kSolidHeaderWords = 4;

// 0 cannot mark the end of a chain, because the first record after a clear sits at word offset 0.
constexpr int kNoRecord = -1;

constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ull;

// One value more into a digest (FNV-1a over 64-bit values).
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    return (digest ^ value) * kPrime;
}

// Takes 64 bits so that a corner plus the offset cannot wrap before it is compared. Both limits
// are inclusive.
bool OnScreen(std::int64_t coordinate) {
    return coordinate >= -CPrimitiveList::kScreenLimit && coordinate <= CPrimitiveList::kScreenLimit;
}

}  // namespace

CPrimitiveList::CPrimitiveList()
    : m_projected(kInitialVertices), m_buffer(kInitialBufferBytes / 4), m_nDigest(kDigestStart) {
    ResetBounds();
}

std::uint64_t CPrimitiveList::TakeDigest() {
    return std::exchange(m_nDigest, kDigestStart);
}

void CPrimitiveList::SetDepthBuckets(int count, float nearZ, float farZ) {
    m_bucketHeads.assign(static_cast<std::size_t>(std::max(count, 0)), kNoRecord);
    m_occupied.assign(static_cast<std::size_t>((std::max(count, 0) + kBucketsPerWord - 1) / kBucketsPerWord), 0);
    // Marks the range empty before Clear runs. The old range could reach past the end of smaller
    // new arrays, and Clear would then write there.
    m_nNearestBucket = 0;
    m_nFarthestBucket = -1;
    m_fNear = nearZ;
    m_fFar = farZ;
    m_fStep = count > 0 ? (farZ - nearZ) / static_cast<float>(count) : 0.0f;
    Clear();
}

void CPrimitiveList::SetScreenOffset(int x, int y) {
    m_nOffsetX = x;
    m_nOffsetY = y;
}

void CPrimitiveList::Clear() {
    m_nUsedWords = 0;
    // Only touched buckets need resetting. The bitmap is cleared by whole words, buckets 70 to 200
    // covering words 1 to 3; bits outside the range in those words are already 0.
    if (m_nNearestBucket <= m_nFarthestBucket) {
        std::fill(m_bucketHeads.begin() + m_nNearestBucket, m_bucketHeads.begin() + m_nFarthestBucket + 1,
                  kNoRecord);
        std::fill(m_occupied.begin() + m_nNearestBucket / kBucketsPerWord,
                  m_occupied.begin() + m_nFarthestBucket / kBucketsPerWord + 1, 0);
    }
    // These start values let the first record set both ends: bucket 7 of 500 gives min(500, 7) and
    // max(-1, 7).
    m_nNearestBucket = BucketCount();
    m_nFarthestBucket = -1;
    m_textures.clear();
    m_nTextureSlot = -1;
}

// An inverted rectangle means empty. Accepted corners stay within kScreenLimit, so the first one
// replaces all four values.
void CPrimitiveList::ResetBounds() {
    m_nMinX = m_nMinY = 0x7FFF;
    m_nMaxX = m_nMaxY = -0x8000;
}

int CPrimitiveList::GetBounds(int& left, int& top, int& right, int& bottom) const {
    if (m_nMinX > m_nMaxX) {
        return 0;
    }
    left = m_nMinX;
    top = m_nMinY;
    right = m_nMaxX;
    bottom = m_nMaxY;
    return 1;
}

int CPrimitiveList::BucketIndex(float depth) const {
    // The negated comparison also rejects NaN. When near equals far no depth passes both tests, so
    // the division below is not reached with that zero step.
    if (m_bucketHeads.empty() || !(depth >= m_fNear) || depth >= m_fFar) {
        return -1;
    }
    const float index = (depth - m_fNear) / m_fStep;
    if (!(index >= 0.0f)) {
        return -1;
    }
    // A depth just below far can round up to the count: it belongs in the last bucket.
    const int last = BucketCount() - 1;
    // Compared as a float before the cast. With near 100, far 1100 and 500 buckets the step is 2,
    // and depth 105 gives 2.5, so bucket 2.
    return index >= static_cast<float>(last) ? last : static_cast<int>(index);
}

// Makes room for that many bytes beyond the words in use. Growth may move the block, so a pointer
// into m_buffer must be taken again afterwards; on failure the old contents stay usable.
bool CPrimitiveList::Reserve(int bytes) {
    const std::size_t needed = static_cast<std::size_t>(m_nUsedWords) * 4 + static_cast<std::size_t>(bytes);
    if (needed <= m_buffer.size() * 4) {
        return true;
    }
    try {
        m_buffer.resize((needed + kGrowthHeadroomBytes + 3) / 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Checks everything before it writes: a polygon dropped for its depth, corner count, position or
// lack of memory leaves no trace in buckets, bounds or digest. words is the full record size,
// including the part the caller fills in.
std::int32_t CPrimitiveList::BeginRecord(float depth, int count, const int* xy, PrimitiveType type, int words) {
    const int bucket = BucketIndex(depth);
    if (bucket < 0 || (count != 3 && count != 4)) {
        return kNoRecord;
    }
    int corners[8];
    for (int i = 0; i < 2 * count; i += 2) {
        const std::int64_t x = static_cast<std::int64_t>(xy[i]) + m_nOffsetX;
        const std::int64_t y = static_cast<std::int64_t>(xy[i + 1]) + m_nOffsetY;
        if (!OnScreen(x) || !OnScreen(y)) {
            return kNoRecord;
        }
        corners[i] = static_cast<int>(x);
        corners[i + 1] = static_cast<int>(y);
    }
    if (!Reserve(words * 4)) {
        return kNoRecord;
    }
    const std::int32_t record = m_nUsedWords;
    m_nUsedWords += words;
    std::int32_t* out = &m_buffer[static_cast<std::size_t>(record)];
    out[kType] = type;
    out[kNext] = m_bucketHeads[static_cast<std::size_t>(bucket)];
    out[kCount] = count;
    const int header = type == PRIM_FLAT || type == PRIM_CHECKER ? kSolidHeaderWords : kTexturedHeaderWords;
    // The bucket goes in, not the depth, so a shift in depth within one bucket leaves the digest
    // unchanged.
    m_nDigest = Mix(Mix(Mix(m_nDigest, static_cast<std::uint64_t>(bucket)), type), static_cast<std::uint64_t>(count));
    for (int i = 0; i < 2 * count; i += 2) {
        out[header + i] = corners[i];
        out[header + i + 1] = corners[i + 1];
        // x fills the low half and y the high half. The cast to 32 unsigned bits stops a negative
        // x from spreading its sign into y.
        m_nDigest = Mix(m_nDigest, static_cast<std::uint32_t>(corners[i]) | std::uint64_t{static_cast<std::uint32_t>(corners[i + 1])} << 32);
        m_nMinX = std::min(m_nMinX, corners[i]);
        m_nMaxX = std::max(m_nMaxX, corners[i]);
        m_nMinY = std::min(m_nMinY, corners[i + 1]);
        m_nMaxY = std::max(m_nMaxY, corners[i + 1]);
    }
    // Newest first within a bucket: the polygon added first is drawn last.
    m_bucketHeads[static_cast<std::size_t>(bucket)] = record;
    m_occupied[static_cast<std::size_t>(bucket / kBucketsPerWord)] |= std::uint64_t{1} << (bucket % kBucketsPerWord);
    m_nNearestBucket = std::min(m_nNearestBucket, bucket);
    m_nFarthestBucket = std::max(m_nFarthestBucket, bucket);
    return record;
}

void CPrimitiveList::AddPolygon(float depth, int count, const int* xy, const int* uv, int attribute) {
    // The keyed and blend bits shift down onto the enum: 2 gives PRIM_KEYED, 4 PRIM_BLEND and 6
    // PRIM_KEYED_BLEND.
    const auto type = static_cast<PrimitiveType>((attribute & (POLY_KEYED | POLY_BLEND)) >> 1);
    const std::int32_t record = BeginRecord(depth, count, xy, type, kTexturedHeaderWords + 4 * count);
    if (record == kNoRecord) {
        return;
    }
    std::int32_t* out = &m_buffer[static_cast<std::size_t>(record)];
    out[kTextureSlot] = m_nTextureSlot;
    out[kPitch] = m_nTextureSlot >= 0 ? m_textures[static_cast<std::size_t>(m_nTextureSlot)].pitch : 0;
    std::copy(uv, uv + 2 * count, out + kTexturedHeaderWords + 2 * count);
    if (m_nTextureSlot >= 0) {
        const TextureRef& texture = m_textures[static_cast<std::size_t>(m_nTextureSlot)];
        // The texel address is mixed in, not the texels, so pixels rewritten in place do not alter
        // the digest.
        m_nDigest = Mix(Mix(Mix(m_nDigest, reinterpret_cast<std::uintptr_t>(texture.texels)),
                            static_cast<std::uint32_t>(texture.pitch)),
                        static_cast<std::uint32_t>(texture.height));
    }
    for (int i = 0; i < 2 * count; i += 2) {
        m_nDigest = Mix(m_nDigest, static_cast<std::uint32_t>(uv[i]) | std::uint64_t{static_cast<std::uint32_t>(uv[i + 1])} << 32);
    }
}

void CPrimitiveList::AddSolidPolygon(float depth, int count, const int* xy, std::uint16_t colour,
                                     PrimitiveType type) {
    // Any other type would make DrawRecord read this shorter record with the textured layout.
    if (type != PRIM_FLAT && type != PRIM_CHECKER) {
        return;
    }
    const std::int32_t record = BeginRecord(depth, count, xy, type, kSolidHeaderWords + 2 * count);
    if (record != kNoRecord) {
        m_buffer[static_cast<std::size_t>(record) + kColour] = colour;
        m_nDigest = Mix(m_nDigest, colour);
    }
}

bool CPrimitiveList::KeepInMemo(CPoseMemo& memo, const CPoseMemo::Kept& kept) {
    try {
        memo.m_kept.push_back(kept);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CPrimitiveList::AddModel(CModel& model, CCamera& camera, const CTexture* texture,
                              std::span<const std::uint8_t> hidden) {
    AddPosedModel(model, camera, texture, hidden, nullptr);
}

// The memo's match test does not cover hidden polygons, so this form hides none.
void CPrimitiveList::AddModel(CModel& model, CCamera& camera, const CTexture* texture, CPoseMemo& memo) {
    AddPosedModel(model, camera, texture, {}, &memo);
}

// Computes each bone's view transform, then either replays the memo or projects, culls and adds
// the polygons. The texture entry is added first because AddPolygon reads the current slot.
void CPrimitiveList::AddPosedModel(CModel& model, CCamera& camera, const CTexture* texture,
                                   std::span<const std::uint8_t> hidden, CPoseMemo* memo) {
    if (texture != nullptr) {
        m_textures.push_back({texture->m_pPixels, texture->Width(), texture->Height()});
        m_nTextureSlot = static_cast<int>(m_textures.size()) - 1;
    } else {
        m_nTextureSlot = -1;
    }
    const int vertexCount = model.GetVertexCount();
    const int boneCount = model.GetBoneCount();
    try {
        if (VertexCapacity() < vertexCount) {
            m_projected.assign(static_cast<std::size_t>(vertexCount), ProjectedVertex{});
        }
        m_boneViews.resize(static_cast<std::size_t>(boneCount));
    } catch (const std::bad_alloc&) {
        if (memo != nullptr) memo->m_nModel = 0;
        return;  // the model is skipped this frame
    }
    // Worst case for the whole model, so the buffer does not grow while its polygons go in: 100
    // polygons reserve 8400 bytes.
    if (!Reserve(model.GetPolygonCount() * kLargestRecordBytes)) {
        if (memo != nullptr) memo->m_nModel = 0;
        return;
    }

    CTransform cameraWorld, rootWorld;
    camera.CopyWorld(cameraWorld);
    model.m_root.CopyWorld(rootWorld);
    // Takes model root space to view space. The root's own transform enters here, because
    // root-relative bone transforms leave it out.
    const CTransform view = RigidInverse(cameraWorld) * rootWorld;
    for (int b = 0; b < boneCount; ++b) {
        CTransform rootRelative;
        model.GetBone(b).CopyRootRelative(rootRelative);
        m_boneViews[static_cast<std::size_t>(b)] = view * rootRelative;
    }
    const float scale = camera.IsOrthographic() ? camera.GetOrthoScale() : camera.GetFocalLength();
    // Views must match exactly. The projection kind is compared as well as the scale, since a
    // focal length and an orthographic scale can be the same number.
    if (memo != nullptr && memo->m_nModel == model.GetSerial() && memo->m_bOrthographic == camera.IsOrthographic() &&
        memo->m_fScale == scale && memo->m_views == m_boneViews) {
        for (const CPoseMemo::Kept& kept : memo->m_kept) {
            // Texture coordinates and attribute are read afresh from the model, and AddPolygon
            // applies the current offset, depth range and screen limit.
            const ModelPolygon& polygon = model.GetPolygon(kept.polygon);
            int uv[8];
            for (int c = 0; c < polygon.cornerCount; ++c) {
                uv[2 * c] = polygon.corners[c].u;
                uv[2 * c + 1] = polygon.corners[c].v;
            }
            AddPolygon(kept.depth, polygon.cornerCount, kept.xy, uv, polygon.attribute);
        }
        return;
    }

    // Each vertex takes the projection of the last bone (in model order) that lists it.
    for (int b = 0; b < boneCount; ++b) {
        const CBone& bone = model.GetBone(b);
        camera.ProjectIndexed(m_boneViews[static_cast<std::size_t>(b)], model.GetVertices(), bone.m_indices.data(),
                              bone.GetIndexCount(), m_projected.data());
    }
    // Short of memory the memo keeps nothing; the drawing goes on.
    bool keeping = memo != nullptr;
    if (keeping) {
        // Serial 0 keeps a half-filled memo from matching; the real serial is set only after
        // polygons and views are stored.
        memo->m_nModel = 0;
        memo->m_kept.clear();
    }

    for (int p = 0; p < model.GetPolygonCount(); ++p) {
        const ModelPolygon& polygon = model.GetPolygon(p);
        const int count = polygon.cornerCount;
        // No bone projects an orphan corner: drawing it would use stale positions.
        if (!polygon.carried || (count != 3 && count != 4)) {
            continue;
        }
        if (static_cast<std::size_t>(p) < hidden.size() && hidden[static_cast<std::size_t>(p)] != 0) {
            continue;
        }
        const ProjectedVertex* corner[4];
        bool usable = true;
        for (int c = 0; c < count; ++c) {
            const std::int32_t vertex = polygon.corners[c].vertex;
            if (vertex < 0 || vertex >= vertexCount) {
                usable = false;
                break;
            }
            corner[c] = &m_projected[static_cast<std::size_t>(vertex)];
            // Behind the eye or not a number: its screen position means nothing.
            if (!(corner[c]->z > 0.0f) || !std::isfinite(corner[c]->z)) {
                usable = false;
                break;
            }
        }
        if (!usable) {
            continue;
        }
        const ProjectedVertex& p0 = *corner[0];
        const ProjectedVertex& p1 = *corner[1];
        const ProjectedVertex& p2 = *corner[2];
        // Cross product of the first two edges, positive for clockwise corners with y pointing
        // down: (0,0), (10,0), (10,10) gives 10 * 10 - 0 * 0 = 100, and the reverse order is
        // negative. Zero area is culled too. The arithmetic wraps because these coordinates have
        // not yet met the screen limit. A quad is judged by its first three corners.
        const std::int32_t facing = WrapSub(WrapMul(WrapSub(p1.x, p0.x), WrapSub(p2.y, p1.y)),
                                            WrapMul(WrapSub(p1.y, p0.y), WrapSub(p2.x, p1.x)));
        if ((polygon.attribute & POLY_DOUBLE_SIDED) == 0 && facing <= 0) {
            continue;
        }
        float nearest = corner[0]->z;
        float farthest = corner[0]->z;
        CPoseMemo::Kept kept{p, 0.0f, {}};
        int uv[8];
        for (int c = 0; c < count; ++c) {
            nearest = std::min(nearest, corner[c]->z);
            farthest = std::max(farthest, corner[c]->z);
            kept.xy[2 * c] = corner[c]->x;
            kept.xy[2 * c + 1] = corner[c]->y;
            uv[2 * c] = polygon.corners[c].u;
            uv[2 * c + 1] = polygon.corners[c].v;
        }
        // Midpoint of the depth extent, not the mean of the corners: depths 10, 10 and 40 give 25,
        // not 20.
        kept.depth = 0.5f * (nearest + farthest);
        AddPolygon(kept.depth, count, kept.xy, uv, polygon.attribute);
        // Kept even if AddPolygon dropped it: xy is stored without the offset, so a replay under
        // another offset or depth range is tested anew.
        keeping = keeping && KeepInMemo(*memo, kept);
    }
    if (keeping) {
        try {
            memo->m_views = m_boneViews;
        } catch (const std::bad_alloc&) {
            return;
        }
        memo->m_nModel = model.GetSerial();
        memo->m_bOrthographic = camera.IsOrthographic();
        memo->m_fScale = scale;
    }
}

void CPrimitiveList::Draw(CRasterizer& rasterizer) const {
    DrawWhere(rasterizer, [](const std::int32_t*) { return true; });
}

void CPrimitiveList::Draw(CRasterizer& rasterizer, int left, int top, int right, int bottom) const {
    DrawWhere(rasterizer, [left, top, right, bottom](const std::int32_t* words) {
        const int count = words[kCount];
        const int type = words[kType];
        const int* xy = words + (type == PRIM_FLAT || type == PRIM_CHECKER ? kSolidHeaderWords : kTexturedHeaderWords);
        // Bounding box of the corners. With left = 100 a box ending at x = 99 still counts, as 99
        // + 1 >= 100; with right = 200 one starting at 201 does not.
        int minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
        for (int i = 2; i < 2 * count; i += 2) {
            minX = std::min(minX, xy[i]);
            maxX = std::max(maxX, xy[i]);
            minY = std::min(minY, xy[i + 1]);
            maxY = std::max(maxY, xy[i + 1]);
        }
        // A pixel more each way for the rasterizer's rounding.
        return maxX + 1 >= left && minX - 1 < right && maxY + 1 >= top && minY - 1 < bottom;
    });
}

template <class Keep>
void CPrimitiveList::DrawWhere(CRasterizer& rasterizer, Keep keep) const {
    if (m_nNearestBucket > m_nFarthestBucket) {
        return;
    }
    // Far to near over the occupied buckets only, found a word of bits at a time.
    for (int word = m_nFarthestBucket / kBucketsPerWord; word >= m_nNearestBucket / kBucketsPerWord; --word) {
        std::uint64_t bits = m_occupied[static_cast<std::size_t>(word)];
        while (bits != 0) {
            // The highest set bit is the farthest bucket left in this word: with bits 6 and 2 of
            // word 1 set, bucket 70 is drawn before 66.
            const int bit = kBucketsPerWord - 1 - std::countl_zero(bits);
            bits &= ~(std::uint64_t{1} << bit);
            const int bucket = word * kBucketsPerWord + bit;
            for (std::int32_t record = m_bucketHeads[static_cast<std::size_t>(bucket)]; record != kNoRecord;) {
                const std::int32_t* words = &m_buffer[static_cast<std::size_t>(record)];
                if (keep(words)) {
                    DrawRecord(rasterizer, words);
                }
                record = words[kNext];
            }
        }
    }
}

void CPrimitiveList::DrawRecord(CRasterizer& rasterizer, const std::int32_t* words) const {
    const auto type = static_cast<PrimitiveType>(words[kType]);
    const int count = words[kCount];
    if (type == PRIM_FLAT || type == PRIM_CHECKER) {
        const int* xy = words + kSolidHeaderWords;
        const auto colour = static_cast<std::uint16_t>(words[kColour]);
        // An observer must not add to this list: growing m_buffer would invalidate the pointers
        // into it that are still in use here.
        if (m_observer) {
            m_observer(DrawnRecord{type, count, xy, nullptr, nullptr, 0, 0, colour});
        }
        if (type == PRIM_FLAT) {
            rasterizer.DrawFlat(count, xy, colour);
        } else {
            rasterizer.DrawChecker(count, xy, colour);
        }
        return;
    }
    const int slot = words[kTextureSlot];
    // Slot -1 means the polygon was added without a texture; the rasterizer is then given null and
    // zero height.
    const TextureRef texture = slot >= 0 ? m_textures[static_cast<std::size_t>(slot)] : TextureRef{nullptr, 0, 0};
    rasterizer.SetTexture(texture.texels, words[kPitch], texture.height);
    const int* xy = words + kTexturedHeaderWords;
    const int* uv = xy + 2 * count;
    const PrimitiveType drawn = m_bDrawAllKeyed ? PRIM_KEYED : type;
    if (m_observer) {
        m_observer(DrawnRecord{drawn, count, xy, uv, texture.texels, words[kPitch], texture.height, 0});
    }
    switch (drawn) {
        case PRIM_TEXTURED: rasterizer.DrawTextured(count, xy, uv); break;
        case PRIM_KEYED: rasterizer.DrawKeyed(count, xy, uv); break;
        case PRIM_BLEND: rasterizer.DrawBlend(count, xy, uv); break;
        case PRIM_KEYED_BLEND: rasterizer.DrawKeyedBlend(count, xy, uv); break;
        default: break;
    }
}
