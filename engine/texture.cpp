/*
 * Owns one zeroed block per texture, which Create allocates and Free releases; Create empties the
 * texture before its checks, so each failure return leaves it empty.
 */
#include "engine/texture.h"

#include <new>

CTexture::~CTexture() { Free(); }

int CTexture::Create(int width, int height, int format) {
    Free();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return 0;
    }
    const std::size_t bytesPerTexel = format == kFormat16 ? 2 : 1;
    const std::size_t rows = static_cast<std::size_t>(height) + 2 * kGuardRows;
    const std::size_t texels = static_cast<std::size_t>(width) * rows;
    if (texels > kMaxTexels) {
        return 0;
    }
    // Rounds up to whole 16-bit units: a 5 x 3 picture in 8 bits needs 5 * 35 = 175 bytes, so 88
    // units.
    const std::size_t bytes = texels * bytesPerTexel;
    // Value-initialised: the guard rows must read as zero texels.
    m_allocation.reset(new (std::nothrow) std::uint16_t[(bytes + 1) / 2]());
    if (!m_allocation) {
        return 0;
    }
    m_nAllocationBytes = bytes;
    m_nWidth = width;
    m_nHeight = height;
    m_nFormat = format;
    // FirstRowOffset reads the width and format members, so both must be set before this line.
    m_pPixels = reinterpret_cast<std::uint8_t*>(m_allocation.get()) + FirstRowOffset();
    return 1;
}

void CTexture::Free() {
    m_allocation.reset();
    m_pPixels = nullptr;
    m_nAllocationBytes = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nFormat = kFormatEmpty;
}

std::size_t CTexture::FirstRowOffset() const {
    return static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(BytesPerTexel()) * kGuardRows;
}
