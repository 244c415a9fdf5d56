#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A texture picture: width x height texels of 16 bits (format 1) or 8 bits (any
// other format), with 16 guard rows above and below the picture. Texel reads
// that stray a few rows outside the picture, as edge rounding can, land in the
// guard rows, which are zero.
class CTexture {
public:
    static constexpr int kGuardRows = 16;
    // Texture coordinates are signed 16-bit, so a larger side can never be
    // addressed; anything beyond is a damaged file.
    static constexpr int kMaxSide = 32768;
    // No picture of this system comes near this many texels (guard rows
    // included); a size above it is a damaged file, not a picture.
    static constexpr std::size_t kMaxTexels = std::size_t{1} << 24;
    static constexpr int kFormat16 = 1;
    static constexpr int kFormatEmpty = -1;

    CTexture() = default;
    ~CTexture();
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    // Frees any old picture, then allocates a zeroed one. Returns 1 on success;
    // 0 (texture left empty) for a non-positive or oversized side or when the
    // allocation fails.
    int Create(int width, int height, int format);
    void Free();

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Format() const { return m_nFormat; }
    int BytesPerTexel() const { return m_nFormat == kFormat16 ? 2 : 1; }
    // Bytes of the whole block, guard rows included; 0 when empty.
    std::size_t AllocationBytes() const { return m_nAllocationBytes; }
    // Byte offset of row 0 within the block.
    std::size_t FirstRowOffset() const;

    std::uint16_t* Texels16() { return static_cast<std::uint16_t*>(m_pPixels); }
    const std::uint16_t* Texels16() const { return static_cast<const std::uint16_t*>(m_pPixels); }
    std::uint8_t* Texels8() { return static_cast<std::uint8_t*>(m_pPixels); }
    const std::uint8_t* Texels8() const { return static_cast<const std::uint8_t*>(m_pPixels); }

    // First texel of row 0, kGuardRows rows into the block; null when empty.
    void* m_pPixels = nullptr;

private:
    // 16-bit units keep 16-bit texels aligned whatever the format.
    std::unique_ptr<std::uint16_t[]> m_allocation;
    std::size_t m_nAllocationBytes = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFormat = kFormatEmpty;
};
