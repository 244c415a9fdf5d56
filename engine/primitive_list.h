#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/pose_memo.h"

class CModel;
class CRasterizer;
class CTexture;

// Record types, from polygon attribute bits 1 (keyed) and 2 (blend); the two
// solid fills come only from AddSolidPolygon.
enum PrimitiveType {
    PRIM_TEXTURED = 0,
    PRIM_KEYED = 1,
    PRIM_BLEND = 2,
    PRIM_KEYED_BLEND = 3,
    PRIM_FLAT = 4,
    PRIM_CHECKER = 5,
};

// One record as Draw hands it to the rasterizer, for tools that study what a
// frame draws. Pointers are valid during the call only.
struct DrawnRecord {
    PrimitiveType type;       // as drawn: keyed for every textured record in all-keyed lists
    int count;                // 3 or 4 corners
    const int* xy;
    const int* uv;            // textured records; null for solid fills
    const void* texels;       // textured records: row 0 of the texture
    int pitch;
    int height;
    std::uint16_t colour;     // solid fills
};

// The per-frame list of screen-space polygons: posed models are projected into
// it, each polygon goes into one of a fixed number of depth buckets, and Draw
// paints the buckets from far to near (a painter's algorithm without a sort).
// While polygons are added the list keeps the screen rectangle they cover.
//
// Records are packed 32-bit words in one block reused across frames; buckets and
// records link by word offset, so growing the block needs no fix-up.
class CPrimitiveList {
public:
    // Corners beyond this distance from the screen origin (after the offset) are
    // no picture of ours; such polygons are dropped, which keeps the rasterizer's
    // 16.16 arithmetic free of overflow.
    static constexpr int kScreenLimit = 16383;

    CPrimitiveList();
    CPrimitiveList(const CPrimitiveList&) = delete;
    CPrimitiveList& operator=(const CPrimitiveList&) = delete;

    // count empty buckets over near <= depth < far (bucket 0 nearest); empties the
    // list. With no buckets (count <= 0) nothing is ever added.
    void SetDepthBuckets(int count, float nearZ, float farZ);
    // Added to every corner from now on.
    void SetScreenOffset(int x, int y);
    // Game pictures: draw every record keyed, whatever its attribute bits (the
    // rasterizer's key texel decides what is left out).
    void SetDrawAllKeyed(bool allKeyed) { m_bDrawAllKeyed = allKeyed; }
    void Clear();

    void ResetBounds();
    // 0 when nothing was added since the reset; else 1 with the smallest and
    // largest corner x and y (inclusive, offset included).
    int GetBounds(int& left, int& top, int& right, int& bottom) const;
    // A digest of what was added since the last call (each polygon's bucket,
    // type, corners, texture coordinates and texture, or colour), which then
    // starts again: equal digests of a model drawn twice tell that it was
    // drawn the same.
    std::uint64_t TakeDigest();

    // Adds every visible polygon of the posed model as seen by the camera. The
    // texture (not owned) must outlive the next Draw. Polygons whose entry in
    // `hidden` is not 0 are left out (polygons past its end are drawn).
    void AddModel(CModel& model, CCamera& camera, const CTexture* texture,
                  std::span<const std::uint8_t> hidden = {});
    // The same, with none left out, for a model that the memo may know: posed
    // and seen as when the memo last took it (the same model, every bone in
    // the same place before the same camera), it is not projected again and
    // the polygons the memo kept go in, the very ones projection would give;
    // otherwise it is projected and the memo keeps what it gave.
    void AddModel(CModel& model, CCamera& camera, const CTexture* texture, CPoseMemo& memo);
    // One textured polygon of count (3 or 4) corners with the current model's
    // texture; dropped outside the depth range or the screen limit.
    void AddPolygon(float depth, int count, const int* xy, const int* uv, int attribute);
    // One polygon filled with a colour (PRIM_FLAT) or with it on every second
    // pixel (PRIM_CHECKER); dropped like AddPolygon.
    void AddSolidPolygon(float depth, int count, const int* xy, std::uint16_t colour, PrimitiveType type);
    void Draw(CRasterizer& rasterizer) const;
    // Only the records that can write a pixel of columns left <= x < right
    // and rows top <= y < bottom, for a rasterizer clipped to them: the
    // pixels there are the ones Draw gives.
    void Draw(CRasterizer& rasterizer, int left, int top, int right, int bottom) const;
    // Called with every record Draw draws, just before it is drawn; none by default.
    void SetDrawObserver(std::function<void(const DrawnRecord&)> observer) { m_observer = std::move(observer); }

    // The bucket a depth goes to, or -1 when the depth is dropped.
    int BucketIndex(float depth) const;
    int BucketCount() const { return static_cast<int>(m_bucketHeads.size()); }
    int UsedBytes() const { return m_nUsedWords * 4; }
    int BufferBytes() const { return static_cast<int>(m_buffer.size()) * 4; }
    int VertexCapacity() const { return static_cast<int>(m_projected.size()); }

private:
    struct TextureRef {
        const void* texels;
        int pitch;
        int height;
    };

    // Appends a record's header to its bucket and returns its first word, or -1
    // when the polygon is dropped; the caller fills the rest.
    std::int32_t BeginRecord(float depth, int count, const int* xy, PrimitiveType type, int words);
    bool Reserve(int bytes);
    void AddPosedModel(CModel& model, CCamera& camera, const CTexture* texture, std::span<const std::uint8_t> hidden,
                       CPoseMemo* memo);
    // False when memory runs short.
    static bool KeepInMemo(CPoseMemo& memo, const CPoseMemo::Kept& kept);
    void DrawRecord(CRasterizer& rasterizer, const std::int32_t* words) const;
    template <class Keep>
    void DrawWhere(CRasterizer& rasterizer, Keep keep) const;

    std::vector<ProjectedVertex> m_projected;
    std::vector<CTransform> m_boneViews;  // each bone's transform into view space
    std::vector<std::int32_t> m_buffer;
    int m_nUsedWords = 0;
    std::vector<std::int32_t> m_bucketHeads;  // word offsets, -1 = empty
    // The buckets that hold records lie in nearest..farthest (an empty range
    // when nearest > farthest): Draw and Clear walk only these, as a frame
    // fills a small part of the depth range.
    int m_nNearestBucket = 0;
    int m_nFarthestBucket = -1;
    // One bit per bucket, set while it holds records, so Draw steps over the
    // empty ones between a frame's scattered depths a word at a time.
    static constexpr int kBucketsPerWord = 64;
    std::vector<std::uint64_t> m_occupied;
    std::vector<TextureRef> m_textures;       // referenced by records' texture slot
    int m_nTextureSlot = -1;
    float m_fNear = 0.0f;
    float m_fFar = 0.0f;
    float m_fStep = 0.0f;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nMinX, m_nMinY, m_nMaxX, m_nMaxY;
    bool m_bDrawAllKeyed = false;
    std::uint64_t m_nDigest = 0;
    std::function<void(const DrawnRecord&)> m_observer;
};
