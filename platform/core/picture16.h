#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A 16-bit off-screen picture, rows top-down, RGB555 pixels (the windows show
// it through an image that wraps the pixels). Pitch is in pixels. An empty
// picture (never created, or released) has no pixels and size 0 x 0.
class Picture16 {
public:
    Picture16() = default;

    // Allocates width x height pixels set to fill; false (and empty) for a
    // non-positive size or when the memory cannot be had.
    bool Create(int width, int height, std::uint16_t fill = 0);
    void Release();

    bool IsCreated() const { return !m_pixels.empty(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Pitch() const { return m_nWidth; }

    std::uint16_t* Pixels() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const std::uint16_t* Pixels() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    std::uint16_t* Row(int y) { return Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth); }
    const std::uint16_t* Row(int y) const
    {
        return Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth);
    }
    std::uint16_t At(int x, int y) const { return Row(y)[x]; }

    void Fill(std::uint16_t value);

private:
    std::vector<std::uint16_t> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// A pixel as a screen's 32-bit 0xFFRRGGBB: each 5-bit channel fills 8 bits by
// repeating its top bits, as Qt widens RGB555; the top bit is ignored.
inline std::uint32_t WidenRgb555(std::uint16_t pixel)
{
    const std::uint32_t r = (pixel >> 10) & 31u;
    const std::uint32_t g = (pixel >> 5) & 31u;
    const std::uint32_t b = pixel & 31u;
    return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

}  // namespace platform
